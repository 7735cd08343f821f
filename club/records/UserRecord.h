#pragma once

#include "base/EnumNames.h"
#include "engine/math/Color.h"

#include <array>
#include <string>

// The game types the user's career summary keeps apart; RecordManager::GameType names them.
VESK_ENUM(RecordGameType, int, (BasicMode, 0), (RankingBattle_Simul, 1), (RankingBattle_Network, 2), (Max, 3))

// One game type's row of the user's career figures, with their names and texts. Held by the
// record manager; a screen may keep one across a new login (shared_ptr).
class UserRecord {
public:
    VESK_ENUM_NESTED(Type, int, (TotalWin, 0), (TotalLose, 1), (WinRate, 2), (NowWin, 3), (MaxWin, 4), (Save, 5),
                     (Hold, 6), (StrikeOut, 7), (Hit, 8), (Homerun, 9), (Steel, 10), (B_Avg, 11),
                     (Rank1stCnt, 12), (P_ERA, 13), (Max, 14))
    using Values = std::array<float, static_cast<int>(Type::Max)>;

    UserRecord() = default;

    // A type outside 0..13 is dropped.
    void SetValue(Type type, float value);
    // The win rate is worked out from wins and losses and stored on every read, so a value set
    // into its slot does not last. 0 outside 0..13.
    float GetValue(Type type);

    // Integers plain and cut, "#.000" for the two averages, "0.00" for ERA; empty outside 0..13.
    std::string GetValueToString(Type type);
    std::string GetValueToString(int type) { return GetValueToString(static_cast<Type>(type)); }
    Values& GetRecords() { return records; }

    // The figure's name in the current language; empty outside 0..13.
    static std::string GetTypeString(Type type);
    static std::string GetTypeString(int type) { return GetTypeString(static_cast<Type>(type)); }
    static std::string GetGameTypeString(RecordGameType type);
    static Engine::Color GetGameTypeColor(RecordGameType type);
    // Which figure a summary screen shows in a display slot of a game type; Max for nothing.
    static Type SwitchGameRecord(RecordGameType type, int slotIndex);

private:
    static bool InRange(Type type);
    float RefreshWinRate();

    Values records{};
};
