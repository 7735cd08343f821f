#pragma once

#include "base/EnumNames.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The edition configuration set at every start: the Zorb edition, the designated hitter bats,
// twelve innings at most.
class AppConfig {
public:
    static void Setting();
};

// The download protocol and the bundle mode of the built-in app configuration.
VESK_ENUM(CDN, int, (FTP, 0), (HTTP, 1), (total, 2))
VESK_ENUM(BundleMode, int, (full, 0), (patch, 1), (total, 2))

// The built-in app configuration record, keys by name; a key that is missing keeps its default.
struct AppConfigData {
    std::string gameVersion;
    std::string aosVersion;
    std::string iosVersion;
    std::string oneVersion;
    CDN patchMode = CDN::HTTP;
    BundleMode bundleMode = BundleMode::full;
    bool useBundleLoadLog = false;
    bool useErrorLogPopup = false;
};

void from_json(const nlohmann::json& in, AppConfigData& out);

// Reads the built-in text resource "app_config" into its record. Nothing in the app calls it.
class AppConfigUtility {
public:
    static constexpr const char* ResourceName = "app_config";

    // Throws Engine::Exception "[Error] Not Found ./Assets/Resource_InBuild/Resources/app_config.json"
    // on any failure: no resource, text that is not JSON or does not fit the record.
    static AppConfigData Load();
};
