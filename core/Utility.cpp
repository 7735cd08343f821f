/*
 * Turns ids, message names, protocol types and results into display text, with digits or a general
 * error text standing in for an empty lookup. The overloads without a language add the current
 * setting and call the one that takes it. The protocol overloads turn the type into its name
 * first, so server errors meet in the message-name overload.
 */
#include "core/Utility.h"

#include "net/Result.h"
#include "tables/StringTipTBL.h"

namespace Manage {

namespace {

constexpr int UnknownErrorText = 991001;
constexpr int KoreanNameText = 1100063;
constexpr int ChineseNameText = 1100066;

// Keeps an absent text visible: with an empty text, id 1100063 comes back as "1100063".
std::string TextOrDigits(std::string_view text, int id) {
    return text.empty() ? std::to_string(id) : std::string(text);
}

}  // namespace

std::string Utility::GetString(int id) { return GetString(id, GameSetting::Language); }

std::string Utility::GetString(int id, GameSetting::LANGUAGE language) {
    return TextOrDigits(AppString::GetString(id, language), id);
}

std::string Utility::GetString(std::string_view messageName, int errorNo) {
    return GetString(messageName, errorNo, GameSetting::Language);
}

std::string Utility::GetString(std::string_view messageName, int errorNo, GameSetting::LANGUAGE language) {
    const std::string_view text = AppString::GetString(messageName, errorNo, language);
    if (!text.empty()) return std::string(text);
    // If text 991001 is itself empty, GetStringFormat formats the digits "991001", which hold no
    // placeholder, so the name and number drop out of the result.
    return GetStringFormat(UnknownErrorText, messageName, errorNo);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE type, int errorNo) {
    return GetString(type, errorNo, GameSetting::Language);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE type, int errorNo, GameSetting::LANGUAGE language) {
    return GetString(EnumName(type), errorNo, language);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE_AX type, int errorNo) {
    return GetString(type, errorNo, GameSetting::Language);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE_AX type, int errorNo, GameSetting::LANGUAGE language) {
    return GetString(EnumName(type), errorNo, language);
}

std::string Utility::GetString(const Net::Result& result) {
    const int code = result.server();
    // packetNo is a bare number that means nothing until serverType has picked the enum to cast it
    // to.
    switch (result.serverType) {
        case Net::SERVER_TYPE::GSERVER:
            return GetString(static_cast<Net::PROTOCOL_TYPE>(result.packetNo), code);
        case Net::SERVER_TYPE::ASERVER:
            return GetString(static_cast<Net::PROTOCOL_TYPE_AX>(result.packetNo), code);
        default:
            // Neither enum applies here, so "-" takes the place of the message name.
            return GetStringFormat(UnknownErrorText, "-", code);
    }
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
        // Id 0 goes through the usual lookup, so without a text for it the result is "0".
        default: return GetString(0);
    }
}

}  // namespace Manage
