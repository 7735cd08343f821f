/*
 * Sets the fixed edition values in Config and turns the built-in JSON text into an AppConfigData.
 * Load fetches the text resource and hands it to JsonLoader, and from_json is the nlohmann hook
 * that fills the record. Take and TakeEnum copy only the keys that are present, so defaults
 * survive for the rest.
 */
#include "base/settings/AppConfig.h"

#include "base/Format.h"
#include "base/JsonLoader.h"
#include "base/settings/Config.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Exception.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

void AppConfig::Setting() {
    Config::OnProjectType(Config::ProjectType::Zorb);
    Config::OnWithoutDH(false);
    Config::OnGameMaxInning(12);
}

namespace {

template <class T>
void Take(const nlohmann::json& in, const char* key, T& out) {
    // An absent key leaves out as it was, but a present key of the wrong type, null included,
    // makes get throw.
    if (in.contains(key)) out = in.at(key).get<T>();
}

template <class E>
void TakeEnum(const nlohmann::json& in, const char* key, E& out, int count) {
    if (!in.contains(key)) return;
    const int value = Engine::JsonInt<int>(in.at(key), key);
    // The closing enumerator total serves as the count, so patchMode accepts 0 and 1, while 2
    // throws.
    if (value < 0 || value >= count) throw nlohmann::json::other_error::create(501, std::string(key) + " out of range", &in);
    out = static_cast<E>(value);
}

}  // namespace

void from_json(const nlohmann::json& in, AppConfigData& out) {
    // contains answers false for anything but an object, so without this check an array would pass
    // as a record full of defaults.
    if (!in.is_object()) throw nlohmann::json::type_error::create(302, "app configuration is not an object", &in);
    Take(in, "gameVersion", out.gameVersion);
    Take(in, "aosVersion", out.aosVersion);
    Take(in, "iosVersion", out.iosVersion);
    Take(in, "oneVersion", out.oneVersion);
    TakeEnum(in, "patchMode", out.patchMode, static_cast<int>(CDN::total));
    TakeEnum(in, "bundleMode", out.bundleMode, static_cast<int>(BundleMode::total));
    Take(in, "useBundleLoadLog", out.useBundleLoadLog);
    Take(in, "useErrorLogPopup", out.useErrorLogPopup);
}

AppConfigData AppConfigUtility::Load() {
    const std::string failure = Text::Format("[Error] Not Found ./Assets/Resource_InBuild/Resources/{0}.json", ResourceName);
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(ResourceName);
    if (!asset) throw Engine::Exception(failure);
    try {
        return JsonLoader::Load<AppConfigData>(asset->text());
    } catch (const std::exception&) {
        throw Engine::Exception(failure);
    }
}
