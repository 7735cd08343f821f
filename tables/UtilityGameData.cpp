// Manage::Utility: design-table ids turned into names and colours, and small numeric helpers.
#include "tables/Utility.h"

#include "engine/log/Debug.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/TeamColorTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Manage {

namespace {

// The name ids of the ten statistics in PlayerStat order: throw's id comes before defense's.
constexpr int StatNameIds[] = {1002001, 1002002, 1002003, 1002005, 1002004,
                               1002006, 1002007, 1002008, 1002009, 1002010};
// Kept out of the array: GetPlayerStatString returns it for AllStat before any index is formed.
constexpr int AllStatNameId = 1002011;

// An empty optional means the position has no row, which callers can tell apart from a row whose
// text is blank.
std::optional<std::string> PositionText(PlayerPosition position, bool english) {
    const PlayerDefineMainPositionData* row = PlayerDefineMainPositionTBL::GetData(position);
    if (!row) return std::nullopt;
    // The Max row has no English label of its own.
    const bool useCommon = english && position != PlayerPosition::Max;
    return Utility::GetString(useCommon ? row->commonStrID : row->stringID);
}

// The member pointer selects which string id of the group to show, so the short, full, hometown
// and team names share one lookup. A missing group gives an empty text.
std::string GroupText(int teamGroupTID, int TeamGroupData::*field) {
    const TeamGroupData* group = Utility::GetTeamGroupData(teamGroupTID);
    return group ? Utility::GetString(group->*field) : std::string();
}

}  // namespace

// An unknown player yields Max, so the position lookups built on this go on with the Max row. The
// cast requires the numbers in mainposition to match the enum.
PlayerPosition Utility::GetPlayerMainPosition(int playerTID) {
    const PlayerData* row = PlayerTBL::GetData(playerTID);
    return row ? static_cast<PlayerPosition>(row->mainposition) : PlayerPosition::Max;
}

std::string Utility::GetPlayerNameText(int playerTID) {
    const PlayerData* row = PlayerTBL::GetData(playerTID);
    return row ? row->name() : std::string("--");
}

// Keeps the last two digits, zero-padded: 2005 becomes '05. Years below 1 give an empty text.
std::string Utility::GetPlayerSubYear(int year) {
    if (year < 1) return {};
    return Text::Format("'{0:D2}", year % 100);
}

// The two placeholders differ: "--" means there is no such player, while "-" means the row exists
// but its name is empty, which is also logged.
std::string Utility::GetPlayerYearNameText(int playerTID) {
    const PlayerData* row = PlayerTBL::GetData(playerTID);
    if (!row) return "--";
    const std::string name = row->name();
    if (name.empty()) {
        Engine::Debug::LogError(Text::Format("GetPlayerNameText Error : {0}, {1}", row->year, name));
        return "-";
    }
    return Text::Format("{0} {1}", GetPlayerSubYear(row->year), name);
}

bool Utility::IsPitcherPosition(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::P:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP: return true;
        default: return false;
    }
}

// P is not in this list although IsPitcherPosition accepts it, so the two tests cannot stand in
// for each other.
bool Utility::IsFormationIgnorePosition(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::DH:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP:
        case PlayerPosition::Max: return true;
        default: return false;
    }
}

std::optional<std::string> Utility::GetPositionName(PlayerPosition position) { return PositionText(position, false); }

// For an unknown player this asks for the name of Max, so the result is empty only if that
// position has no row.
std::optional<std::string> Utility::GetPositionName(int playerTID) {
    return GetPositionName(GetPlayerMainPosition(playerTID));
}

std::optional<std::string> Utility::GetPositionNameENG(PlayerPosition position) { return PositionText(position, true); }

std::optional<std::string> Utility::GetPositionNameENG(int playerTID) {
    return GetPositionNameENG(GetPlayerMainPosition(playerTID));
}

std::string Utility::GetLineupPositionName(PlayerLineupIndexType slot, bool isShort) {
    return GetString(GetLineupPositionStringID(slot, isShort));
}

// Returns 0 for a slot without a row; GetLineupPositionName then shows the text of id 0.
int Utility::GetLineupPositionStringID(PlayerLineupIndexType slot, bool isShort) {
    const PlayerDefineLineupPositionData* row = PlayerDefineLineupPositionTBL::GetData(slot);
    if (!row) return 0;
    return isShort ? row->shortStrTID : row->fullStrTID;
}

// Slots 0 to 10 map to the consecutive ids 1000143 to 1000153.
std::string Utility::GetAllStarPositionPitcherName(int slot) {
    return slot >= 0 && slot <= 10 ? GetString(1000143 + slot) : std::string("--");
}

int Utility::GetPlayerStatString(PlayerStat stat) {
    const int index = static_cast<int>(stat);
    // The range check guards the array, since an enum value such as one cast from a number may lie
    // outside the ten entries.
    return index >= 0 && index < 10 ? StatNameIds[index] : 0;
}

int Utility::GetPlayerStatString(AddStatType stat) {
    if (stat == AddStatType::AllStat) return AllStatNameId;
    return GetPlayerStatString(ConvertToPlayerStat(stat));
}

// A statistic out of range becomes id 0 and shows that id's text, whereas the UnitEnum overload
// returns an empty text.
std::string Utility::GetPlayerStatName(PlayerStat stat) { return GetString(GetPlayerStatString(stat)); }

std::string Utility::GetPlayerStatName(AddStatType stat) { return GetString(GetPlayerStatString(stat)); }

std::string Utility::GetPlayerStatName(UnitEnum::PlayerStat stat) {
    const int index = static_cast<int>(stat);
    // This enum counts from 1, so the index is shifted by one: value 4 reads StatNameIds[3], which
    // is 1002005.
    return index >= 1 && index <= 10 ? GetString(StatNameIds[index - 1]) : std::string();
}

PlayerStat Utility::ConvertToPlayerStat(AddStatType stat) {
    const int index = static_cast<int>(stat);
    // The cast relies on both enums giving the ten statistics the same numbers, 0 to 9. Reordering
    // one means reordering the other, and StatNameIds with them.
    return index >= 0 && index < 10 ? static_cast<PlayerStat>(index) : PlayerStat::Max;
}

AddStatType Utility::ConvertToPlayerAddStat(PlayerStat stat) {
    const int index = static_cast<int>(stat);
    if (index >= 0 && index < 10) return static_cast<AddStatType>(index);
    // Max stands for all statistics together in this direction; any other value out of range
    // becomes None.
    return stat == PlayerStat::Max ? AddStatType::AllStat : AddStatType::None;
}

std::string Utility::GetPitchTypeString(int pitchTID) {
    if (pitchTID <= 0) return {};
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitchTID);
    return row ? GetString(row->ballString) : std::string();
}

std::string Utility::GetPitchTypeEngString(int pitchTID) {
    if (pitchTID <= 0) return {};
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitchTID);
    return row ? GetString(row->commonString) : std::string();
}

// The row is found by the grade value, not by a row id. Its gradeStringID is already a string and
// is returned without passing through GetString.
std::string Utility::GetPitchGradeString(int value) {
    const PlayerDefinePitchGradeData* row = PlayerDefinePitchGradeTBL::GetDataByValue(value);
    return row ? row->gradeStringID : std::string();
}

int Utility::GetPitchGradeColorID(int value) {
    const PlayerDefinePitchGradeData* row = PlayerDefinePitchGradeTBL::GetDataByValue(value);
    return row ? row->gradeColorID : 0;
}

int Utility::GetStadiumTIDFromTeamTID(int teamTID) {
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    return row ? row->stadiumID : 0;
}

// The key is a team group id, not a team id; its type limits it to 0 to 255.
int Utility::GetStadiumIDFromTeamID(std::uint8_t teamGroupTID) {
    const TeamListData* row = TeamListTBL::GetDataByTeamGroupTID(teamGroupTID);
    return row ? row->stadiumID : 0;
}

// Ids below 1 are answered with null without asking the table.
const ItemData* Utility::GetItemData(int itemTID) { return itemTID < 1 ? nullptr : ItemTBL::GetData(itemTID); }

const TeamListData* Utility::GetTeamListData(int teamTID) {
    return teamTID < 1 ? nullptr : TeamListTBL::GetData(teamTID);
}

int Utility::GetTeamGroupTIDFromTeamTID(int teamTID) {
    const TeamListData* row = GetTeamListData(teamTID);
    return row ? row->teamGroupTID : 0;
}

// Takes no year, so it returns the team of whichever row the table finds for the group; GetTeamTID
// is the lookup for a given year.
int Utility::GetTeamTIDFromTeamGroupTID(int teamGroupTID) {
    const TeamListData* row = TeamListTBL::GetDataByTeamGroupTID(teamGroupTID);
    return row ? row->teamTID : 0;
}

// A team id is the year followed by two digits for the group: year 2015 and group 7 give 201507.
// The id is returned only if the table holds it, otherwise 0.
int Utility::GetTeamTID(int teamGroupTID, int year) {
    // In 64 bits: a year far outside the calendar must not overflow into another team's id.
    const std::int64_t teamTID = static_cast<std::int64_t>(year) * 100 + teamGroupTID;
    // Must come before the casts to int, which would cut a larger number down to some other id.
    if (teamTID < std::numeric_limits<int>::min() || teamTID > std::numeric_limits<int>::max()) return 0;
    return TeamListTBL::GetData(static_cast<int>(teamTID)) ? static_cast<int>(teamTID) : 0;
}

// Only 0 is turned away here; negative ids still go to the table, unlike in GetTeamListData.
const TeamGroupData* Utility::GetTeamGroupData(int teamGroupTID) {
    return teamGroupTID == 0 ? nullptr : TeamGroupTBL::GetData(teamGroupTID);
}

int Utility::GetTeamColorTID(int teamGroupTID) {
    const TeamGroupData* group = GetTeamGroupData(teamGroupTID);
    return group ? group->teamMainColorTID : 0;
}

int Utility::GetTeamSubColorTID(int teamGroupTID) {
    const TeamGroupData* group = GetTeamGroupData(teamGroupTID);
    return group ? group->teamSubColorTID : 0;
}

// Looks up the colour row directly by team group id, without going through teamMainColorTID, and
// falls back to white.
Engine::Color Utility::GetTeamColor(int teamGroupTID) {
    const TeamColorData* row = TeamColorTBL::GetData(teamGroupTID);
    return row ? row->color : Engine::Color::white;
}

std::string Utility::GetTeamName(int teamGroupTID, UnitEnum::Length length) {
    switch (length) {
        case UnitEnum::Length::Short: return GroupText(teamGroupTID, &TeamGroupData::teamNameShortNo);
        case UnitEnum::Length::Full: return GroupText(teamGroupTID, &TeamGroupData::teamNameFullNo);
        default: return {};
    }
}

std::string Utility::GetTeamName(int teamGroupTID, bool isShort) {
    return GetTeamName(teamGroupTID, isShort ? UnitEnum::Length::Short : UnitEnum::Length::Full);
}

// Goes from team to group to name; a miss at either step gives an empty text.
std::string Utility::GetTeamNameFromTeamTID(int teamTID, UnitEnum::Length length) {
    const TeamListData* row = GetTeamListData(teamTID);
    return row ? GetTeamName(row->teamGroupTID, length) : std::string();
}

std::string Utility::GetTeamNameFromTeamTID(int teamTID, bool isShort) {
    return GetTeamNameFromTeamTID(teamTID, isShort ? UnitEnum::Length::Short : UnitEnum::Length::Full);
}

std::string Utility::GetHometownString(int teamGroupTID) {
    return GroupText(teamGroupTID, &TeamGroupData::teamHometownNo);
}

std::string Utility::GetTeamnameString(int teamGroupTID) {
    return GroupText(teamGroupTID, &TeamGroupData::teamTeamNameNo);
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Results outside the int range are
// held at its ends, because casting them would be undefined.
int Utility::RoundToInt(double value) {
    const double rounded = std::round(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

int Utility::GetOperatorValue(OperatorType op, int a, int b) {
    // Wrapping 32-bit arithmetic, as the game computed it, without signed overflow.
    const auto wrap = [](std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); };
    switch (op) {
        case OperatorType::Sum: return wrap(static_cast<std::int64_t>(a) + b);
        case OperatorType::Sub: return wrap(static_cast<std::int64_t>(a) - b);
        case OperatorType::Mul: return wrap(static_cast<std::int64_t>(a) * b);
        case OperatorType::Div:
            // Dividing by zero gives 0, the same result as an unknown operator.
            if (b == 0) return 0;
            return wrap(static_cast<std::int64_t>(a) / b);  // the smallest int / -1 wraps to itself
        default: return 0;
    }
}

bool Utility::IsPowTwo(int value) {
    const auto v = static_cast<std::uint32_t>(value);
    // Subtracting 1 flips the lowest set bit and those below it, so the AND is zero only when a
    // single bit was set: 8 & 7 is 0, but 6 & 5 is 4. Zero would pass that test too and is
    // excluded by hand.
    return v != 0 && (v & (v - 1)) == 0;
}

// Returns the exponent, not the power, rounded down: 10 goes 5, 2, 1 and gives 3. Values of 1 or
// less give 0.
int Utility::PowTwo(int value) {
    int halvings = 0;
    while (value > 1) {
        value /= 2;
        ++halvings;
    }
    return halvings;
}

// The same exponent rounded up: for 10 the power runs 1, 2, 4, 8, 16 and gives 4. Exact powers
// agree with PowTwo, as 8 gives 3 in both.
int Utility::PowTwoEx(int value) {
    if (value <= 1) return 0;
    int n = 0;
    // The power is 64-bit because values above 2^30 need it to reach 2^31, which an int cannot
    // hold.
    for (std::int64_t power = 1; power < value; power *= 2) ++n;
    return n;
}

// Gives a scroll position from 0 to 1 that brings the item to the start of the view. Ten items of
// width 90 with spacing 10 in a view of 500 leave 500 to scroll, so index 2 gives 0.4 and index 7
// is held at 1.
float Utility::ScrollByIndex(int itemCount, int index, float itemWidth, float viewWidth, float spacing) {
    const float step = itemWidth + spacing;
    const float scrollable = step * static_cast<float>(itemCount) - viewWidth;
    // Content that fits the view does not scroll; this also keeps 0 and negative spans from
    // giving infinities or NaN.
    if (!(scrollable > 0.0f) || !std::isfinite(scrollable)) return 0.0f;
    const float position = step / scrollable * static_cast<float>(index);
    // A tiny scrollable length can make the quotient infinite, and infinity times index 0 is NaN,
    // which the clamp below would let through.
    if (std::isnan(position)) return 0.0f;
    return position < 0.0f ? 0.0f : (position > 1.0f ? 1.0f : position);
}

}  // namespace Manage
