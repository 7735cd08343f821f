#pragma once

#include "base/settings/GameSetting.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <memory>

namespace Engine {
class Material;
}

// The environment graphics of the stadium: the registered environment setting, the quality
// level and weather that the next key uses, time steps applied to every setter, material slots
// and the shader level of detail. The match flow calls these.
namespace Vesk::Models::Graphics {

class EnvSetting;
struct ShaderMaterial;

inline constexpr const char* tag = "[M.GRPC]";
inline constexpr int shaderVersion = 1;

// Maximum shader levels of detail.
enum class shaderQuality : int { _High = 250, _Medium = 200, _Low = 100 };

// The registered setting (valid until Remove), or null. Its owner removes it before it dies.
EnvSetting* setting();
// Kept from one match to the next.
int quality();
int weather();
// The period of the registered setting's current step; 0 without one.
int period();

void Register(EnvSetting* newSetting);
void Remove();
void Search();
void Change(int step, float chgTime, bool force);
void SetQuality(int v);
void SetWeather(int v);

// Writes the slots the property marks as used into the material.
bool SetMaterial(Engine::Material* material, const ShaderProperty* property, const ShaderMaterial* values);
// Sets the maximum level of detail of every loaded shader named with "Vesk Shader".
void SetShaderQuality(int sq);

// What the match flow passes for the settings quality: the shader level when the game-load
// scene opens, and the environment quality when the match's models are set up.
shaderQuality ShaderQualityFor(GameSetting::QUALITY quality);
int EnvQualityFor(GameSetting::QUALITY quality);

}  // namespace Vesk::Models::Graphics
