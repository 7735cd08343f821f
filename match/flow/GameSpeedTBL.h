#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "match/hub/GameStateType.h"

#include <array>
#include <string>
#include <string_view>

VESK_ENUM(GameSpeedType, int, (Versus_Speed, 0), (Versus_Throw_Speed, 1), (Versus_Defense_Speed, 2),
          (AutoPlay_Speed, 3), (AutoPlay_Throw_Speed, 4), (AutoPlay_Defense_Speed, 5), (ManualPlay_Speed, 6),
          (ManualPlay_Throw_Speed, 7), (ManualPlay_Defense_Speed, 8), (Max, 9))

// The game time scale factors of the match states: one line of nine values, 1.0 real time.
// Written by hand: a factor that is not a number stays 0 and the load goes on, the slots left
// out of a short line are 0 and named, where the slot table ends the load at a bad cell.
class GameSpeedTBL : public Singleton<GameSpeedTBL>, public ITable {
public:
    static constexpr int Count = static_cast<int>(GameSpeedType::Max);
    static constexpr std::string_view description = "GameSpeedTBL({0})";

    std::string ToString() const override { return Text::Format(description, Count); }
    bool Initialize() override;
    void Destroy() override {}

    // False when the table cannot be opened. A line shorter than nine values is logged; the
    // missing factors stay 0 and are refused at lookup by the modules.
    bool LoadData(std::string_view path, std::string_view file);
    bool AddData(int index, float value);
    // 0, and the miss logged, for a type outside 0..8.
    static float GetData(GameSpeedType type);

    // The row a play module reads on entering a state: waiting states, the pitch in flight, the rest.
    static GameSpeedType SpeedTypeFor(Match::GameStateType state, bool manual);

    std::array<float, Count> data{};

protected:
    GameSpeedTBL() = default;
};
