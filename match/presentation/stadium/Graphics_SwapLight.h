#pragma once

#include "engine/asset/Cubemap.h"
#include "engine/asset/LightProbes.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"

#include <memory>
#include <optional>
#include <vector>

// Exchanges the scene's baked lighting between the bright set it was built with and a dark
// set: light maps, light probes and one reflection probe's cube map. The stadium binds its
// operations to the environment action events; nothing in the match calls them.
class Graphics_SwapLight : public Engine::MonoBehaviour {
public:
    void Start() override;

    void SwapLightmapData();
    void DarkLightmap();
    void BrightLightmap();
    // Builds the two sets when still missing, so the operations work before Start too.
    void EditInit();

    std::vector<std::shared_ptr<Engine::Texture2D>> lightMap;
    std::vector<std::shared_ptr<Engine::Texture2D>> dir;
    // Index 0 bright, 1 dark.
    std::vector<std::shared_ptr<Engine::LightProbes>> lightProbe;
    std::vector<std::shared_ptr<Engine::Texture>> reflectionProbe;
    Engine::Ref<Engine::ReflectionProbe> probeComponent;
    std::optional<std::vector<Engine::LightmapData>> brightDatas;
    std::optional<std::vector<Engine::LightmapData>> darkDatas;
    bool swapLight = false;

private:
    void Install(const std::vector<Engine::LightmapData>& maps, size_t set);
    void BuildDark();
};
