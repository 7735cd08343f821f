/*
 * Swaps the scene between a bright and a dark set of baked lighting. The bright maps are taken
 * from the scene and the dark ones built from lightMap and dir; Install then puts one set in place
 * with its light probes and reflection texture. Index 0 means bright and 1 dark in both probe
 * lists.
 */
#include "match/presentation/stadium/Graphics_SwapLight.h"

#include "base/Log.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/stadium/Graphics.h"

void Graphics_SwapLight::Start() {
    // Must run while the scene still has its bright maps, since whatever is installed now becomes
    // the bright set.
    brightDatas = Engine::LightmapSettings::lightmaps();
    BuildDark();
}

void Graphics_SwapLight::BuildDark() {
    // The number of colour textures decides the size: 3 colours and 2 directions give 3 entries,
    // the last without a direction.
    std::vector<Engine::LightmapData> dark(lightMap.size());
    for (size_t i = 0; i < lightMap.size(); ++i) {
        dark[i].lightmapColor = lightMap[i];
        // A stadium short of direction textures gets none for the rest rather than a crash.
        if (i < dir.size()) dark[i].lightmapDir = dir[i];
    }
    darkDatas = std::move(dark);
}

void Graphics_SwapLight::EditInit() {
    // Fills in only what is missing, so the sets can be used before Start and repeated calls keep
    // them.
    if (!brightDatas) brightDatas = Engine::LightmapSettings::lightmaps();
    if (!darkDatas) BuildDark();
}

void Graphics_SwapLight::Install(const std::vector<Engine::LightmapData>& maps, size_t set) {
    Engine::LightmapSettings::SetLightmaps(maps);
    // A missing probe set leaves the current probes in place; the light maps have been changed by
    // then.
    if (set < lightProbe.size()) {
        Engine::LightmapSettings::SetLightProbes(lightProbe[set]);
    } else {
        Vesk::Log::Warning(Vesk::Models::Graphics::tag, "SwapLight: no light probe set {0} on {1}", set, name());
    }
    if (probeComponent && set < reflectionProbe.size()) probeComponent->bakedTexture = reflectionProbe[set];
}

void Graphics_SwapLight::DarkLightmap() {
    // Comes before Install so that the bright maps are saved before the dark ones replace them.
    EditInit();
    Install(*darkDatas, 1);
}

void Graphics_SwapLight::BrightLightmap() {
    EditInit();
    Install(*brightDatas, 0);
}

void Graphics_SwapLight::SwapLightmapData() {
    // True means the dark set was installed by the last swap. Starting from false, the first call
    // goes dark and the second goes back to bright.
    if (swapLight) {
        BrightLightmap();
        swapLight = false;
    } else {
        DarkLightmap();
        swapLight = true;
    }
}

VESK_COMPONENT(Graphics_SwapLight, "Graphics_SwapLight", Engine::MonoBehaviour) {
    f.Field("lightMap", &Graphics_SwapLight::lightMap);
    f.Field("dir", &Graphics_SwapLight::dir);
    f.Field("lightProbe", &Graphics_SwapLight::lightProbe);
    f.Field("reflectionProbe", &Graphics_SwapLight::reflectionProbe);
    f.Field("probeComponent", &Graphics_SwapLight::probeComponent);
    f.Field("swapLight", &Graphics_SwapLight::swapLight);
}

namespace {

// The operations the stadium's action events may call by name.
[[maybe_unused]] const bool swapLightMethods = [] {
    // Runs during static initialization, so the names are registered without any component having
    // been created.
    Engine::Methods<Graphics_SwapLight>::Register("SwapLightmapData", &Graphics_SwapLight::SwapLightmapData);
    Engine::Methods<Graphics_SwapLight>::Register("DarkLightmap", &Graphics_SwapLight::DarkLightmap);
    Engine::Methods<Graphics_SwapLight>::Register("BrightLightmap", &Graphics_SwapLight::BrightLightmap);
    Engine::Methods<Graphics_SwapLight>::Register("EditInit", &Graphics_SwapLight::EditInit);
    return true;
}();

}  // namespace
