#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A card's five skill ids in slot order.
struct PlayerSkillData {
    int tID = 0;  // the card id
    std::array<int, 5> skill{};
};

// "PlayerSkill" in file order; a card id may repeat and the first row answers. Refilled at
// every login.
class PlayerSkillTBL : public Singleton<PlayerSkillTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerSkill(80)", without "TBL"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // Null, without a log, for a card without a row.
    static const PlayerSkillData* GetData(int tID);

    const std::vector<PlayerSkillData>& lstData() const { return lstData_; }

protected:
    PlayerSkillTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerSkillData> lstData_;
};
