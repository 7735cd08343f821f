/*
 * Loads the model of one piece of equipment and hangs it under the view's root. Apply looks up the
 * row, LoadParts removes the old model and starts the load, and MakePart builds the new one once
 * the batch is done. SetLoader has to come before Apply, since without a batch nothing is loaded.
 */
#include "ui/stuff/StuffViewUI.h"

#include "appearance/PartsSource.h"
#include "appearance/ResourceBuilder.h"
#include "base/Format.h"
#include "base/assets/AsyncAssetData.h"
#include "base/scene/GameObjectUtil.h"
#include "club/enchant/StuffAdjust.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/progression/StuffListTBL.h"

#include <limits>

VESK_COMPONENT(StuffViewUI, "StuffViewUI", UIBase) {
    f.Field("goStuffRoot", &StuffViewUI::goStuffRoot);
    f.Field("stuffAdjust", &StuffViewUI::stuffAdjust);
}

namespace {

[[maybe_unused]] const bool stuffViewMethods = [] {
    Engine::Methods<StuffViewUI>::Register("OnClickNext", &StuffViewUI::OnClickNext);
    return true;
}();

}  // namespace

void StuffViewUI::Init() { UIBase::Init(); }

void StuffViewUI::SetLoader(const AsyncAssetMaker& maker) {
    if (asyncLoader) return;
    if (!maker) {
        Engine::Debug::LogError("[StuffViewUI] the asset loader maker is not set");
        return;
    }
    asyncLoader = maker(*this);
}

void StuffViewUI::Apply(int stuffID) {
    stuffData = StuffListTBL::GetData(stuffID);
    LoadParts();
}

void StuffViewUI::LoadParts() {
    // The old model goes before any check, so a failed load leaves the view empty. Clearing goPart
    // also matters to MakePart, which builds only while it is null.
    if (Engine::GameObject* shown = goPart.get()) Engine::Object::DestroyImmediate(shown);
    goPart = nullptr;
    if (!stuffData) {
        Engine::Debug::LogError("not exists stuff!!");
        return;
    }
    if (stuffAdjust) stuffAdjust->Apply(stuffData->kind);
    if (!asyncLoader) {
        Engine::Debug::LogError("[StuffViewUI] no asset loader: the piece is not loaded");
        return;
    }
    // The loader gets a bare pointer to the source, so the source is a member and outlives this
    // call.
    partsSource_ = std::make_unique<PartsItemOne>(stuffData->partsItem_R);
    partsLoader_ = std::make_unique<ResourceCaching::PartsItemResc>();
    // The callback holds a Ref and tests it, so a result that arrives after the view is gone is
    // dropped.
    partsLoader_->LoadAsync(
        partsSource_.get(), *asyncLoader,
        [ref = Engine::Ref<StuffViewUI>(this)](AsyncAssetData& data) {
            if (StuffViewUI* self = ref.get()) self->OnAsyncLoadResult(data);
        },
        std::numeric_limits<int>::max());
    // Covers a batch that is already done when LoadAsync returns.
    if (asyncLoader->IsDone()) MakePart();
}

void StuffViewUI::OnAsyncLoadResult(AsyncAssetData& data) {
    if (!data.assetData) {
        Engine::Debug::LogError(Text::Format("parts Load Error : {0} {1}", data.assetPath, data.assetName));
    } else {
        ResourceCaching::PartsItemResc::StoreLoaded(data);
    }
    // A failed asset is only logged; the model is still built when the batch is done.
    if (asyncLoader && asyncLoader->IsDone()) MakePart();
}

void StuffViewUI::MakePart() {
    // Both LoadParts and the result callback can get here for one load; the goPart test keeps the
    // second call from building another model.
    if (!stuffData || goPart) return;
    goPart = ResourceBuilder::NewPartsItem(stuffData->partsItem_R, PlayerParts::PartsSource(0, 0));
    Engine::GameObject* part = goPart.get();
    if (!part || !goStuffRoot) return;
    GameObjectUtil::AttachObjectZero(goStuffRoot.get(), part);
    GameObjectUtil::SetLayer(part, UILayer, true);
}
