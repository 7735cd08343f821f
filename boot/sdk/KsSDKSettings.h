#pragma once

#include <string>
#include <string_view>

namespace Vesk::Platform {

// The game's identifiers at the platform SDK, from the built-in data asset "KsSDK_Settings"
// (a JSON object with "type" "KsSDKSettings" and the fields by name), read once on first use;
// the defaults when there is no such asset. Main thread only.
class KsSDKSettings {
public:
    static constexpr std::string_view settingsPath = "Resources";
    static constexpr std::string_view settingsAssetName = "KsSDK_Settings";
    static constexpr std::string_view settingsAssetExtension = ".asset";
    static constexpr std::string_view AssetType = "KsSDKSettings";

    static const std::string& GameKey() { return Instance().gameKey; }
    static const std::string& GoogleGameID() { return Instance().googleGameID; }
    static const std::string& GoogleClientID() { return Instance().googleClientID; }
    static const std::string& GoogleURLTypes() { return Instance().googleURLTypes; }
    static const std::string& FacebookID() { return Instance().facebookID; }
    static const std::string& FacebookDisplayName() { return Instance().facebookDisplayName; }
    static const std::string& ServiceMode() { return Instance().serviceMode; }
    static bool LandscapeMode() { return Instance().landscapeMode; }
    static bool IsGooglePlayBuild() { return Instance().isGooglePlayBuild; }

    // The settings read from a JSON text; the defaults, with a warning, when it is no settings object.
    static KsSDKSettings FromJson(std::string_view text);
    // Forgets the loaded settings, so the next getter reads the asset again (tests, a new data folder).
    static void Unload();
    // Uses these settings for the rest of the run instead of the asset (build tools, tests).
    static void Use(KsSDKSettings settings);

    std::string gameKey;
    std::string googleGameID;
    std::string googleClientID;
    std::string googleURLTypes;
    std::string facebookID;
    std::string facebookDisplayName;
    std::string serviceMode;
    bool landscapeMode = true;
    bool isGooglePlayBuild = true;

private:
    static const KsSDKSettings& Instance();
};

}  // namespace Vesk::Platform
