/*
 * Loads one part item's assets, builds the item on the sample player and hangs it under
 * goStuffRoot. LoadParts removes the shown part, looks up partsID and starts an asynchronous load.
 * OnAsyncLoadResult takes the assets one by one, caches them, and builds the item once the loader
 * is done. The next and previous buttons move idx, turn it into an id with GetStuff and load
 * again.
 */
#include "core/dev/PartsViewTool.h"

#include "appearance/PartsItemResc.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsSource.h"
#include "appearance/ResourceBuilder.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "base/assets/AsyncAssetData.h"
#include "base/assets/Resource.h"
#include "base/scene/GameObjectUtil.h"
#include "core/app/AppData.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"

#include <limits>

namespace {

constexpr int UILayer = 5;

// The cache a loaded asset goes to by its request's kind; none for other kinds.
Vesk::Models::Resource::CacheTable* CacheOf(int assetType) {
    using Resource = Vesk::Models::Resource;
    switch (assetType) {
        case 4: return &Resource::MaterialTable();
        case 3: return &Resource::TextureTable();
        case 1: return &Resource::ModelTable();
        default: return nullptr;
    }
}

}  // namespace

// Copies the same three fields that are registered for the component. Loaders, textures, idx and
// the shown part belong to the running screen and start fresh in a copy.
PartsViewTool::PartsViewTool(const PartsViewTool& other)
    : UIBase(other), goStuffRoot(other.goStuffRoot), partsID(other.partsID), label_Name(other.label_Name) {}

void PartsViewTool::Start() {
    // The screen can start without the usual app flow, so it initializes the app data itself if
    // that has not happened yet.
    if (!AppData::isValid()) AppData::Initialize();
    objBackNoPartsRTTx = std::make_unique<ResourceCaching::PartsRTTxResc>();
    objNamePartsRTTx = std::make_unique<ResourceCaching::PartsRTTxResc>();
    objFrontNoPartsRTTx = std::make_unique<ResourceCaching::PartsRTTxResc>();
    objBackNoPartsRTTx->Setup("RenderTexture", "Quenx3_RTTX_NumB");
    objNamePartsRTTx->Setup("RenderTexture", "Quenx3_RTTX_Name");
    objFrontNoPartsRTTx->Setup("RenderTexture", "Quenx3_RTTX_NumF");
    asyncLoader = std::make_unique<AsyncAsset>(this);
    LoadParts();
}

void PartsViewTool::SetLabel(const std::string& text) {
    if (Engine::Text* label = label_Name.get()) label->SetText(text);
}

// The old part goes first, so an id without a row leaves an empty stage and a message in the
// label.
void PartsViewTool::LoadParts() {
    if (Engine::GameObject* shown = goPart.get()) Engine::Object::DestroyImmediate(shown);
    goPart = nullptr;
    const PartsPrefeb* row = PartsPrefebTBL::GetData(partsID);
    if (!row) {
        SetLabel(Text::Format("ID:{0} not exists!!", partsID));
        return;
    }
    SetLabel(Text::Format("ID:{0} NAME:{1}", partsID, row->name));
    // Start normally makes the loader; this covers a call that comes before it.
    if (!asyncLoader) asyncLoader = std::make_unique<AsyncAsset>(this);
    // The loader remembers the source it walks by address: a fresh pair per load, kept until the next.
    auto source = std::make_unique<PartsItemOne>(partsID);
    // Both new objects are made while the old pair still exists, so the new source cannot get the
    // old one's address.
    auto partsLoader = std::make_unique<ResourceCaching::PartsItemResc>();
    partsSource_ = std::move(source);
    partsLoader_ = std::move(partsLoader);
    partsLoader_->LoadAsync(
        partsSource_.get(), *asyncLoader, [ref = Engine::Ref<PartsViewTool>(this)](AsyncAssetData& data) {
            // The callback holds a Ref and not the bare this, and checks it, because results
            // arrive later and the screen may be gone by then.
            if (PartsViewTool* self = ref.get()) self->OnAsyncLoadResult(data);
        },
        std::numeric_limits<int>::max());
}

// Runs for every delivered asset. A failed one is logged and ends the call; a loaded one is cached
// under its own name if its kind has a cache. Until the loader reports done the method returns
// here, so that the item is built with its assets at hand.
void PartsViewTool::OnAsyncLoadResult(AsyncAssetData& data) {
    if (!data.assetData) {
        Engine::Debug::LogError(Text::Format("parts Load Error : {0} {1}", data.assetPath, data.assetName));
        return;
    }
    if (auto* cache = CacheOf(data.assetType)) cache->Add(data.assetData->name, data.assetData, true);
    if (asyncLoader && !asyncLoader->IsDone()) return;

    const PlayerParts::PartsSource src(SampleCardTID, SampleTeamPartsTID);
    // Without a team row for the sample uniform, the sample id itself is used, so the name and
    // number sources always get an id.
    const int uniform = src.team ? src.team->TID : SampleTeamPartsTID;
    const PartsRTTxNameSRCs names(SampleCardTID, uniform);
    const PartsRTTxNumberSRCs backNumbers(SampleCardTID, uniform, true);
    const PartsRTTxNumberSRCs frontNumbers(SampleCardTID, uniform, false);
    if (objNamePartsRTTx) objNamePartsRTTx->Build(&names, std::numeric_limits<int>::max());
    if (objBackNoPartsRTTx) objBackNoPartsRTTx->Build(&backNumbers, std::numeric_limits<int>::max());
    if (objFrontNoPartsRTTx) objFrontNoPartsRTTx->Build(&frontNumbers, std::numeric_limits<int>::max());

    goPart = ResourceBuilder::NewPartsItem(partsID, src);
    Engine::GameObject* part = goPart.get();
    // Without a root the part stays where the builder put it, but goPart still holds it and the
    // next LoadParts destroys it.
    if (!part || !goStuffRoot) return;
    GameObjectUtil::AttachObjectZero(goStuffRoot.get(), part);
    GameObjectUtil::SetLayer(part, UILayer, true);
}

// Walks the table in its own order to the entry at position idx: with idx 2, positions 0 and 1 are
// passed and the third entry's id comes back. A negative idx or one past the end gives 0.
int PartsViewTool::GetStuff() const {
    if (idx < 0) return 0;
    int position = 0;
    for (const auto& [id, row] : PartsPrefebTBL::GetDicData()) {
        if (position++ == idx) return id;
    }
    return 0;
}

// idx is not held within the table. One step before the first entry it is -1 and GetStuff gives id
// 0; the next click brings it back to 0 and the first entry.
void PartsViewTool::OnClickNext() {
    ++idx;
    partsID = GetStuff();
    LoadParts();
}

void PartsViewTool::OnClickPrev() {
    --idx;
    partsID = GetStuff();
    LoadParts();
}

namespace {
// The initializer registers the handlers as a side effect during static initialization; the bool
// exists to make it run and is not read.
[[maybe_unused]] const bool viewerButtons = [] {
    Engine::Methods<PartsViewTool>::Register("OnClickLoad", &PartsViewTool::OnClickLoad);
    Engine::Methods<PartsViewTool>::Register("OnClickNext", &PartsViewTool::OnClickNext);
    Engine::Methods<PartsViewTool>::Register("OnClickPrev", &PartsViewTool::OnClickPrev);
    return true;
}();
}  // namespace

VESK_COMPONENT(PartsViewTool, "PartsViewTool", UIBase) {
    f.Field("goStuffRoot", &PartsViewTool::goStuffRoot);
    f.Field("partsID", &PartsViewTool::partsID);
    f.Field("label_Name", &PartsViewTool::label_Name);
}
