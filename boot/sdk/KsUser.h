#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Platform {

// The SDK's account description, made fresh by KsSDK::getUser. It carries the user's tokens:
// never log it.
class KsUser {
public:
    // The record read from the SDK's JSON text; none for an empty text or one that is no object.
    static std::optional<KsUser> FromJson(std::string_view text);

    const std::string& toString() const { return stream; }

    std::string uid;
    std::string platformUID;
    std::string provider;
    std::string gameID;
    std::string email;
    std::string name;
    std::string pictureURL;
    std::string gender;
    std::string market;
    std::string accessToken;
    std::string refreshToken;
    std::string locale;
    std::string pushToken;
    std::string gameToken;
    bool isLinked = false;
    std::string facebookID;
    std::string googlePlusID;
    std::string googlePlayID;
    std::string facebookEmail;
    std::string googlePlusEmail;
    std::string googlePlayEmail;
    std::string appleID;
    std::string blockReason;
    std::string blockStartDate;
    std::string blockEndDate;
    bool isAgreedPush = false;
    bool isAgreedNightPush = false;
    std::string stream;
};

}  // namespace Vesk::Platform
