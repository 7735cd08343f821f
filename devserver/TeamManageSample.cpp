/*
 * Writes two upgrade rows for one club, the first completed and the second with 1800 seconds to
 * run, replacing what the club had for those runes.
 */
#include "devserver/TeamManageSample.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"

namespace DevServer {

namespace {

struct SampleRune {
    int runeID;
    int state;
    std::int64_t seconds;  // left of a running development
};
constexpr SampleRune SampleRunes[] = {{101, ClubStore::Completed, 0}, {102, ClubStore::Developing, 1800}};

}  // namespace

void SeedTeamManageSample(Store& store, std::int64_t userKey) {
    // Read once before the loop; the running rune ends at this moment plus 1800, the completed one
    // stores 0.
    const std::int64_t now = ClubStore::Now();
    for (const SampleRune& rune : SampleRunes) {
        store.Prepare("INSERT OR REPLACE INTO team_upgrades (user_key, rune_id, state, seconds, ends_at) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, userKey)
            .Bind(2, rune.runeID)
            .Bind(3, rune.state)
            .Bind(4, rune.seconds)
            .Bind(5, rune.state == ClubStore::Developing ? now + rune.seconds : 0)
            .Run();
    }
}

}  // namespace DevServer
