/*
 * Hosts the inventory and making pages behind two tabs and turns their events into requests and
 * redraws. Open hands in the links and then applies the state, which enters a page whose onEnter
 * callback fills it from the model. A make tap climbs from the row through the page to this box,
 * which checks room and money before it sends the request. The answers come back through handlers
 * registered on the links, and these redraw the count and the current page. Clear removes the
 * handlers and the page states.
 */
#include "ui/stuff/StuffManagerBoxUI.h"

#include "club/account/UserInfo.h"
#include "club/goods/Prices.h"
#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/stuff/StuffInvenBoxUI.h"
#include "ui/stuff/StuffMakingBoxUI.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(StuffManagerBoxUI, "StuffManagerBoxUI", UIManager) {
    f.Field("pageRoot", &StuffManagerBoxUI::pageRoot);
    f.Field("label_Count", &StuffManagerBoxUI::label_Count);
    f.Field("label_TabInven", &StuffManagerBoxUI::label_TabInven);
    f.Field("label_TabMaking", &StuffManagerBoxUI::label_TabMaking);
    f.Field("goLineInven", &StuffManagerBoxUI::goLineInven);
    f.Field("goLineMaking", &StuffManagerBoxUI::goLineMaking);
    f.Field("tooltipAnchor", &StuffManagerBoxUI::tooltipAnchor);
}

namespace {

constexpr int ManagerCountString = 1050603;
constexpr int HelpString = 1050604;
constexpr int InvenTabString = 1050606;
constexpr int MakingTabString = 1050607;
constexpr int FullToast = 1050639;
constexpr int ManagerNoMoneyToast = 1010030;
constexpr int OnColor = 99;
constexpr int OffColor = 1;
constexpr int OnSize = 22;
constexpr int OffSize = 20;

[[maybe_unused]] const bool stuffManagerMethods = [] {
    using M = Engine::Methods<StuffManagerBoxUI>;
    M::Register("OnClickInven", &StuffManagerBoxUI::OnClickInven);
    M::Register("OnClickMaking", &StuffManagerBoxUI::OnClickMaking);
    M::Register("OnClickToolTip", &StuffManagerBoxUI::OnClickToolTip);
    // The name OnClose is bound to OnClickClose, the form without an argument, which makes a tap
    // an unforced close.
    M::Register("OnClose", &StuffManagerBoxUI::OnClickClose);
    return true;
}();

void MissingLink(const char* name) { Engine::Debug::LogError(std::string("[StuffManagerBoxUI] no link ") + name); }

void SetTabLabel(Vesk::UI::UILabel* label, bool on) {
    if (!label) return;
    UIUtil::SetColor(label, on ? OnColor : OffColor);
    label->SetFontSize(on ? OnSize : OffSize);
}

}  // namespace

StuffManagerBoxUI* StuffManagerBoxUI::Open(const StuffManagerLinks& links) {
    auto* box = MainUI::ActiveUI<StuffManagerBoxUI>(eUIRootType::Overlay, UI::StuffManagerBoxUI,
                                                    UIResc("StuffManagerBoxUI", "StuffManagerBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[StuffManagerBoxUI] the box StuffManagerBoxUI/StuffManagerBoxUI could not be opened");
        return nullptr;
    }
    // The links go in before Apply, because Apply enters a page and the inventory page receives
    // its links in SetLinks.
    box->SetLinks(links);
    box->Apply();
    return box;
}

void StuffManagerBoxUI::Close(bool isForce) {
    if (auto* box = MainUI::GetUI<StuffManagerBoxUI>(UI::StuffManagerBoxUI)) box->OnClose(isForce);
}

void StuffManagerBoxUI::Init() {
    // Page::Max is 2, one past the last page, so the indexes 0 and 1 used by MakeUI below fit
    // under it.
    NewBases(static_cast<int>(Page::Max));
    UIManager::Init();
    Engine::GameObject* root = pageRoot ? pageRoot.get() : gameObject();
    invenPage = MakeUI<StuffInvenBoxUI>(static_cast<int>(Page::Inven), UIResc("StuffManagerBoxUI/StuffInvenBoxUI"), root);
    makingPage = MakeUI<StuffMakingBoxUI>(static_cast<int>(Page::Making), UIResc("StuffManagerBoxUI/StuffMakingBoxUI"), root);
    // Both pages start hidden; Apply enters one of them later, once the links are set.
    SetActiveAll(false);
    stateMgr.Add(Page::Inven, invenPage.get());
    stateMgr.Add(Page::Making, makingPage.get());
    managerInfo = Stuff::ManagerInfo();
    // The callbacks capture this Ref and test it before use, because the pages keep the functions
    // and may call them much later.
    const Engine::Ref<StuffManagerBoxUI> self(this);
    if (StuffInvenBoxUI* inven = invenPage.get()) {
        inven->onEnter = [self] {
            if (self && self->invenPage) self->invenPage->SetScrollList();
        };
        inven->onClose = [self](bool isForce) {
            if (self) self->OnClose(isForce);
        };
    }
    if (StuffMakingBoxUI* making = makingPage.get()) {
        making->onEnter = [self] {
            // The model is read when the page is entered, not when the callback is set, so each
            // visit to the tab starts from the recipes managerInfo holds at that moment.
            if (self && self->makingPage) self->makingPage->Apply(self->managerInfo.makingInfo);
        };
        making->onClickMake = [self](const StuffMakingData& recipe) {
            if (self) self->OnClickMake(recipe);
        };
    }
    UIUtil::SetText(label_TabInven.get(), InvenTabString);
    UIUtil::SetText(label_TabMaking.get(), MakingTabString);
}

void StuffManagerBoxUI::SetLinks(const StuffManagerLinks& value) {
    links = value;
    if (invenPage) invenPage->links = links;
    // The links are replaced on each call, but the handlers are added only once. While the answers
    // are not linked the flag stays false, so a later call tries again.
    if (registered_ || !links.answers.Linked()) return;
    const Engine::Ref<StuffManagerBoxUI> self(this);
    // The box may have been hidden while the making effect played, so it is shown again before the
    // count and the page are redrawn.
    links.answers.On(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_MAKE, [self] {
        if (!self) return;
        self->SetActive(true);
        self->Adjust();
    });
    // The release's page stands under the resolve box's slot, which shows what came back.
    links.answers.For(UI::StuffInvenResolveBoxUI)
        .On<std::vector<std::shared_ptr<ItemBase>>>(Net::PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE,
                                                    [self](const StuffManagerLinks::Items& items) {
                                                        if (self) self->OnReleased(items);
                                                    });
    registered_ = true;
}

void StuffManagerBoxUI::Clear() {
    // The handlers were added under two slots, so each slot is cleared. Resetting the flag
    // afterwards lets the next SetLinks register again.
    if (registered_) {
        links.answers.Clear();
        links.answers.For(UI::StuffInvenResolveBoxUI).Clear();
    }
    registered_ = false;
    stateMgr.Destroy();
    UIManager::Clear();
}

void StuffManagerBoxUI::OnReleased(const StuffManagerLinks::Items& items) {
    // A null item list is treated as an empty one, so the receive box opens in either case.
    ItemReceiveBoxUI::Open(items ? *items : std::vector<std::shared_ptr<ItemBase>>{});
    // The inventory is refilled even when the making page is in front, because Adjust reaches only
    // the current page.
    if (invenPage) invenPage->SetScrollList();
    Adjust();
}

void StuffManagerBoxUI::SetCount() {
    UIUtil::SetText(label_Count.get(), ManagerCountString, managerInfo.invenInfo.haveStuff(), managerInfo.invenInfo.maxStuffInven());
}

void StuffManagerBoxUI::ChangePage(Page page, bool forced) {
    currPage = page;
    stateMgr.ChangeState(page, forced);
}

void StuffManagerBoxUI::Apply() {
    SetCount();
    // Before any page has been entered there is no current object and the inventory is chosen;
    // otherwise the box comes back on the page it was left on. The change is forced because that
    // page may already be the current one.
    const Page page = stateMgr.currentObject() ? stateMgr.currentState() : Page::Inven;
    ChangePage(page, true);
    SetTab();
}

void StuffManagerBoxUI::Adjust() {
    SetCount();
    // The cast goes from the page's state to its redraw interface. With no current page it gives
    // null, and only the count is updated.
    if (auto* page = dynamic_cast<IStuffAdjust*>(stateMgr.currentObject())) page->Adjust(managerInfo);
}

void StuffManagerBoxUI::SetTab() {
    // Asks the state manager which page is active, so it has to run after ChangePage. Any state
    // other than the inventory marks the making tab.
    const bool inven = stateMgr.IsState(Page::Inven);
    UIUtil::SetActive(goLineInven.get(), inven);
    UIUtil::SetActive(goLineMaking.get(), !inven);
    SetTabLabel(label_TabInven.get(), inven);
    SetTabLabel(label_TabMaking.get(), !inven);
}

void StuffManagerBoxUI::OnClickInven() {
    ChangePage(Page::Inven, false);
    SetTab();
}

void StuffManagerBoxUI::OnClickMaking() {
    ChangePage(Page::Making, false);
    SetTab();
}

void StuffManagerBoxUI::OnClickToolTip() {
    toolTip = ToolTipUI::Active(tooltipAnchor ? tooltipAnchor.get() : gameObject(), HelpString, ToolTipUI::AlignType::DownLeft);
}

void StuffManagerBoxUI::OnClickMake(const StuffMakingData& recipe) {
    // The row's button depends only on materials, so room and money are tested here. Room comes
    // first: if both are lacking, only the full toast appears. 100 pieces with a limit of 100 is
    // already full, while 99 still lets one through.
    if (managerInfo.invenInfo.haveStuff() >= managerInfo.invenInfo.maxStuffInven()) {
        ToastUI::Active(FullToast, ToastUI::defaultSeconds);
        return;
    }
    // Holding exactly the price passes.
    if (UserInfo::GetMoney(recipe.moneyType) < Prices::StuffMaking(recipe).money.amount) {
        ToastUI::Active(ManagerNoMoneyToast, ToastUI::defaultSeconds);
        return;
    }
    if (!links.sendStuffMake) {
        MissingLink("sendStuffMake");
        return;
    }
    // Nothing is deducted or redrawn at this point; the display changes when the making answer
    // arrives.
    links.sendStuffMake(recipe.tID);
}

void StuffManagerBoxUI::OnClose(bool isForce) {
    // An unforced close from the making page goes back to the inventory first, so the next Open
    // starts there. A forced close skips this, and Apply then returns to the making page.
    if (!isForce && !stateMgr.IsState(Page::Inven)) {
        ChangePage(Page::Inven, false);
        SetTab();
    }
    SetActive(false);
}

bool StuffManagerBoxUI::Shuts() {
    OnClose(false);
    return true;
}
