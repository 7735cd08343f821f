#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// Distances in metres, times in seconds, fields of view in degrees.
VESK_ENUM(HitCameraMovementDataType, int, (Distance_Lerp_Min, 0), (Distance_Lerp_Max, 1), (Cam_Move_X_Min_Dist, 2),
          (Cam_Move_X_Max_Dist, 3), (Cam_Move_Y_Min_Dist, 4), (Cam_Move_Y_Max_Dist, 5), (Cam_Move_Z_Min_Dist, 6),
          (Cam_Move_Z_Max_Dist, 7), (Cam_Move_Time_Rate, 8), (Cam_Move_Time_Min, 9), (Cam_Move_Time_Delay, 10),
          (Cam_Follow_Time_Rate, 11), (Cam_Follow_Time_Min, 12), (Cam_Follow_Time_Delay, 13),
          (Cam_Fov_Min_Dist, 14), (Cam_Fov_Max_Dist, 15), (Cam_Fov_Time_Rate, 16), (Cam_Fov_Time_Min, 17),
          (Cam_Fov_Time_Delay, 18), (Max, 19))

// The 19 constants of the batted-ball camera flight, line n holding constant n in its first cell.
// Values outlive Destroy; the next load overwrites them. Written by hand: the slot table reads
// one line of cells, this file one constant a line.
class HitCameraMovementTBL : public Singleton<HitCameraMovementTBL>, public ITable {
public:
    static constexpr int Count = static_cast<int>(HitCameraMovementDataType::Max);
    static constexpr std::string_view description = "HitCameraMovementTBL ({0})";

    std::string ToString() const override { return Text::Format(description, Count); }
    bool Initialize() override { return LoadData("TBL", "HitCameraMovement"); }
    void Destroy() override {}

    bool LoadData(std::string_view path, std::string_view file);
    // False for an index outside 0..18.
    bool AddData(int index, float value);
    // 0, with the miss logged, outside the slots.
    static float GetData(HitCameraMovementDataType type);

protected:
    HitCameraMovementTBL() = default;

private:
    std::array<float, Count> data{};
};
