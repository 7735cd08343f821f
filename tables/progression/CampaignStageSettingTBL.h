#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

namespace Campaign {

VESK_ENUM(ModeType, int, (None, 0), (Team, 1), (Batter, 2), (Pitcher, 3), (Tutorial, 4))

// One side of a stage's match set-up.
struct TeamSettingData {
    explicit TeamSettingData(int fieldType) : fieldType(fieldType) {}

    bool isAi() const { return aiTeamID > 0; }

    int aiTeamID = 0;  // 0 or less: the user's team
    int score = 0;
    int startBatterIndex = 0;   // roster lineup slots of the featured batter and pitcher
    int startPitcherIndex = 0;
    int fieldType = 0;  // a FieldType number, fixed: Home 1, Away 0
    bool isControl = false;
};

}  // namespace Campaign

// The match set-up of one stage: the count, the bases, the scores and which side the user plays.
struct CampaignStageSettingData {
    int stageID = 0;
    Campaign::TeamSettingData homeData{1};
    Campaign::TeamSettingData awayData{0};
    int playRule = 0;  // loaded only
    int ballCount = 0;
    int strikeCount = 0;
    int outCount = 0;
    int base1_LineupIndex = 0;  // 0 or less: an empty base
    int base2_LineupIndex = 0;
    int base3_LineupIndex = 0;
    int myHome = 0;
    int startInning = 0;
    int inningType = 0;  // a Match InningType number: Top 0, Bottom 1
    Campaign::ModeType modeType = Campaign::ModeType::None;

    bool isMyHome() const { return myHome > 0; }
    void SetMyTeam(bool isHome) {
        homeData.isControl = isHome;
        awayData.isControl = !isHome;
    }
    void SetMyTeam(int value) {
        SetMyTeam(value > 0);
        myHome = value;
    }
};

// "CampaignStageSetting" by stage id; a repeated stage id fails the load.
class CampaignStageSettingTBL : public KeyedTable<CampaignStageSettingTBL, int, CampaignStageSettingData> {
public:
    static constexpr std::string_view fileName = "CampaignStageSetting";
    static constexpr std::string_view description = "CampaignStageSettingTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : CampaignStageID ({1}) is not exists!";

    const OrderedMap<int, CampaignStageSettingData>& dicData() const { return rows_; }

    static CampaignStageSettingData ReadRow(const TableRow& row);
    static int KeyOf(const CampaignStageSettingData& data) { return data.stageID; }

protected:
    CampaignStageSettingTBL() = default;
};
