#include "boot/sdk/KsUser.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace Vesk::Platform {

namespace {

using TextField = std::string KsUser::*;

constexpr std::array<std::pair<const char*, TextField>, 24> TextMembers{{
    {"id", &KsUser::uid},
    {"platformUID", &KsUser::platformUID},
    {"provider", &KsUser::provider},
    {"gameID", &KsUser::gameID},
    {"email", &KsUser::email},
    {"name", &KsUser::name},
    {"pictureURL", &KsUser::pictureURL},
    {"gender", &KsUser::gender},
    {"market", &KsUser::market},
    {"accessTokenPlatform", &KsUser::accessToken},
    {"refreshTokenPlatform", &KsUser::refreshToken},
    {"locale", &KsUser::locale},
    {"pushToken", &KsUser::pushToken},
    {"gameToken", &KsUser::gameToken},
    {"facebookID", &KsUser::facebookID},
    {"googlePlusID", &KsUser::googlePlusID},
    {"googlePlayID", &KsUser::googlePlayID},
    {"facebookEmail", &KsUser::facebookEmail},
    {"googlePlusEmail", &KsUser::googlePlusEmail},
    {"googlePlayEmail", &KsUser::googlePlayEmail},
    {"appleID", &KsUser::appleID},
    {"blockReason", &KsUser::blockReason},
    {"blockStartDate", &KsUser::blockStartDate},
    {"blockEndDate", &KsUser::blockEndDate},
}};

// A string as it is, any other value in its JSON text form; missing and null are empty.
std::string MemberText(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// Only the strings "1" and "true" agree; a number or a boolean does not.
std::optional<bool> AgreedFlag(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    return it->is_string() && (*it == "1" || *it == "true");
}

}  // namespace

std::optional<KsUser> KsUser::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    KsUser user;
    user.stream = std::string(text);
    for (const auto& [key, field] : TextMembers) {
        std::string value = MemberText(doc, key);
        if (!value.empty()) user.*field = std::move(value);
    }
    if (auto agreed = AgreedFlag(doc, "isAgreedPush")) user.isAgreedPush = *agreed;
    if (auto agreed = AgreedFlag(doc, "isAgreedNightPush")) user.isAgreedNightPush = *agreed;
    // Any value counts as linked, "false" included, as the SDK kit reads it.
    user.isLinked = !MemberText(doc, "isLinked").empty();
    return user;
}

}  // namespace Vesk::Platform
