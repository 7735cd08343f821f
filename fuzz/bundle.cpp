// A bundle file opened as the client opens a downloaded bundle (zip archive, manifest and
// catalogue), every asset in it loaded, then the bundle unloaded with its objects.
#include "engine/asset/AssetBundle.h"
#include "engine/loop/Application.h"
#include "fuzz/FuzzSupport.h"

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    auto bundle = Engine::AssetBundle::LoadFromMemory(Fuzz::Bytes({data, size}));
    if (bundle) {
        for (const std::string& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
        bundle->Unload(true);
    }
    Engine::Application::Reset();
    return 0;
}

const Fuzz::Registration registration{"bundle", nullptr, TestOneInput};

}  // namespace
