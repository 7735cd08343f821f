#pragma once

#include "base/Format.h"
#include "base/GameSetting.h"
#include "base/MoneyType.h"
#include "base/SpriteAtlasType.h"
#include "core/AppString.h"
#include "engine/math/Color.h"
#include "mechanism/ball/PitchRelease.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "tables/PlayerPosition.h"
#include "tables/StringPlayerTBL.h"
#include "tables/card/AddStatType.h"
#include "tables/card/PlayerStat.h"
#include "ui/units/UnitEnum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace Engine
namespace Net {
class Result;
}
class ExpireTimer;
struct ItemData;
struct StadiumData;
struct TeamGroupData;
struct TeamListData;
class CardManager;

namespace Manage {

VESK_ENUM(OperatorType, int, (Sum, 0), (Sub, 1), (Mul, 2), (Div, 3))

template <class T>
using Filtering = std::function<bool(const T&)>;

// Every text a user sees, by numeric string id: the downloaded "String" table, then the
// built-in "AppStringTBL", then the id's digits, so a missing text never leaves a blank.
// Also the screens' formatting of numbers, times and money, and the small game-data functions
// that turn table ids into names and colours and check typed names.
class Utility {
public:
    Utility() = delete;

    static std::string GetString(int id);
    static std::string GetString(int id, GameSetting::LANGUAGE language);

    // The text of the id used as a composite format ({0}, {1,5}, {0:n0}, {{ }}). A text whose
    // placeholders do not fit the arguments is logged and comes back unformatted.
    template <class... Args>
    static std::string GetStringFormat(int id, const Args&... args) {
        const std::string_view text = AppString::GetString(id, GameSetting::Language);
        if (text.empty()) return Text::Format(std::to_string(id), args...);
        return Text::Format(text, args...);
    }

    // Server error texts by message name and error number, then the built-in text of the
    // number, then text 991001 with the name and the number.
    static std::string GetString(std::string_view messageName, int errorNo);
    static std::string GetString(std::string_view messageName, int errorNo, GameSetting::LANGUAGE language);
    static std::string GetString(Net::PROTOCOL_TYPE type, int errorNo);
    static std::string GetString(Net::PROTOCOL_TYPE type, int errorNo, GameSetting::LANGUAGE language);
    static std::string GetString(Net::PROTOCOL_TYPE_AX type, int errorNo);
    static std::string GetString(Net::PROTOCOL_TYPE_AX type, int errorNo, GameSetting::LANGUAGE language);
    // The text of a result's server code under its message's name.
    static std::string GetString(const Net::Result& result);

    // In the name language; an empty slot falls back to the Korean name, then to the digits.
    static std::string GetPlayerString(int id, StringPlayerType type);
    static std::string GetRandomStringTip();
    static std::string GetLanguageName(GameSetting::LANGUAGE language);

    // Numbers, in the screens' house style; every word comes from the string tables.
    static std::string GetNumberString(std::int64_t value);  // "{0:n0}"
    static std::string GetMoneyText(std::int64_t value);     // "{0:n0}"
    // The ratio as a percentage truncated (not rounded) to `precision` decimals, e.g. "12.34%".
    static std::string GetPercentString(float value, int precision);
    // part / whole clamped to 0..1; a whole of 0 gives 100% for a positive part, else 0%.
    static std::string GetPercentString(float part, float whole, int precision);
    // Thousands, millions or billions (texts 1050086 to 1050088); "-" beyond.
    static std::string GetNotationString(std::int64_t value);
    static std::string GetOrdinalNumberShortenString(int number);
    static std::string GetOrdinalNumberString(int number);
    // Cut to `calcLength` characters (UTF-16 units) with "..." when longer.
    static std::string GetEllipsisString(std::string_view text, int calcLength);
    static std::string GetTierNameByGrade(int grade);

    // Times.
    static std::string ToTimeString(int seconds);
    static std::string ToExpireTimerString(const ExpireTimer& timer);
    static std::string ToExpireTimerString_Remain(const ExpireTimer& timer);
    // "DD  : HH  : MM  : SS " with the larger parts only where the time reaches them.
    static std::string ToExpireTimerString_Colon(const ExpireTimer& timer);
    static std::string ToExpireTimerString_Colon(int seconds);
    static std::string GetUserConnectState(int state, int seconds);

    // Money.
    static MoneyType ConvertMoneyType(int type);
    // Empty for a money type other than gold and cash.
    static std::string GetMoneyValue(MoneyType type, std::int64_t value, bool grouping);
    static std::string GetMoneyString(MoneyType type);  // the sprite name of the money
    static void SetMoneyValue(Engine::Text* label, MoneyType type, std::int64_t value, bool grouping, bool name);
    static void SetMoneyValue(Engine::Text* label, int type, std::int64_t value, bool grouping, bool name);
    static std::string GetMoneyIconName(MoneyType type, bool cost);
    static void SetMoneyIcon(Engine::Image* image, MoneyType type, bool nativeSize);
    static void SetMoneyIcon(Engine::Image* image, int type, bool nativeSize);
    // The atlas of that name in the folder "SpriteAtlas"; null when absent.
    static std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(SpriteAtlasType type);
    static std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(std::string_view name);
    // Gold and cash against the account; any other money only when nothing is asked.
    static bool CheckUserMoney(MoneyType type, std::int64_t value);
    static bool CheckUserMoney(int type, std::int64_t value);

    // The account-withdrawal notice.
    static std::string GetWithdrawalComment();
    static std::string GetWithdrawalText();

    // The player card collection.
    static CardManager& cardMgr();

    // Players, by card id. A missing card gives "--" (Max for its position).
    static PlayerPosition GetPlayerMainPosition(int playerTID);
    static std::string GetPlayerNameText(int playerTID);
    static std::string GetPlayerSubYear(int year);  // "'19"; empty below 1
    static std::string GetPlayerYearNameText(int playerTID);
    static std::string GetPlayerRankYearNameText(int /*playerTID*/) { return "--"; }
    static bool IsPitcherPosition(PlayerPosition position);
    static bool IsFormationIgnorePosition(PlayerPosition position);

    // Positions; nothing when the definition row is missing.
    static std::optional<std::string> GetPositionName(PlayerPosition position);
    static std::optional<std::string> GetPositionName(int playerTID);
    static std::optional<std::string> GetPositionNameENG(PlayerPosition position);
    static std::optional<std::string> GetPositionNameENG(int playerTID);
    static std::string GetLineupPositionName(PlayerLineupIndexType slot, bool isShort);
    static int GetLineupPositionStringID(PlayerLineupIndexType slot, bool isShort);
    static std::string GetAllStarPositionPitcherName(int slot);

    // Statistics. Defense takes the name id after throw's.
    static int GetPlayerStatString(PlayerStat stat);
    static int GetPlayerStatString(AddStatType stat);
    static std::string GetPlayerStatName(PlayerStat stat);
    static std::string GetPlayerStatName(AddStatType stat);
    static std::string GetPlayerStatName(UnitEnum::PlayerStat stat);
    static PlayerStat ConvertToPlayerStat(AddStatType stat);
    static AddStatType ConvertToPlayerAddStat(PlayerStat stat);

    // Pitches by pitch id, releases and pitch grades by value.
    static std::string GetPitchTypeString(int pitchTID);
    static std::string GetPitchTypeEngString(int pitchTID);
    static std::string GetPitchReleaseResultString(Match::PitchRelease release);
    static std::string GetPitchGradeString(int value);
    static int GetPitchGradeColorID(int value);
    // The pitch in that slot of the running match's pitcher on the mound: its common name, and
    // the grade name and colour of its average (of 0 without a pitch).
    static std::string GetPitchTypeEngString(PitchType type);
    static std::string GetPitchGradeEngString(PitchType type);
    static int GetPitchGradeColorID(PitchType type);

    // Stadiums and items.
    static const StadiumData* GetStadiumData(int stadiumTID);
    // In the first language slot whatever the settings; empty without a row.
    static std::string GetStadiumName(int stadiumTID);
    static int GetStadiumTIDFromTeamTID(int teamTID);
    static int GetStadiumIDFromTeamID(std::uint8_t teamGroupTID);
    static const ItemData* GetItemData(int itemTID);

    // Teams: a team id is 100 x year + team group id.
    static const TeamListData* GetTeamListData(int teamTID);
    static int GetTeamGroupTIDFromTeamTID(int teamTID);
    static int GetTeamTIDFromTeamGroupTID(int teamGroupTID);
    static int GetTeamTID(int teamGroupTID, int year);
    static const TeamGroupData* GetTeamGroupData(int teamGroupTID);
    static int GetTeamColorTID(int teamGroupTID);
    static int GetTeamSubColorTID(int teamGroupTID);
    static Engine::Color GetTeamColor(int teamGroupTID);
    static Engine::Color GetTeamSubColor(int teamGroupTID);
    static Engine::Color GetTeamSymbolColor(int teamGroupTID);
    static std::string GetTeamName(int teamGroupTID, UnitEnum::Length length);
    static std::string GetTeamName(int teamGroupTID, bool isShort);
    static std::string GetTeamNameFromTeamTID(int teamTID, UnitEnum::Length length);
    static std::string GetTeamNameFromTeamTID(int teamTID, bool isShort);
    static std::string GetHometownString(int teamGroupTID);
    static std::string GetTeamnameString(int teamGroupTID);

    // Lineup averages of cards (anything with overall(), GetStat(PlayerStat), lineupPosition()
    // and positionData().position[]); a null list is "no list". The quotient is cut before the
    // rounding, so an average of 72.9 gives 72.
    template <class Card>
    static int GetAVGOverall(const std::vector<std::shared_ptr<Card>>* players) {
        return AverageOf(players, [](const Card& card) { return static_cast<std::int64_t>(card.overall()); });
    }
    template <class Card>
    static int GetAVGOverall(const std::vector<std::shared_ptr<Card>>* players, PlayerStat stat) {
        return AverageOf(players, [stat](const Card& card) { return static_cast<std::int64_t>(card.GetStat(stat)); });
    }
    // Leaves out the formation-ignored positions; -1 for no list.
    template <class Card>
    static int GetFormationDefence(const std::vector<std::shared_ptr<Card>>* players) {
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
    // The card's defensive rating at a position from DH to Max; 0 for no card.
    template <class Card>
    static int GetPlayerDefence(const Card* player, PlayerPosition position) {
        const int index = static_cast<int>(position);
        if (!player || index < 0 || index > static_cast<int>(PlayerPosition::Max)) return 0;
        return player->positionData().position[static_cast<size_t>(index)];
    }
    // Halves away from zero: 2.5 gives 3, -2.5 gives -3.
    static int RoundToInt(double value);

    // Typed names. OnCheckName: 1 empty, 2 one character, 3 a special character, 0 Korean of up
    // to 7 characters, 5 Korean of 8 or more, 4 anything else.
    static int OnCheckName(std::string_view name);
    static bool IsCheckSpecialText(std::string_view text);
    static bool IsKorean(std::string_view text);
    static bool IsKoreanChar(char16_t c);
    // 1 per Latin letter or digit, 2 per Hangul letter or syllable, 0 for anything else.
    static int GetTextLength(std::string_view text);
    static int IsCheckTextLength(std::string_view text, int minimum, int maximum);
    static bool IsNumberString(std::string_view text);
    static bool CheckUserEqualsName(std::string_view name);
    static bool CheckUserRegexName(std::string_view name);

    // Numbers and the device.
    static int GetOperatorValue(OperatorType op, int a, int b);
    static bool IsPowTwo(int value);
    static int PowTwo(int value);
    static int PowTwoEx(int value);
    // The scroll position of an item in 0..1; 0 when the content fits the view.
    static float ScrollByIndex(int itemCount, int index, float itemWidth, float viewWidth, float spacing);
    // Nothing for no list, and nothing when no item passes.
    template <class T>
    static std::optional<std::vector<T>> Filter(const std::vector<T>* list, const Filtering<T>& predicate) {
        if (!list) return std::nullopt;
        std::vector<T> passed;
        for (const T& item : *list) {
            if (predicate(item)) passed.push_back(item);
        }
        if (passed.empty()) return std::nullopt;
        return passed;
    }
    static std::string GetClientIP();
    // 1 on iOS, 2 on Android, 9 elsewhere.
    static int GetClientMarketType();
    // "CreateGuideNo" in the preference store.
    static int guideNumber();
    static void SetGuideNumber(int value);
    // Nothing sets the day, so it stays -1.
    static int today() { return dayOfWeek_; }
    static int GetPlayerUpgradeNotiInfo() { return 0; }
    static int GetShopRecommandGoodsInfo() { return 0; }

private:
    template <class Card, class Value>
    static int AverageOf(const std::vector<std::shared_ptr<Card>>* players, Value&& value) {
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

    static inline int dayOfWeek_ = -1;
};

}  // namespace Manage
