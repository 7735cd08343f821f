#pragma once

#include "base/Format.h"
#include "base/MoneyType.h"
#include "base/SpriteAtlasType.h"
#include "base/UnitEnum.h"
#include "base/play/PlayerPosition.h"
#include "base/settings/GameSetting.h"
#include "engine/math/Color.h"
#include "tables/card/AddStatType.h"
#include "tables/card/PlayerStat.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/texts/AppString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ExpireTimer;
struct ItemData;
struct TeamGroupData;
struct TeamListData;

namespace Manage {

VESK_ENUM(OperatorType, int, (Sum, 0), (Sub, 1), (Mul, 2), (Div, 3))

template <class T>
using Filtering = std::function<bool(const T&)>;

// Every text a user sees, by numeric string id: the downloaded "String" table, then the
// built-in "AppStringTBL", then the id's digits, so a missing text never leaves a blank.
// Also the screens' formatting of numbers, times and money, and the small game-data functions
// that turn table ids into names and colours and check typed names. What needs the account,
// the screens or the network adds to this namespace in club/, ui/ and core/ (core/app/Utility.h
// gathers it all).
namespace Utility {

std::string GetString(int id);
std::string GetString(int id, GameSetting::LANGUAGE language);

// The text of the id used as a composite format ({0}, {1,5}, {0:n0}, {{ }}). A text whose
// placeholders do not fit the arguments is logged and comes back unformatted.
template <class... Args>
std::string GetStringFormat(int id, const Args&... args) {
    const std::string_view text = AppString::GetString(id, GameSetting::Language);
    if (text.empty()) return Text::ToString(id);
    return Text::Format(text, args...);
}

// In the name language; an empty slot falls back to the Korean name, then to the digits.
std::string GetPlayerString(int id, StringPlayerType type);
std::string GetRandomStringTip();
std::string GetLanguageName(GameSetting::LANGUAGE language);

// Numbers, in the screens' house style; every word comes from the string tables.
std::string GetNumberString(std::int64_t value);  // "{0:n0}"
std::string GetMoneyText(std::int64_t value);     // "{0:n0}"
// The ratio as a percentage truncated (not rounded) to `precision` decimals, e.g. "12.34%".
std::string GetPercentString(float value, int precision);
// part / whole clamped to 0..1; a whole of 0 gives 100% for a positive part, else 0%.
std::string GetPercentString(float part, float whole, int precision);
// Thousands, millions or billions (texts 1050086 to 1050088); "-" beyond.
std::string GetNotationString(std::int64_t value);
std::string GetOrdinalNumberShortenString(int number);
std::string GetOrdinalNumberString(int number);
// Cut to `calcLength` characters (UTF-16 units) with "..." when longer.
std::string GetEllipsisString(std::string_view text, int calcLength);
std::string GetTierNameByGrade(int grade);

// Times.
std::string ToTimeString(int seconds);
std::string ToExpireTimerString(const ExpireTimer& timer);
std::string ToExpireTimerString_Remain(const ExpireTimer& timer);
// "DD  : HH  : MM  : SS " with the larger parts only where the time reaches them.
std::string ToExpireTimerString_Colon(const ExpireTimer& timer);
std::string ToExpireTimerString_Colon(int seconds);
std::string GetUserConnectState(int state, int seconds);

// Money.
MoneyType ConvertMoneyType(int type);
// Empty for a money type other than gold and cash.
std::string GetMoneyValue(MoneyType type, std::int64_t value, bool grouping);
std::string GetMoneyString(MoneyType type);  // the sprite name of the money
std::string GetMoneyIconName(MoneyType type, bool cost);

// The account-withdrawal notice.
std::string GetWithdrawalComment();
std::string GetWithdrawalText();

// Players, by card id. A missing card gives "--" (Max for its position).
PlayerPosition GetPlayerMainPosition(int playerTID);
std::string GetPlayerNameText(int playerTID);
std::string GetPlayerSubYear(int year);  // "'19"; empty below 1
std::string GetPlayerYearNameText(int playerTID);
inline std::string GetPlayerRankYearNameText(int /*playerTID*/) { return "--"; }
bool IsPitcherPosition(PlayerPosition position);
bool IsFormationIgnorePosition(PlayerPosition position);

// Positions; nothing when the definition row is missing.
std::optional<std::string> GetPositionName(PlayerPosition position);
std::optional<std::string> GetPositionName(int playerTID);
std::optional<std::string> GetPositionNameENG(PlayerPosition position);
std::optional<std::string> GetPositionNameENG(int playerTID);
std::string GetLineupPositionName(PlayerLineupIndexType slot, bool isShort);
int GetLineupPositionStringID(PlayerLineupIndexType slot, bool isShort);
std::string GetAllStarPositionPitcherName(int slot);

// Statistics. Defense takes the name id after throw's.
int GetPlayerStatString(PlayerStat stat);
int GetPlayerStatString(AddStatType stat);
std::string GetPlayerStatName(PlayerStat stat);
std::string GetPlayerStatName(AddStatType stat);
std::string GetPlayerStatName(UnitEnum::PlayerStat stat);
PlayerStat ConvertToPlayerStat(AddStatType stat);
AddStatType ConvertToPlayerAddStat(PlayerStat stat);

// Pitches by pitch id, releases and pitch grades by value.
std::string GetPitchTypeString(int pitchTID);
std::string GetPitchTypeEngString(int pitchTID);
std::string GetPitchGradeString(int value);
int GetPitchGradeColorID(int value);

// Stadiums and items.
int GetStadiumTIDFromTeamTID(int teamTID);
int GetStadiumIDFromTeamID(std::uint8_t teamGroupTID);
const ItemData* GetItemData(int itemTID);

// Teams: a team id is 100 x year + team group id.
const TeamListData* GetTeamListData(int teamTID);
int GetTeamGroupTIDFromTeamTID(int teamTID);
int GetTeamTIDFromTeamGroupTID(int teamGroupTID);
int GetTeamTID(int teamGroupTID, int year);
const TeamGroupData* GetTeamGroupData(int teamGroupTID);
int GetTeamColorTID(int teamGroupTID);
int GetTeamSubColorTID(int teamGroupTID);
Engine::Color GetTeamColor(int teamGroupTID);
std::string GetTeamName(int teamGroupTID, UnitEnum::Length length);
std::string GetTeamName(int teamGroupTID, bool isShort);
std::string GetTeamNameFromTeamTID(int teamTID, UnitEnum::Length length);
std::string GetTeamNameFromTeamTID(int teamTID, bool isShort);
std::string GetHometownString(int teamGroupTID);
std::string GetTeamnameString(int teamGroupTID);


// Halves away from zero: 2.5 gives 3, -2.5 gives -3.
int RoundToInt(double value);

// Typed names. OnCheckName: 1 empty, 2 one character, 3 a special character, 0 Korean of up
// to 7 characters, 5 Korean of 8 or more, 4 anything else.
int OnCheckName(std::string_view name);
bool IsCheckSpecialText(std::string_view text);
bool IsKorean(std::string_view text);
bool IsKoreanChar(char16_t c);
// 1 per Latin letter or digit, 2 per Hangul letter or syllable, 0 for anything else.
int GetTextLength(std::string_view text);
int IsCheckTextLength(std::string_view text, int minimum, int maximum);
bool IsNumberString(std::string_view text);
bool CheckUserRegexName(std::string_view name);

// Numbers and the device.
int GetOperatorValue(OperatorType op, int a, int b);
bool IsPowTwo(int value);
int PowTwo(int value);
int PowTwoEx(int value);
// The scroll position of an item in 0..1; 0 when the content fits the view.
float ScrollByIndex(int itemCount, int index, float itemWidth, float viewWidth, float spacing);
// Nothing for no list, and nothing when no item passes.
template <class T>
std::optional<std::vector<T>> Filter(const std::vector<T>* list, const Filtering<T>& predicate) {
    if (!list) return std::nullopt;
    std::vector<T> passed;
    for (const T& item : *list) {
        if (predicate(item)) passed.push_back(item);
    }
    if (passed.empty()) return std::nullopt;
    return passed;
}
std::string GetClientIP();
// 1 on iOS, 2 on Android, 9 elsewhere.
int GetClientMarketType();
// "CreateGuideNo" in the preference store.
int guideNumber();
void SetGuideNumber(int value);
inline int GetPlayerUpgradeNotiInfo() { return 0; }
inline int GetShopRecommandGoodsInfo() { return 0; }

namespace detail {

template <class Card, class Value>
int AverageOf(const std::vector<std::shared_ptr<Card>>* players, Value&& value) {
    if (!players) return 0;
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& player : *players) {
        if (!player) continue;
        sum += value(*player);
        ++count;
    }
    if (sum < 1) return 0;
    return RoundToInt(static_cast<double>(sum / count));
}

inline int dayOfWeek = -1;

}  // namespace detail

// Nothing sets the day, so it stays -1.
inline int today() { return detail::dayOfWeek; }
// Lineup averages of cards (anything with overall(), GetStat(PlayerStat), lineupPosition()
// and positionData().position[]); a null list is "no list". The quotient is cut before the
// rounding, so an average of 72.9 gives 72.
template <class Card>
int GetAVGOverall(const std::vector<std::shared_ptr<Card>>* players) {
    return detail::AverageOf(players, [](const Card& card) { return static_cast<std::int64_t>(card.overall()); });
}
template <class Card>
int GetAVGOverall(const std::vector<std::shared_ptr<Card>>* players, PlayerStat stat) {
    return detail::AverageOf(players, [stat](const Card& card) { return static_cast<std::int64_t>(card.GetStat(stat)); });
}
// The card's defensive rating at a position from DH to Max; 0 for no card.
template <class Card>
int GetPlayerDefence(const Card* player, PlayerPosition position) {
    const int index = static_cast<int>(position);
    if (!player || index < 0 || index > static_cast<int>(PlayerPosition::Max)) return 0;
    return player->positionData().position[static_cast<size_t>(index)];
}
// Leaves out the formation-ignored positions; -1 for no list.
template <class Card>
int GetFormationDefence(const std::vector<std::shared_ptr<Card>>* players) {
    if (!players) return -1;
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& player : *players) {
        if (!player || IsFormationIgnorePosition(player->lineupPosition())) continue;
        sum += GetPlayerDefence(player.get(), player->lineupPosition());
        ++count;
    }
    return count == 0 ? 0 : RoundToInt(static_cast<double>(sum / count));
}

}  // namespace Utility

}  // namespace Manage
