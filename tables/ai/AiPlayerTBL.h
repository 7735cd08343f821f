#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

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
class AiPlayerTBL : public Singleton<AiPlayerTBL>, public ITable {
public:
    std::string ToString() const override;  // "AiPlayerTBL(count)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const AiPlayerData* GetData(int aiID);

protected:
    AiPlayerTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, AiPlayerData> dicData_;
};
