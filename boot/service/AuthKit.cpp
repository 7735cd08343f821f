#include "boot/service/AuthKit.h"

#include "boot/sdk/KsSDK.h"
#include "engine/asset/Guid.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

namespace service {

using Engine::PlayerPrefs;
using Vesk::Platform::KsSDK;

std::string AuthKit::NewIdentifier() {
    std::string text = Engine::Guid::NewGuid().ToString();
    std::erase(text, '-');
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

int AuthKit::NewDeviceNumber() {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(100000, 999998)(generator);
}

std::string AuthKit::UID() {
    if (!PlayerPrefs::HasKey(AuthorizedKey)) {
        // A store without the mark is a new installation: whatever it holds is dropped.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(AuthorizedKey, 1);
        PlayerPrefs::SetInt(DIDKey, NewDeviceNumber());
        PlayerPrefs::SetString(UIDKey, NewIdentifier());
        // Written now: the store is otherwise saved only at a clean quit, and a client that dies
        // before it would come back as a new account, its club lost to it.
        if (!PlayerPrefs::Save()) Engine::Debug::LogError("[Auth] the new account identifier could not be saved");
    }
    return PlayerPrefs::GetString(UIDKey);
}

std::string AuthKit::DeviceID() { return Engine::Platform::deviceUniqueIdentifier(); }

std::string AuthKit::GooglePlayID() {
    const auto user = KsSDK::getUser();
    return user ? user->googlePlayID : std::string();
}

std::string AuthKit::AppleID() {
    const auto user = KsSDK::getUser();
    return user ? user->appleID : std::string();
}

std::string AuthKit::FacebookID() {
    const auto user = KsSDK::getUser();
    return user ? user->facebookID : std::string();
}

}  // namespace service
