#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "base/play/PlayerPosition.h"

#include <string>
#include <string_view>
#include <vector>

// One lineup slot of a computer team. Slots 9 to 25 carry their slot number as the position.
struct AiLineupData {
    int index = 0;
    int aiPlayerID = 0;
    PlayerPosition posType = PlayerPosition::None;
};

struct AiTeamBuffData {
    int index = 0;
    int teambuffID = 0;
};

// A computer team: its club season, its 26 lineup slots, uniform, badge and team buffs.
class AiTeamData {
public:
    int lineupCount() const { return static_cast<int>(dicAiLineupData.size()); }
    // Null outside 0..lineupCount-1.
    const AiLineupData* GetAiLineupData(int index) const;
    // A slot index already present is refused with an error line.
    void AddLineupData(const AiLineupData& slot);
    void AddTeamBuff(const AiTeamBuffData& slot) { lstTeamBuffs.push_back(slot); }

    int tID = 0;
    int teamID = 0;  // a team-list id
    OrderedMap<int, AiLineupData> dicAiLineupData;
    int uniformID = 0;
    int badgeID = 0;
    std::vector<AiTeamBuffData> lstTeamBuffs;
};

// "AiTeam" by computer team id: 43 integer cells a line.
class AiTeamTBL : public KeyedTable<AiTeamTBL, int, AiTeamData> {
public:
    static constexpr std::string_view fileName = "AiTeam";
    static constexpr std::string_view description = "AiTeamTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : AiTeamID ({1}) is not exists!";

    static AiTeamData ReadRow(const TableRow& row);
    static int KeyOf(const AiTeamData& team) { return team.tID; }

protected:
    AiTeamTBL() = default;
};
