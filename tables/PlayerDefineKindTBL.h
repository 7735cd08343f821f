#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/CardKindType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What one card kind means: its grade name, joker item, skill count, emblem and card sprites.
struct PlayerDefineKindData {
    CardKindType kind = CardKindType::None;
    int kindString = 0;  // string id of the grade name
    std::uint8_t teamDeckUse_Year = 0;
    std::uint8_t teamDeckUse_Team = 0;
    int jokerItemID = 0;
    int value = 0;  // joker count shown on conversion
    int skillMaxCount = 0;
    int skillMaxLevel = 0;
    int mainEmblemType = 0;  // an emblem id
    int playerEnchant = 0;
    std::string frontBG;
    std::string bottomBG;
    std::string cardEffect;
};

// "PlayerDefineKind" in file order; a kind may repeat and the first row answers.
class PlayerDefineKindTBL : public Singleton<PlayerDefineKindTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineKindTBL(4)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // Null, without a log.
    static const PlayerDefineKindData* GetData(int kind);
    static const std::vector<PlayerDefineKindData>& GetDatas() { return Inst().lstData_; }

protected:
    PlayerDefineKindTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerDefineKindData> lstData_;
};
