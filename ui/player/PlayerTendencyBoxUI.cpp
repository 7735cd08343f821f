/*
 * Runs the tendency tree screen of one card, from loading the tree's layout to opening the dialogs
 * for its nodes. OpenBox hands over the links, then the card; Apply throws the former layout away
 * and Adjust fills the header and requests the layout, which OnLayoutLoaded places under
 * rootNodeList. Node taps and server answers come back to Adjust, so the header and the tree are
 * redrawn from the one shared setInfo. The dialogs get a callback that switches the zoom back on,
 * because it is turned off while they are open.
 */
#include "ui/player/PlayerTendencyBoxUI.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "club/card/PlayerBase.h"
#include "club/tendency/IPlayerTendencyNode.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/TendencyDefineTBL.h"
#include "ui/anim/UIZoomInOut.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/player/PlayerTendencyCompleteBoxUI.h"
#include "ui/player/PlayerTendencyNodeUI.h"

#include <string>

VESK_TYPE(PlayerTendencyBoxUI::TendencyInfoUI, "PlayerTendencyBoxUI.TendencyInfoUI", void) {
    f.Field("root", &PlayerTendencyBoxUI::TendencyInfoUI::root);
    f.Field("label_CardKind", &PlayerTendencyBoxUI::TendencyInfoUI::label_CardKind);
    f.Field("label_TendencyStyle", &PlayerTendencyBoxUI::TendencyInfoUI::label_TendencyStyle);
    f.Field("label_TendencyPoint", &PlayerTendencyBoxUI::TendencyInfoUI::label_TendencyPoint);
}

VESK_COMPONENT(PlayerTendencyBoxUI, "PlayerTendencyBoxUI", UIBase) {
    f.Field("rootNodeList", &PlayerTendencyBoxUI::rootNodeList);
    f.Field("uiZoom", &PlayerTendencyBoxUI::uiZoom);
    f.Field("uiTendencyInfo", &PlayerTendencyBoxUI::uiTendencyInfo);
}

namespace {

constexpr Net::PROTOCOL_TYPE TendencyBoxAnswerNew = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW;
constexpr Net::PROTOCOL_TYPE TendencyBoxAnswerLevelUp = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP;
constexpr Net::PROTOCOL_TYPE TendencyBoxAnswerLineNew = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW;
constexpr Net::PROTOCOL_TYPE AnswerClear = Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR;
constexpr int TendencyBoxPointDescString = 1102001;
constexpr int DetailString = 1102002;
constexpr int TendencyBoxNoCompleteString = 1102029;
constexpr int TendencyBoxDepth = 930;
constexpr const char* LayoutGroup = "UI/PlayerTendency";

[[maybe_unused]] const bool tendencyBoxMethods = [] {
    using M = Engine::Methods<PlayerTendencyBoxUI>;
    M::Register("Close", &PlayerTendencyBoxUI::Close);
    M::Register("OnClickResetTendency", &PlayerTendencyBoxUI::OnClickResetTendency);
    M::Register("OnClickTendencyDetail", &PlayerTendencyBoxUI::OnClickTendencyDetail);
    return true;
}();

// Finds the box anew at each call for the static functions, which have no instance of their own;
// they treat null as no open box.
PlayerTendencyBoxUI* OpenTreeBox() { return MainUI::GetUI<PlayerTendencyBoxUI>(UI::PlayerTendencyBoxUI); }

}  // namespace

PlayerTendencyBoxUI* PlayerTendencyBoxUI::OpenBox(const std::shared_ptr<PlayerBase>& card, const Packets& links) {
    auto* box = MainUI::ActiveUI<PlayerTendencyBoxUI>(eUIRootType::Overlay, UI::PlayerTendencyBoxUI,
                                                      UIResc("PlayerTendency", "PlayerTendencyBoxUI"), TendencyBoxDepth, true, false);
    if (!box) return nullptr;
    // The links go in before the card: Apply ends in a layout load, and that needs the loader
    // SetPackets makes.
    box->SetPackets(links);
    box->Apply(card);
    return box;
}

void PlayerTendencyBoxUI::ActiveTendencyUIZoom(bool active) {
    if (PlayerTendencyBoxUI* box = OpenTreeBox()) box->ActiveUIZoom(active);
}

const PlayerTendencyPreviewBoxUI::Packets* PlayerTendencyBoxUI::PreviewPackets() {
    PlayerTendencyBoxUI* box = OpenTreeBox();
    return box ? &box->packetEvent.preview : nullptr;
}

void PlayerTendencyBoxUI::Init() {
    UIBase::Init();
    setInfo = PlayerTendency::SetInfo();
    UIUtil::SetText(gameObject(), "Label_TendencyPointDesc", TendencyBoxPointDescString);
    UIUtil::SetText(gameObject(), "Label_TendencyDetail", DetailString);
}

void PlayerTendencyBoxUI::SetPackets(const Packets& links) {
    // A box that is opened again keeps its first links and loader until Clear lowers the flag,
    // which keeps the handlers from being registered twice.
    if (registered_) return;
    packetEvent = links;
    if (packetEvent.makeLoader) {
        asyncLoader = packetEvent.makeLoader(*this);
    } else {
        Engine::Debug::LogError("[PlayerTendencyBoxUI] makeLoader is not set: no tree layout can be loaded");
    }
    // The handlers hold a Ref and test it when they run, so an answer that finds the box gone does
    // nothing.
    Engine::Ref<PlayerTendencyBoxUI> self(this);
    packetEvent.answers.On(AnswerClear, [self] {
        if (auto* box = self.get()) {
            // ResetNode comes before Adjust because Adjust redraws the tree from setInfo.
            box->setInfo.ResetNode();
            box->Adjust();
            PlayerTendencyResetBoxUI::CloseBox();
        }
    });
    for (const Net::PROTOCOL_TYPE answer : {TendencyBoxAnswerNew, TendencyBoxAnswerLevelUp, TendencyBoxAnswerLineNew}) {
        packetEvent.answers.On(answer, [self] {
            if (auto* box = self.get()) box->Adjust();
        });
    }
    // Takes linked() rather than plain true, so if the answers did not link, the next SetPackets
    // call registers again.
    registered_ = packetEvent.answers.linked();
}

void PlayerTendencyBoxUI::Clear() {
    if (registered_) packetEvent.answers.Clear();
    registered_ = false;
    // A load may still be under way here; its hold on the waiting overlay is given back now, and
    // the lowered flag stops a late OnLayoutLoaded from giving it back a second time.
    if (holdingWait_) WaitingUI::Active(false);
    holdingWait_ = false;
    UIBase::Clear();
}

bool PlayerTendencyBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void PlayerTendencyBoxUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    setInfo.SetPlayer(card);
    // The former layout has to go before Adjust, since OnLayoutLoaded reuses a layout it finds and
    // the new card may have another tree.
    DestoryTendency();
    Adjust();
}

void PlayerTendencyBoxUI::DestoryTendency() {
    if (uiZoom) uiZoom->ResetZoom(uiZoom->minZoom);
    if (rootNodeList) rootNodeList->transform()->SetLocalPosition(Engine::Vector3::zero);
    // At once: the next load looks for a layout under the holder and must not find this one.
    if (PlayerTendencyNodeListUI* shown = uiNodeList.get()) Engine::Object::DestroyImmediate(shown->gameObject());
    uiNodeList = nullptr;
}

// Safe to repeat for the same card: the layout request is made again each time, but a layout
// already in place is only given setInfo anew, not copied a second time.
void PlayerTendencyBoxUI::Adjust() {
    AdjustInfo();
    SetNodeList();
}

void PlayerTendencyBoxUI::AdjustInfo() {
    // With no card the labels stay as they are. Otherwise each gap has its own fallback: string 0
    // for a missing kind row, an empty style name for a missing tree row and 0 points for missing
    // tree data.
    const PlayerBase* card = setInfo.player.get();
    if (!card) return;
    const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(static_cast<int>(card->cardKind()));
    UIUtil::SetText(uiTendencyInfo.label_CardKind.get(), Manage::Utility::GetString(kind ? kind->kindString : 0));
    const PlayerTendencyDefineData* tree = TendencyDefineTBL::GetData(setInfo.tendencyID);
    UIUtil::SetText(uiTendencyInfo.label_TendencyStyle.get(), tree ? tree->tendencyName : std::string());
    const PlayerTendencyBase* points = setInfo.tendencyBase();
    UIUtil::SetText(uiTendencyInfo.label_TendencyPoint.get(), "{0}", points ? points->remainPoint() : 0);
}

void PlayerTendencyBoxUI::SetNodeList() {
    const PlayerTendencyDefineData* tree = TendencyDefineTBL::GetData(setInfo.tendencyID);
    if (!tree) return;
    if (!asyncLoader) {
        Engine::Debug::LogError("[PlayerTendencyBoxUI] no asset loader: the tree layout is not loaded");
        return;
    }
    // Each load uses index 0, so the loader is reset before that index is requested again.
    asyncLoader->Reset();
    // The load holds the waiting overlay and gives it back when it ends.
    if (!holdingWait_) WaitingUI::Active(true);
    holdingWait_ = true;
    Engine::Ref<PlayerTendencyBoxUI> self(this);
    asyncLoader->RequestAsset(0, LayoutGroup, tree->tendencyPrefab, [self](AsyncAssetData&) {
        if (auto* box = self.get()) box->OnLayoutLoaded();
    });
    asyncLoader->StartAsyncLoad();
}

void PlayerTendencyBoxUI::OnLayoutLoaded() {
    // Done ahead of the early returns below, so a load that ends without a usable asset does not
    // leave the overlay up.
    if (holdingWait_) WaitingUI::Active(false);
    holdingWait_ = false;
    std::shared_ptr<AsyncAssetData> asset = asyncLoader ? asyncLoader->FindAsset(0) : nullptr;
    if (!asset || !asset->assetData || !rootNodeList) return;
    // A layout is looked for in three steps: the one already known, then one under the holder, and
    // only then a new copy of the asset.
    if (!uiNodeList) {
        uiNodeList = GameObjectUtil::FindChildInComponent<PlayerTendencyNodeListUI>(rootNodeList->transform());
    }
    if (!uiNodeList) {
        Engine::GameObject* copy = asset->LoadAssetInstance<Engine::GameObject>();
        if (!copy) return;
        Engine::Transform* t = copy->transform();
        t->SetParent(rootNodeList->transform(), false);
        // Set after the parent, as local values are relative to it; the copy then sits at the
        // holder's origin, unscaled and unturned.
        t->SetLocalPosition(Engine::Vector3::zero);
        t->SetLocalScale(Engine::Vector3::one);
        t->SetLocalRotation(Engine::Quaternion::identity);
        uiNodeList = copy->GetComponent<PlayerTendencyNodeListUI>();
        if (!uiNodeList) {
            Engine::Debug::LogError("[PlayerTendencyBoxUI] the layout '" + asset->assetName + "' has no PlayerTendencyNodeListUI");
            Engine::Object::Destroy(copy);
            return;
        }
        // Reached only for a new copy; a reused layout goes straight to Apply.
        uiNodeList->Init();
    }
    // The list gets the address of the box's own setInfo, the same object that OnClickNode
    // changes.
    uiNodeList->Apply(&setInfo);
    Engine::Ref<PlayerTendencyBoxUI> self(this);
    uiNodeList->onClickNode = [self](const IPlayerTendencyNode* node) {
        if (auto* box = self.get()) box->OnClickNode(node);
    };
}

void PlayerTendencyBoxUI::ActiveUIZoom(bool active) {
    if (uiZoom) uiZoom->SetIsZoom(active);
}

void PlayerTendencyBoxUI::OnClickNode(const IPlayerTendencyNode* node) {
    // The order matters: SetNode takes the tapped node first, and isPreview is asked only if it
    // returns true. A preview opens no dialog, yet Adjust below still redraws the tree.
    if (setInfo.SetNode(node) && !setInfo.isPreview()) {
        ActiveUIZoom(false);
        Engine::Ref<PlayerTendencyBoxUI> self(this);
        PlayerTendencyNodeDetailBoxUI::OpenBox(&setInfo, packetEvent.node, [self](bool on) {
            if (auto* box = self.get()) box->ActiveUIZoom(on);
        });
    }
    Adjust();
}

void PlayerTendencyBoxUI::OnClickResetTendency() {
    const PlayerTendencyBase* tree = setInfo.tendencyBase();
    if (!setInfo.player || !tree) return;
    // With no complete node there is nothing to reset, so a toast replaces the dialog and the zoom
    // stays on.
    if (tree->GetCompleteNodeList().empty()) {
        ToastUI::Active(TendencyBoxNoCompleteString, ToastUI::defaultSeconds);
        return;
    }
    ActiveUIZoom(false);
    Engine::Ref<PlayerTendencyBoxUI> self(this);
    PlayerTendencyResetBoxUI::OpenBox(&setInfo, packetEvent.reset, [self](bool on) {
        if (auto* box = self.get()) box->ActiveUIZoom(on);
    });
}

void PlayerTendencyBoxUI::OnClickTendencyDetail() {
    const PlayerTendencyBase* tree = setInfo.tendencyBase();
    if (!setInfo.player || !tree) return;
    ActiveUIZoom(false);
    // Unlike the reset, an empty list still opens its dialog, which then shows a text for that
    // case. The nodes are copied one by one because the dialog takes them as IPlayerTendencyNode
    // pointers.
    PlayerTendencyCompleteBoxUI::Nodes nodes;
    for (const PlayerTendencyNodeBase* node : tree->GetCompleteNodeList()) nodes.push_back(node);
    Engine::Ref<PlayerTendencyBoxUI> self(this);
    PlayerTendencyCompleteBoxUI::OpenBox(nodes, [self](bool on) {
        if (auto* box = self.get()) box->ActiveUIZoom(on);
    });
}
