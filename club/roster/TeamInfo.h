#pragma once

#include "base/play/MatchDataTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerBase;

namespace Match {

// One team handed to a match: owner, side, names, uniforms and the cards with their lineup
// slots. The cards are shared with the collection and rosters they came from; lookups go by
// each card's lineup data, never by array position.
class TeamInfo {
public:
    static constexpr int batterCount = 14;
    static constexpr int pitcherCount = 12;

    std::shared_ptr<PlayerBase> GetLineupPitcher(int index) const;
    std::shared_ptr<PlayerBase> GetLineupBatter(int index) const;
    // A starter of 14 or more is a lineup index and names pitcher slot starter - 14; a smaller
    // one is already the pitcher slot.
    std::shared_ptr<PlayerBase> startPitcher() const;
    int startPitcherUID() const;
    // Indexed by slot; a later card with the same slot replaces an earlier one.
    std::vector<std::shared_ptr<PlayerBase>> GetLineupPitchers() const;
    std::vector<std::shared_ptr<PlayerBase>> GetLineupBatters() const;
    std::shared_ptr<PlayerBase> FindPlayer(int cardTID) const;
    // False, and nothing stored, outside the array.
    bool SetLineupPlayer(int index, std::shared_ptr<PlayerBase> player);
    // The floor of the mean overall of the lineup pitchers (or batters); 0 without any.
    int GetLineupTotalOverall(bool bPitcher) const;
    int GetLineupTotalOverall() const { return (GetLineupTotalOverall(true) + GetLineupTotalOverall(false)) / 2; }
    int uniformTID() const { return fieldType == FieldType::Home ? homeUniformTID : awayUniformTID; }
    bool isUserTeam() const { return myTeam; }

    bool myTeam = false;
    int userCode = 0;
    FieldType fieldType = FieldType::Away;
    std::string teamName;
    int teamTID = 0;
    int teamGroupTID = 0;
    std::vector<std::shared_ptr<PlayerBase>> players;
    int starter = 0;
    int teamUniformTID = 0;
    int awayUniformTID = 0;
    int homeUniformTID = 0;
    int countryCode = 0;
    int profileID = 0;
    int rank = 0;
    int rankPoint = 0;
    std::uint8_t userTierGrade = 0;
    std::uint8_t userTierLv = 0;
};

}  // namespace Match
