#include "devserver/SampleClubExtras.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"

namespace DevServer {
namespace {

// The uniforms table's kinds of holding, as the uniform handlers write them.
constexpr int Limited = 1;
constexpr int Unlimited = 2;
constexpr int WornByRoster = 2;

void Uniform(Store& store, std::int64_t userKey, int uniformID, int unlimit, std::int64_t endsAt) {
    store.Prepare("INSERT OR REPLACE INTO uniforms (user_key, uniform_id, unlimit, seconds, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, userKey)
        .Bind(2, uniformID)
        .Bind(3, unlimit)
        .Bind(4, unlimit == Unlimited ? -1 : ClubStore::Remaining(endsAt))
        .Bind(5, endsAt)
        .Run();
}

}  // namespace

void SampleClubExtras::Seed(Store& store, const ServerTables& tables, std::int64_t userKey) {
    const std::int64_t now = ClubStore::Now();
    Uniform(store, userKey, UnlimitedUniform, Unlimited, 0);
    Uniform(store, userKey, LimitedUniform, Limited, now + LimitedDays * ClubStore::SecondsPerDay);
    // Run out a day ago: listed, but no longer wearable.
    Uniform(store, userKey, ExpiredUniform, Limited, now - ClubStore::SecondsPerDay);
    store.Prepare("UPDATE club_rosters SET uniform_id = ?1 WHERE user_key = ?2 AND roster_no = ?3")
        .Bind(1, UnlimitedUniform)
        .Bind(2, userKey)
        .Bind(3, WornByRoster)
        .Run();

    // The next roster rune's time ran out a minute ago: the upgrade tree offers it to take, which
    // needs no money and leaves the one running development of the sample alone.
    const struct {
        int rune;
        int state;
        std::int64_t endsAt;
    } runes[] = {{RosterRune, ClubStore::Completed, 0}, {NextRosterRune, ClubStore::Developing, now - 60}};
    for (const auto& rune : runes)
        store.Prepare("INSERT OR REPLACE INTO team_upgrades (user_key, rune_id, state, seconds, ends_at) VALUES (?1, ?2, ?3, 0, ?4)")
            .Bind(1, userKey)
            .Bind(2, rune.rune)
            .Bind(3, rune.state)
            .Bind(4, rune.endsAt)
            .Run();

    if (!tables.IsItem(CardBoxItem) || !tables.FindBox(CardBoxItem)) {
        Engine::Debug::LogError("[DevServer] the sample card box needs item 103 in Item and in the catalogue's boxes");
        return;
    }
    ClubStore(store, userKey).AddItem(CardBoxItem, CardBoxes);
}

}  // namespace DevServer
