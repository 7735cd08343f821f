// Manage::Utility: texts by id, player names and tips.
#include "tables/Utility.h"

#include "tables/texts/StringTipTBL.h"

namespace Manage {

namespace {

constexpr int KoreanNameText = 1100063;
constexpr int ChineseNameText = 1100066;

std::string TextOrDigits(std::string_view text, int id) {
    return text.empty() ? Text::ToString(id) : std::string(text);
}

}  // namespace

std::string Utility::GetString(int id) { return GetString(id, GameSetting::Language); }

std::string Utility::GetString(int id, GameSetting::LANGUAGE language) {
    return TextOrDigits(AppString::GetString(id, language), id);
}

std::string Utility::GetPlayerString(int id, StringPlayerType type) {
    std::string_view name = AppString::GetPlayerString(id, type, GameSetting::Name_Language);
    // The name table fills only the Korean slot, so another name language would otherwise show
    // every player as digits.
    if (name.empty() && GameSetting::Name_Language != GameSetting::LANGUAGE::KOR) {
        name = AppString::GetPlayerString(id, type, GameSetting::LANGUAGE::KOR);
    }
    return TextOrDigits(name, id);
}

std::string Utility::GetRandomStringTip() { return std::string(StringTipTBL::GetRandomTip()); }

std::string Utility::GetLanguageName(GameSetting::LANGUAGE language) {
    switch (language) {
        case GameSetting::LANGUAGE::KOR: return GetString(KoreanNameText);
        case GameSetting::LANGUAGE::CHI: return GetString(ChineseNameText);
        default: return GetString(0);
    }
}

}  // namespace Manage
