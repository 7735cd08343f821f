#include "engine/render/Light.h"

VESK_COMPONENT(Engine::Light, "Engine.Light", Engine::Behaviour) {
    f.Field("intensity", &Engine::Light::intensity);
    f.Field("shadowStrength", &Engine::Light::shadowStrength);
    f.Field("color", &Engine::Light::color);
}
VESK_COMPONENT(Engine::ReflectionProbe, "Engine.ReflectionProbe", Engine::Behaviour) {
    f.Field("intensity", &Engine::ReflectionProbe::intensity);
    f.Field("bakedTexture", &Engine::ReflectionProbe::bakedTexture);
}
