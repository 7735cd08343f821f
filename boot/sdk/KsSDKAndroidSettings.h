#pragma once

#include <filesystem>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace Vesk::Platform {

// The build-time writer of the SDK's ids into the Android project: the application manifest's
// meta-data rows and the push service's string resources. Run by a build tool, never by the app.
class KsSDKAndroidSettings {
public:
    static constexpr std::string_view AndroidManifestFile = "Plugins/Android/AndroidManifest.xml";
    static constexpr std::string_view GoogleServicesXmlFile = "Plugins/Android/Firebase/res/values/google-services.xml";
    static constexpr std::string_view GoogleServicesJsonFile = "Plugins/Android/google-services.json";
    static constexpr std::string_view GoogleGameIDMetaDataName = "com.google.android.gms.games.APP_ID";
    static constexpr std::string_view GoogleAppGameIDMetaDataName = "com.google.android.gms.appstate.APP_ID";
    static constexpr std::string_view FacebookIDMetaDataName = "com.facebook.sdk.ApplicationId";
    static constexpr std::string_view BuildTypeMetaDataName = "BUILD_TYPE";
    // Tells the SDK that the app is a build of our engine.
    static constexpr std::string_view BuildTypeValue = "VeskEngine";

    // Under the engine's data folder.
    static void UpdateAndroidSettings();
    // Under the given asset folder (the build tool and tests).
    static void UpdateAndroidSettings(const std::filesystem::path& assetFolder);

    // Puts the element in place of the first child with its element name and `name` attribute,
    // or appends it. The attribute is read in the namespace bound to "android" at the parent.
    static void SetOrReplace(pugi::xml_node parent, pugi::xml_node element);

private:
    static void UpdateManifest(const std::filesystem::path& path);
    static void UpdateGoogleServices(const std::filesystem::path& xmlPath, const std::filesystem::path& jsonPath);
};

}  // namespace Vesk::Platform
