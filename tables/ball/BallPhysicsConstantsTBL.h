#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// The tunable values of the ball's flight, one row each in this order.
VESK_ENUM(BallPhysicsConstantsType, int,
          (BallSpeedDecreasePer10ThousandSec, 0), (BallBounce_Min_Power, 1), (BallBounce_Max_Power, 2),
          (BallFirstBounce_XAngle_Correction, 3), (BallAfterFirstBounce_XAngle_Correction, 4),
          (Bound_Curve_Steepness, 5), (ThrowBallSpeedDecrease, 6), (Max, 7))

// "BallPhysicsConstants": the first cell of data row k is the value of member k; rows past the
// seventh are ignored. Every value is 0 until a load succeeds. Written by hand: one value per
// line, and a bad line empties every value, where SlotTable reads one line of values.
class BallPhysicsConstantsTBL : public Singleton<BallPhysicsConstantsTBL>, public ITable {
public:
    static constexpr int Count = static_cast<int>(BallPhysicsConstantsType::Max);

    std::string ToString() const override;  // "BallPhysicsConstants (7)"
    bool Initialize() override { return LoadData("TBL", "BallPhysicsConstants"); }
    void Destroy() override {}

    // False, with a "[TBL]" line, for a missing file or a row whose first cell is no number;
    // the values start from zeros either way.
    bool LoadData(std::string_view path, std::string_view file);
    // False, storing nothing, outside 0..6.
    bool AddData(int index, float value);
    // 0, with the miss logged, outside 0..6.
    static float GetData(BallPhysicsConstantsType type);

protected:
    BallPhysicsConstantsTBL() = default;

private:
    std::array<float, Count> data{};
};
