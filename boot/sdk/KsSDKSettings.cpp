/*
 * Keeps one process-wide settings record in an optional, which Instance fills on demand and the
 * static getters read. FromJson overlays the recognised fields on the defaults, while Use and
 * Unload replace or empty the slot. References from the getters point into that slot, so they must
 * not be held across Unload.
 */
#include "boot/sdk/KsSDKSettings.h"

#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace Vesk::Platform {

namespace {

// An empty optional means "not loaded yet", which differs from a loaded record holding the
// defaults.
std::optional<KsSDKSettings>& Loaded() {
    static std::optional<KsSDKSettings> settings;
    return settings;
}

void ReadText(const nlohmann::json& doc, const char* key, std::string& field) {
    auto it = doc.find(key);
    // A missing key or a value of another type leaves the field's default.
    if (it != doc.end() && it->is_string()) field = it->get<std::string>();
}

void ReadFlag(const nlohmann::json& doc, const char* key, bool& field) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_boolean()) field = it->get<bool>();
}

}  // namespace

KsSDKSettings KsSDKSettings::FromJson(std::string_view text) {
    KsSDKSettings s;
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    // The object test comes first because value() throws on anything else.
    if (!doc.is_object() || doc.value("type", std::string()) != AssetType) {
        Engine::Debug::LogWarning("KsSDKSettings: \"KsSDK_Settings\" is no settings asset; the defaults serve");
        return s;
    }
    ReadText(doc, "gameKey", s.gameKey);
    ReadText(doc, "googleGameID", s.googleGameID);
    ReadText(doc, "googleClientID", s.googleClientID);
    ReadText(doc, "googleURLTypes", s.googleURLTypes);
    ReadText(doc, "facebookID", s.facebookID);
    ReadText(doc, "facebookDisplayName", s.facebookDisplayName);
    ReadText(doc, "serviceMode", s.serviceMode);
    ReadFlag(doc, "landscapeMode", s.landscapeMode);
    ReadFlag(doc, "isGooglePlayBuild", s.isGooglePlayBuild);
    return s;
}

const KsSDKSettings& KsSDKSettings::Instance() {
    auto& loaded = Loaded();
    if (!loaded) {
        // The asset is optional: without one the SDK starts in its alpha mode with an empty key.
        auto asset = Engine::Resources::Load<Engine::TextAsset>(settingsAssetName);
        // Defaults are stored too, so a missing asset is looked up once, not on every getter call.
        loaded = asset ? FromJson(asset->text()) : KsSDKSettings();
    }
    return *loaded;
}

void KsSDKSettings::Unload() { Loaded().reset(); }

void KsSDKSettings::Use(KsSDKSettings settings) { Loaded() = std::move(settings); }

}  // namespace Vesk::Platform
