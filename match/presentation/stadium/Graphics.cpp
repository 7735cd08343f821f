/*
 * Keeps one process-wide state of the registered environment setting, the quality and the weather,
 * and forwards calls to that setting. Search and Change need a setting registered first and
 * otherwise only log an error. The remaining functions copy marked shader slots into a material,
 * cap the detail of loaded shaders, and map the game's quality setting to shader and environment
 * levels.
 */
#include "match/presentation/stadium/Graphics.h"

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/assets/Resource.h"
#include "engine/asset/Material.h"
#include "engine/render/ShaderRegistry.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/EnvSetting.h"
#include "match/presentation/stadium/ShaderMaterial.h"

#include <string>

namespace Vesk::Models::Graphics {

namespace {

// The setting is not owned: Register and Remove only change the pointer. Quality and weather sit
// beside it so that they outlast any one setting.
struct Facade {
    EnvSetting* setting = nullptr;
    int quality = 0;
    int weather = 0;
};

Facade& facade() {
    // Built on first use, so it is ready even when called during another file's static
    // initialization.
    static Facade f;
    return f;
}

void MissingSetting() { Vesk::Log::Error(tag, "Models.Grphics's Setting object isn't exists."); }

}  // namespace

EnvSetting* setting() { return facade().setting; }
int quality() { return facade().quality; }
int weather() { return facade().weather; }

int period() {
    const EnvSetting* s = facade().setting;
    const EnvSetting::TimeStep* step = s ? s->stepObject() : nullptr;
    return step ? step->period : 0;
}

void Register(EnvSetting* newSetting) {
    Facade& f = facade();
    if (f.setting) Vesk::Log::Warning(tag, "Models.Grphics's Registered Setting object exists. It is overwritten.");
    f.setting = newSetting;
    // Registering null clears the pointer, as Remove does, and leaves the stored levels alone.
    if (!newSetting) return;
    Vesk::Log::Output(tag, "Models.Grphics's Setting object register! : Key({0}), Count({1})",
                      newSetting->cfgKey.keyStringEx(), newSetting->stepCount());
    // The stored levels win over those the new setting arrived with, so a choice made before
    // registration still reaches it.
    if (newSetting->quality != f.quality) newSetting->quality = f.quality;
    if (newSetting->weather != f.weather) newSetting->weather = f.weather;
}

void Remove() {
    Facade& f = facade();
    if (f.setting) {
        Vesk::Log::Output(tag, "Models.Grphics's Setting object remove! : Key({0}), Count({1})",
                          f.setting->cfgKey.keyStringEx(), f.setting->stepCount());
    }
    f.setting = nullptr;
}

void Search() {
    if (!facade().setting) return MissingSetting();
    facade().setting->Search();
}

void Change(int step, float chgTime, bool force) {
    if (!facade().setting) return MissingSetting();
    facade().setting->Apply(step, chgTime, force);
}

void SetQuality(int v) {
    Facade& f = facade();
    Vesk::Log::Output(tag, "Models.Grphics's Quality setting! ({0} > {1})", f.quality, v);
    f.quality = v;
    // Without a setting the value is still kept, and Register hands it over later. Nothing is
    // applied here; only the field changes.
    if (f.setting) f.setting->quality = v;
}

void SetWeather(int v) {
    Facade& f = facade();
    Vesk::Log::Output(tag, "Models.Grphics's Weather setting! ({0} > {1})", f.weather, v);
    f.weather = v;
    if (f.setting) f.setting->weather = v;
}

bool SetMaterial(Engine::Material* material, const ShaderProperty* property, const ShaderMaterial* values) {
    if (!material || !property || !values) {
        Vesk::Log::Error(tag, "material set failed!");
        return false;
    }
    // The index serves as both array position and enum value, so the order of each enum must match
    // its arrays in the property and the values.
    for (int i = 0; i < TextureCount; ++i) {
        const std::string& name = values->textures[static_cast<std::size_t>(i)];
        // An unmarked or unnamed slot is skipped, so the material keeps the texture it already has
        // there.
        if (!property->textures[static_cast<std::size_t>(i)] || name.empty()) continue;
        if (auto texture = Resource::TextureTable().Find<Engine::Texture>(name)) {
            material->SetTexture(EnumName(static_cast<shaderTexture>(i)), std::move(texture));
        } else {
            // A texture that is not found costs only its own slot: the loop goes on and the
            // function still returns true.
            Vesk::Log::Warning(tag, "texture find failed! : {0}", name);
        }
    }
    for (int i = 0; i < ColorCount; ++i) {
        if (!property->colors[static_cast<std::size_t>(i)]) continue;
        material->SetColor(EnumName(static_cast<shaderColor>(i)), ToColor(values->colors[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < ValueCount; ++i) {
        if (!property->values[static_cast<std::size_t>(i)]) continue;
        material->SetFloat(EnumName(static_cast<shaderValue>(i)), values->values[static_cast<std::size_t>(i)]);
    }
    return true;
}

void SetShaderQuality(int sq) {
    // This covers the shaders loaded at the moment of the call; one loaded afterwards is not
    // touched until the next call.
    for (const auto& shader : Engine::ShaderRegistry::GetAllLoaded()) {
        if (shader->name.find("Vesk Shader") != std::string::npos) Engine::ShaderRegistry::SetMaximumLOD(shader, sq);
    }
}

shaderQuality ShaderQualityFor(GameSetting::QUALITY quality) {
    switch (quality) {
        // The result is a detail limit, not an index: LOW gives 100, HIGH 250, and the rest 200.
        case GameSetting::QUALITY::LOW: return shaderQuality::_Low;
        case GameSetting::QUALITY::HIGH: return shaderQuality::_High;
        default: return shaderQuality::_Medium;  // MEDIUM and LOBBY
    }
}

// The scale runs downward, with 0 for the highest quality and 2 for LOW. LOBBY counts as HIGH
// here, although ShaderQualityFor treats it as medium.
int EnvQualityFor(GameSetting::QUALITY quality) {
    switch (quality) {
        case GameSetting::QUALITY::LOW: return 2;
        case GameSetting::QUALITY::MEDIUM: return 1;
        default: return 0;  // HIGH and LOBBY
    }
}

}  // namespace Vesk::Models::Graphics
