#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

// A computer player: the card it is built as, with its growth, tendency nodes, skill levels
// and equipment set.
struct AiPlayerData {
    // Nothing for an empty text; else the "-"-separated node numbers. False for a part that is
    // not a number (the nodes before it stay).
    bool SetTendencyNode(std::string_view text);
    void AddTendencyNode(int nodeNo) { lstTendencyNodeNo.push_back(nodeNo); }
    void AddSkillLevel(int level) { lstSkillLv.push_back(level); }

    int aiID = 0;
    int playerID = 0;
    int exp = 0;
    std::vector<int> lstTendencyNodeNo;
    int playerEnchant = 0;
    std::vector<int> lstSkillLv;  // skill slots 0 to 3
    int aiStuffID = 0;
};

// "AiPlayer" by computer player id: 10 cells a line.
class AiPlayerTBL : public KeyedTable<AiPlayerTBL, int, AiPlayerData> {
public:
    static constexpr std::string_view fileName = "AiPlayer";
    static constexpr std::string_view description = "AiPlayerTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : AiPlayerID ({1}) is not exists!";

    AiPlayerData ReadRow(const TableRow& row) const;
    static int KeyOf(const AiPlayerData& data) { return data.aiID; }

protected:
    AiPlayerTBL() = default;
};
