/*
 * Keeps one row of career figures as floats in an array indexed by Type, and turns them into
 * names, texts and display slots. Setting and reading check InRange before Slot indexes the array.
 * The win rate is derived from the win and loss slots on each read, and GetValueToString reads
 * through GetValue, so text and number agree. The game-type functions are static and touch no row.
 */
#include "club/records/UserRecord.h"

#include "base/Format.h"
#include "base/text/Rounding.h"
#include "tables/UIColor.h"
#include "tables/Utility.h"

#include <cmath>
#include <cstdint>

namespace {

// Indexed by Type, so the order must follow the enum and a new figure needs its id here:
// Rank1stCnt (12) takes 2200118 and P_ERA (13) takes 2200119.
constexpr int NameIds[] = {2200023, 2200024, 2200025, 2200026, 2200027, 2200028, 2200029,
                           2200030, 2200031, 2200032, 2200033, 2200034, 2200118, 2200119};
constexpr int GameTypeNameId = 2200101;

std::size_t Slot(UserRecord::Type type) { return static_cast<std::size_t>(type); }

// The integer part in plain decimal; a value beyond 64 bits is held at the end of the range.
std::string IntegerText(float value) {
    if (std::isnan(value)) return "0";
    // As a float the literal rounds to 2^63, the first value an int64 cannot hold; casting from
    // there on would be undefined, hence the early returns.
    constexpr float Limit = 9.2233720e18f;
    if (value >= Limit) return Text::Format("{0}", INT64_MAX);
    if (value <= -Limit) return Text::Format("{0}", INT64_MIN);
    return Text::Format("{0}", static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

bool UserRecord::InRange(Type type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(Type::Max);
}

void UserRecord::SetValue(Type type, float value) {
    if (InRange(type)) records[Slot(type)] = value;
}

float UserRecord::GetValue(Type type) {
    if (!InRange(type)) return 0.0f;
    if (type == Type::WinRate) return RefreshWinRate();
    return records[Slot(type)];
}

// With 2 wins and 1 loss the rate 0.6667 becomes 667 thousandths and is kept as 0.667.
float UserRecord::RefreshWinRate() {
    const float wins = records[Slot(Type::TotalWin)];
    const float rate = wins / (wins + records[Slot(Type::TotalLose)]);
    const float thousandths = static_cast<float>(Math::RoundHalfEven(static_cast<double>(rate * 1000.0f)));
    float value = thousandths / 1000.0f;
    // No games gives 0/0; a negative count that cancels the other gives an infinite rate.
    if (!std::isfinite(value)) value = 0.0f;
    // Code that reads the array through GetRecords sees this slot as it was last stored, not a
    // fresh rate.
    records[Slot(Type::WinRate)] = value;
    return value;
}

std::string UserRecord::GetValueToString(Type type) {
    if (!InRange(type)) return {};
    const float value = GetValue(type);
    switch (type) {
        case Type::WinRate:
        case Type::B_Avg: return Text::Format("{0:#.000}", value);
        case Type::P_ERA: return Text::Format("{0:0.00}", value);
        default: return IntegerText(value);
    }
}

std::string UserRecord::GetTypeString(Type type) {
    if (!InRange(type)) return {};
    return Manage::Utility::GetString(NameIds[Slot(type)]);
}

std::string UserRecord::GetGameTypeString(RecordGameType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(RecordGameType::Max)) return Manage::Utility::GetString(0);
    return Manage::Utility::GetString(GameTypeNameId + index);
}

Engine::Color UserRecord::GetGameTypeColor(RecordGameType type) {
    switch (type) {
        case RecordGameType::BasicMode: return UIColor(0, 63, 163).ToColor();
        case RecordGameType::RankingBattle_Simul:
        case RecordGameType::RankingBattle_Network: return UIColor(139, 10, 13).ToColor();
        default: return UIColor(132, 59, 6).ToColor();
    }
}

// Slot 3 depends on the game type, and slots 4 to 6 run one behind the enum: slot 4 is Save (5).
// The slots cast directly share their number with the figure, as 8 does with Hit.
UserRecord::Type UserRecord::SwitchGameRecord(RecordGameType type, int slotIndex) {
    switch (slotIndex) {
        case 1: return Type::TotalLose;
        case 3:
            if (type == RecordGameType::BasicMode) return Type::MaxWin;
            if (type == RecordGameType::RankingBattle_Simul || type == RecordGameType::RankingBattle_Network) {
                return Type::Rank1stCnt;
            }
            return Type::Max;
        case 4: return Type::Save;
        case 5: return Type::Hold;
        case 6: return Type::StrikeOut;
        case 7: return Type::P_ERA;
        case 0:
        case 2:
        case 8:
        case 9:
        case 10:
        case 11: return static_cast<Type>(slotIndex);
        default: return Type::Max;
    }
}
