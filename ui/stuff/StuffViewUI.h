#pragma once

#include "appearance/PartsItemResc.h"
#include "base/assets/IAsyncAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>

class AsyncAssetData;
class StuffAdjust;
struct StuffData;

// One piece of equipment as a 3D model, placed by its kind. Holds at most one model; every load
// destroys the last one first. Its loads run on a batch from the maker its holder hands in.
class StuffViewUI : public UIBase {
public:
    static constexpr int UILayer = 5;

    void Init() override;
    // Makes the view's batch on the first call; later calls keep it.
    void SetLoader(const AsyncAssetMaker& maker);
    void Apply(int stuffID);
    void OnClickNext() { LoadParts(); }
    void OnAsyncLoadResult(AsyncAssetData& data);

    Engine::Ref<Engine::GameObject> goStuffRoot;
    Engine::Ref<StuffAdjust> stuffAdjust;
    std::unique_ptr<IAsyncAsset> asyncLoader;
    const StuffData* stuffData = nullptr;  // the table's row, not kept past the screen
    Engine::Ref<Engine::GameObject> goPart;

private:
    void LoadParts();
    void MakePart();

    std::unique_ptr<ResourceCaching::PartsItemResc> partsLoader_;
    std::unique_ptr<PartsItemOne> partsSource_;
};
