/*
 * Shows a card as a dressed 3D player. Apply sets the card and the uniform and starts an
 * asynchronous load of the parts; results go into the shared caches, and once the loader reports
 * done, Dress builds the figure from them. Dress makes the player object on first use, then sets
 * its motion, number and name textures, scale and parts. SetLoader has to come before Apply,
 * because without a loader nothing is loaded. The loading object is switched on when a load starts
 * and off at the end of Dress.
 */
#include "ui/player/PlayerViewUI.h"

#include "appearance/BasicUnitResc.h"
#include "appearance/PartsCardInfo.h"
#include "appearance/PartsSource.h"
#include "appearance/ResourceCaching.h"
#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/assets/AsyncAssetData.h"
#include "base/scene/GameObjectUtil.h"
#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Prefab.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/player/PlayerViewMotion.h"

#include <limits>
#include <string>

VESK_COMPONENT(PlayerViewUI, "PlayerViewUI", UIBase) {
    f.Field("goPlayerRoot", &PlayerViewUI::goPlayerRoot);
    f.Field("goLoading", &PlayerViewUI::goLoading);
}

Engine::Ref<PlayerViewUI> PlayerViewUI::playerViewUI;

namespace {

constexpr int PlayerViewDepth = 8000;
constexpr int AllAtOnce = std::numeric_limits<int>::max();
constexpr std::string_view ModelPath = "Player/Model";
constexpr std::string_view ModelName = "Quenx3_PlayerCommon";

// A controller through the animation cache, loaded into it on first use; null when missing.
std::shared_ptr<Engine::RuntimeAnimatorController> LoadController(std::string_view path, std::string_view name) {
    // GetControllerName gives an empty name for an unknown hand; the null returned here lets
    // LoadMothion leave the view's own controller in place.
    if (name.empty()) return nullptr;
    // The cache is asked again after the load, so a failed load and an asset of another type both
    // end as null instead of a bad cast.
    if (!ResourceCaching::FindSpecialAnimation(name)) {
        ResourceCaching::BasicUnitResc queue;
        queue.AddAnimation(path, name, name);
        queue.Load(1);
    }
    return Engine::AnimatorController::FromAsset(
        std::dynamic_pointer_cast<Engine::ControllerAsset>(ResourceCaching::FindSpecialAnimation(name)));
}

}  // namespace

// Opens the view or reuses the one already made, then shows the given player in it. Returns null
// when the view can't be activated.
PlayerViewUI* PlayerViewUI::Open(int playerID, int teamUniformListID, const AsyncAssetMaker& maker) {
    if (!playerViewUI) {
        playerViewUI = MainUI::ActiveUI<PlayerViewUI>(eUIRootType::Camera, UI::PlayerViewUI,
                                                      UIResc("Common/PlayerView", "PlayerViewUI"), PlayerViewDepth, true, false);
    }
    PlayerViewUI* view = playerViewUI.get();
    if (!view) return nullptr;
    // Must precede Apply, whose LoadPlayer gives up with an error when there is no loader.
    view->SetLoader(maker);
    view->Apply(playerID, teamUniformListID);
    return view;
}

void PlayerViewUI::Init() {
    UIBase::Init();
    if (goLoading) goLoading->SetActive(true);
    loadPartsItem = std::make_unique<ResourceCaching::PartsItemResc>();
    objBackNoPartsRTTx = std::make_unique<ResourceCaching::PartsRTTxResc>();
    objFrontNoPartsRTTx = std::make_unique<ResourceCaching::PartsRTTxResc>();
    objNamePartsRTTx = std::make_unique<ResourceCaching::PartsRTTxResc>();
    objBackNoPartsRTTx->Setup("RenderTexture", "Quenx3_RTTX_NumB");
    objFrontNoPartsRTTx->Setup("RenderTexture", "Quenx3_RTTX_NumF");
    objNamePartsRTTx->Setup("RenderTexture", "Quenx3_RTTX_Name");
    parts = std::make_unique<PlayerParts>();
    biped = std::make_unique<PlayerBiped>();
    // The model sits in a shared cache, so a second view finds it there and skips the load.
    // LoadBase depends on it being present.
    if (!ResourceCaching::FindDefaultModel(ResourceCaching::res_model::player)) {
        ResourceCaching::BasicUnitResc queue;
        queue.AddModel(ModelPath, ModelName, EnumName(ResourceCaching::res_model::player));
        queue.Load(1);
    }
}

void PlayerViewUI::SetLoader(const AsyncAssetMaker& maker) {
    if (asyncLoader) return;
    if (!maker) {
        Engine::Debug::LogError("[PlayerViewUI] the asset loader maker is not set");
        return;
    }
    asyncLoader = maker(*this);
}

// Builds a temporary card for a bare player id; playerBase then keeps it alive for as long as it
// is shown.
void PlayerViewUI::Apply(int playerID, int uniformListID) {
    Apply(std::shared_ptr<PlayerBase>(PlayerFactory::BuildNewCard(playerID, playerID)), uniformListID);
}

void PlayerViewUI::Apply(const std::shared_ptr<PlayerBase>& card, int uniformListID) {
    playerBase = card;
    const UniformListData* uniform = UniformListTBL::GetData(uniformListID);
    // An unknown uniform gives parts id 0, and the load still goes ahead with it.
    uniformPartsID = uniform ? uniform->homeTID : 0;
    LoadPlayer();
}

// Starts a load for playerBase, after taking the old parts off. Without a card it stops there,
// with the old player object still in place.
void PlayerViewUI::LoadPlayer() {
    if (goLoading) goLoading->SetActive(true);
    DestoryPlayer();
    if (!playerBase) return;
    if (!asyncLoader) {
        Engine::Debug::LogError("[PlayerViewUI] no asset loader: the player is not loaded");
        return;
    }
    // Must be set before the load starts: the sources below are built from it, and Dress returns
    // at once without it.
    partsSrc.emplace(MakeCardInfo(*playerBase), uniformPartsID);
    if (playerBase->isPitcher()) {
        loadSource_ = std::make_unique<PartsItemPitcherSRCs>(*partsSrc);
    } else {
        loadSource_ = std::make_unique<PartsItemBatterSRCs>(*partsSrc);
    }
    // A fresh walker: the source's address may repeat after the last one was freed.
    loadPartsItem = std::make_unique<ResourceCaching::PartsItemResc>();
    loadPartsItem->LoadAsync(
        loadSource_.get(), *asyncLoader,
        [ref = Engine::Ref<PlayerViewUI>(this)](AsyncAssetData& data) {
            // The load may outlive the view, so the callback holds a Ref and does nothing once
            // that has become null.
            if (PlayerViewUI* self = ref.get()) self->OnAsyncLoadResult(data);
        },
        AllAtOnce);
    // Nothing to wait for: dress with what the caches hold.
    if (asyncLoader->IsDone()) Dress();
}

void PlayerViewUI::DestoryPlayer() {
    if (parts) parts->Clear();
    // The player object stays: it is made once and redressed.
}

// Handles one finished asset. A failed one is logged but doesn't stop the rest: the player is
// dressed with whatever arrived once the loader is done.
void PlayerViewUI::OnAsyncLoadResult(AsyncAssetData& data) {
    if (!data.assetData) {
        Engine::Debug::LogError(Text::Format("parts Load Error : {0} {1}", data.assetPath, data.assetName));
    } else {
        ResourceCaching::PartsItemResc::StoreLoaded(data);
    }
    if (asyncLoader && asyncLoader->IsDone()) Dress();
}

// The order matters. LoadBase provides the player object and the override controller that
// LoadMothion fills, and the parts need the object to be put on. It can run again for another
// card, since the object is reused.
void PlayerViewUI::Dress() {
    if (!playerBase || !partsSrc) return;
    LoadBase();
    LoadMothion();
    LoadRttx();
    if (biped) biped->ApplyPlayerScale(playerBase->playerTID(), partsSrc->player ? partsSrc->player->scaleTID : 0);
    Engine::GameObject* object = goPlayer.get();
    if (object && parts) {
        parts->Initialize(*partsSrc, PlayerViewMotion::IsLeftHand(*playerBase), PlayerViewMotion::GetPartsRole(*playerBase),
                          object);
    }
    if (object) {
        Engine::Transform* t = object->transform();
        // Clears any local offset, scale and turn, so that the player stands exactly at its
        // parent, goPlayerRoot when that is set.
        t->SetLocalPosition(Engine::Vector3::zero);
        t->SetLocalScale(Engine::Vector3::one);
        t->SetLocalRotation(Engine::Quaternion::identity);
        if (Engine::Animator* a = ani.get()) a->Rebind();
        GameObjectUtil::SetLayer(object, UILayer, true);
    }
    // Reached even when no player object could be made, so a missing model doesn't leave the
    // loading object showing.
    if (goLoading) goLoading->SetActive(false);
}

// The object and its biped are made once, but the controller is set up again on every call. If the
// model is missing, goPlayer stays null and the next Dress tries again.
void PlayerViewUI::LoadBase() {
    if (!goPlayer) {
        auto model = ResourceCaching::FindDefaultModel(ResourceCaching::res_model::player);
        if (!model) {
            Engine::Debug::LogError(Text::Format("[PlayerViewUI] no default model {0}/{1}", ModelPath, ModelName));
            return;
        }
        goPlayer = Engine::Prefab::Instantiate(*model, goPlayerRoot ? goPlayerRoot->transform() : nullptr);
        if (!goPlayer) return;
        if (biped) biped->LoadBiped(goPlayer.get(), true);
    }
    auto controller = LoadController(PlayerViewMotion::viewControllerPath, PlayerViewMotion::viewControllerName);
    if (!controller) return;
    Engine::Animator* animator = goPlayer->GetComponent<Engine::Animator>();
    if (!animator) animator = goPlayer->AddComponent<Engine::Animator>();
    ani = animator;
    // A new override controller for each dressing drops the wait clip of the previous card. If
    // LoadMothion then finds no motion, the view controller's own clip plays instead of someone
    // else's stance.
    animOverrideCtrl = std::make_shared<Engine::AnimatorOverrideController>(controller);
    animator->SetRuntimeAnimatorController(animOverrideCtrl);
}

void PlayerViewUI::LoadMothion() {
    if (!PlayerPartsTBL::GetData(playerBase->playerTID()) || !animOverrideCtrl) return;
    const bool pitcher = playerBase->IsPitcher();
    auto controller = LoadController(PlayerViewMotion::motionPath, PlayerViewMotion::GetControllerName(*playerBase));
    if (!controller) return;
    // All matching clips go into the same slot, so the last one stays. For a batter every clip
    // matches: of three clips, the third is the one that plays.
    for (const auto& clip : controller->animationClips()) {
        if (clip && PlayerViewMotion::IsWaitClip(pitcher, clip->name())) {
            animOverrideCtrl->SetOverride(PlayerViewMotion::waitSlot, clip);
        }
    }
    if (Engine::Animator* a = ani.get()) a->SetRuntimeAnimatorController(animOverrideCtrl);
}

// Builds the name, back number and front number textures for the same player and uniform. The
// sources are locals handed over by address, so the pointers hold only until this method returns.
void PlayerViewUI::LoadRttx() {
    const int tid = playerBase->playerTID();
    const PartsRTTxNameSRCs names(tid, uniformPartsID);
    const PartsRTTxNumberSRCs backNumbers(tid, uniformPartsID, true);
    const PartsRTTxNumberSRCs frontNumbers(tid, uniformPartsID, false);
    if (objNamePartsRTTx) objNamePartsRTTx->Build(&names, AllAtOnce);
    if (objBackNoPartsRTTx) objBackNoPartsRTTx->Build(&backNumbers, AllAtOnce);
    if (objFrontNoPartsRTTx) objFrontNoPartsRTTx->Build(&frontNumbers, AllAtOnce);
}
