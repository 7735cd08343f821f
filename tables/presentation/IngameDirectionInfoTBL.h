#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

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
class IngameDirectionInfoTBL : public Singleton<IngameDirectionInfoTBL>, public ITable {
public:
    // The class name alone: the table has no text form with a count.
    std::string ToString() const override { return "IngameDirectionInfoTBL"; }
    bool Initialize() override;  // false when the file is missing
    void Destroy() override { dicData.clear(); }

    // A repeated TID throws TableLoadError and ends the load.
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged, for a TID without a row.
    static const IngameDirectionInfoData* GetData(int TID);
    // 0, and the miss logged by the kind's name, for a kind without a row.
    static float GetPlayTime(IngameDirectionInfo infoType);
    static float GetSkipDelayTime(IngameDirectionInfo infoType);

protected:
    IngameDirectionInfoTBL() = default;

private:
    static const IngameDirectionInfoData* Find(IngameDirectionInfo infoType);

    OrderedMap<int, IngameDirectionInfoData> dicData;
};
