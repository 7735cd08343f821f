#pragma once

#include <memory>
#include <vector>

class PlayerBase;
class Roster;
struct TeamBuffData;
struct UniformListData;

namespace Manage::Rating {

// The ratings of the club, of a roster and the extras a card gets in a roster: sums of the
// design values that the card, buff, upgrade, account and uniform models expose. Computed on
// every call; nothing is cached. Sums over plain containers are Manage::Rating::Utility's.
class TeamRating {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    // Every owned card, complete team buffs, complete upgrades, the account level's row and
    // the owned, unexpired uniforms, each once.
    static int GetRatingByTeamManage();

    // Pitchers, then batters; 0 for a roster number the user does not own.
    static int GetRatingByRoster(int rosterNo);
    static int GetRatingByRoster(const Roster* roster);
    static int GetRatingByRosterPitchers(int rosterNo);
    static int GetRatingByRosterPitchers(const Roster* roster);
    static int GetRatingByRosterBatters(int rosterNo);
    static int GetRatingByRosterBatters(const Roster* roster);

    // The extra a card gets in a roster: its buff PRatings from the roster's active slots and
    // the uniform-badge set rating of the roster's uniform.
    static int GetAddRating(int badgeID, const Roster* roster, const PlayerBase* card);
    static int GetAddRating(int badgeID, int uniformID, int buffTID, const PlayerBase* card);

    // The row's PRating when any of its effects reaches the card.
    static int GetRatingByTeamBuff(const TeamBuffData* row, const PlayerBase* card);
    static int GetRatingByTeamBuff(int buffTID, const PlayerBase* card);
    static int GetRatingByTeamBuff(int buffTID, const CardList* cards);
    static int GetRatingByTeamBuff(const TeamBuffData* row, const CardList* cards);
    // The card's PRatings over the roster's slots whose buffs are active at the roster.
    static int GetRatingByTeamBuffRoster(const Roster* roster, const PlayerBase* card);

    // The uniform's rating when the badge completes its set and the card meets its terms.
    static int GetRatingByUniformBadge(int badgeID, const UniformListData* uniData, const PlayerBase* card);
    static int GetRatingByUniformBadge(int badgeID, int uniformID, const PlayerBase* card);
    static int GetRatingByUniformBadge(int badgeID, int uniformID, const CardList* cards);
    static int GetRatingByUniformBadge(int badgeID, const UniformListData* uniData, const CardList* cards);

    static int GetRatingByTeamBuffRosterPlayers(int rosterNo);
    static int GetRatingByTeamBuffRosterPitchers(int rosterNo);
    // Over the lineup batters and every buff slot, without the check that a buff is active.
    static int GetRatingByTeamBuffRosterBatters(int rosterNo);

private:
    static int LineupRating(const Roster& roster, const CardList& cards);
};

}  // namespace Manage::Rating
