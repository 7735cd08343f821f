#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

#include <string>
#include <string_view>

VESK_ENUM(IngameDirectionInfo, int, (Direction_StadiumInfo_Time, 1), (Direction_TeamInfo_Time, 2),
          (Direction_PitcherAdmission_Time, 3), (Direction_BatterAdmission_Time, 4), (Direction_Homerun_Time, 5),
          (Direction_Score_Time, 6), (Direction_ChangeInning_Time, 7), (Direction_ChangePlayer_Time, 8),
          (Direction_Pause_Time, 9), (Direction_GameEnd_Time, 10), (Direction_GameExit_Time, 11), (Max, 12))

// How long one kind of staged moment plays and how long a tap must wait to skip it, in seconds.
struct IngameDirectionInfoData {
    int TID = 0;
    int playTime = 0;
    int skipDelayTime = 0;
    bool isPersonalSkip = false;
};

// The design table "IngameDirectionInfo": play and skip times of the staged moments by kind.
class IngameDirectionInfoTBL : public KeyedTable<IngameDirectionInfoTBL, int, IngameDirectionInfoData> {
public:
    static constexpr std::string_view fileName = "IngameDirectionInfo";
    // The class name alone: the table has no text form with a count.
    static constexpr std::string_view description = "IngameDirectionInfoTBL";
    // For a TID, or a kind by its name, without a row.
    static constexpr std::string_view missFormat = "[TBL] {0} : IngameDirectionInfo({1}) is not exists!";

    // 0, and the miss logged by the kind's name, for a kind without a row.
    static float GetPlayTime(IngameDirectionInfo infoType);
    static float GetSkipDelayTime(IngameDirectionInfo infoType);

    // A repeated TID throws TableLoadError and ends the load.
    IngameDirectionInfoData ReadRow(const TableRow& row) const;
    static int KeyOf(const IngameDirectionInfoData& data) { return data.TID; }

protected:
    IngameDirectionInfoTBL() = default;

private:
    static const IngameDirectionInfoData* FindKind(IngameDirectionInfo infoType);
};
