#include "devserver/TeamBuffSample.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"

namespace DevServer {

namespace {

constexpr int AccelItem = 301;  // 600 seconds each
constexpr int AccelCount = 5;
constexpr int RunningSeconds = 1800;

struct SampleBuff {
    int buffID;
    int state;
    int seconds;
};

// Club 1's pitchers: two levels done, the third finished; club 2's pitchers: one level done,
// the second half an hour from its end.
constexpr SampleBuff SampleBuffs[] = {
    {111101, ClubStore::Completed, 0}, {111102, ClubStore::Completed, 0}, {111103, ClubStore::Developing, 0},
    {121101, ClubStore::Completed, 0}, {121102, ClubStore::Developing, RunningSeconds},
};
constexpr int Decks[] = {1, 2};

}  // namespace

void SeedTeamBuffSample(Store& store, std::int64_t userKey) {
    for (const int deck : Decks) {
        store.Prepare("INSERT OR IGNORE INTO team_decks (user_key, deck_id) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, deck).Run();
    }
    for (const SampleBuff& buff : SampleBuffs) {
        // A finished development ends now: its end lies in the past by the next load.
        const std::int64_t endsAt = buff.state == ClubStore::Developing ? ClubStore::Now() + buff.seconds : 0;
        store.Prepare("INSERT OR REPLACE INTO team_buffs (user_key, buff_id, state, seconds, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, userKey)
            .Bind(2, buff.buffID)
            .Bind(3, buff.state)
            .Bind(4, buff.seconds)
            .Bind(5, endsAt)
            .Run();
    }
    store.Prepare("INSERT INTO items (user_key, item_id, count) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (user_key, item_id) DO UPDATE SET count = ?3")
        .Bind(1, userKey)
        .Bind(2, AccelItem)
        .Bind(3, AccelCount)
        .Run();
}

}  // namespace DevServer
