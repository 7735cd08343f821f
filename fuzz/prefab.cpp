// A prefab document imported as the asset loader imports "*.prefab.json", instantiated into the
// scene and run for a frame, then the engine emptied again.
#include "engine/asset/PrefabAsset.h"
#include "engine/loop/Application.h"
#include "engine/serialize/Prefab.h"
#include "fuzz/FuzzSupport.h"

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    for (const auto& asset : Fuzz::ImportAll({{"fuzz.prefab.json", Fuzz::Bytes({data, size})}})) {
        if (auto* prefab = dynamic_cast<const Engine::PrefabAsset*>(asset.get())) Engine::Prefab::Instantiate(*prefab);
    }
    Engine::Application::RunFrame();
    Engine::Application::Reset();
    return 0;
}

const Fuzz::Registration registration{"prefab", nullptr, TestOneInput};

}  // namespace
