/*
 * Passes on the engine's platform values, turning the language and the runtime platform into the
 * forms the service interface uses.
 */
#include "boot/service/EnvironmentKit.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace service {

int EnvironmentKit::LanguageCode() const { return static_cast<int>(Engine::Platform::systemLanguage()); }

std::string EnvironmentKit::DeviceName() const { return Engine::Platform::deviceName(); }

std::string EnvironmentKit::VersionName() const { return Engine::Platform::version(); }

// The borders between the parts are lost: "1.12.0" and "11.2.0" both give "1120", so the result
// cannot order versions.
std::string EnvironmentKit::VersionNameShort() const {
    std::string version = VersionName();
    std::erase(version, '.');
    return version;
}

Market EnvironmentKit::MarketCode() const {
    switch (Engine::Platform::platform()) {
        case Engine::RuntimePlatform::Android:
            return Market::Android;
        case Engine::RuntimePlatform::IPhonePlayer:
            return Market::IOS;
        default:
            return Market::Other;
    }
}

}  // namespace service
