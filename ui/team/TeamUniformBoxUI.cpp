/*
 * Shows one chosen uniform large above a row of icons and keeps the remaining time and the buttons
 * current. SetInfo is the shared state: it holds the uniform entries and the selection, and the
 * views work with pointers to those entries. Open sets the links, refreshes the views and fills
 * the icon row from a pool. A click on an icon travels through the row's callback to
 * OnSelectUniform, which updates SetInfo and then redraws. Update runs the countdown between those
 * events, and a purchase answer reloads the ownership before refreshing the views in place.
 */
#include "ui/team/TeamUniformBoxUI.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "club/uniform/UniformInfo.h"
#include "club/uniform/UniformSetInfo.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/platform/WallClock.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/team/TeamUniformBuyBoxUI.h"
#include "ui/team/TeamUniformIconItemUI.h"


using SelectedUniformUI = TeamUniformBoxUI::SelectedUniformUI;
using UniformListGroupUI = TeamUniformBoxUI::UniformListGroupUI;

VESK_COMPONENT(SelectedUniformUI, "TeamUniformBoxUI.SelectedUniformUI", UIBase) {
    f.Field("texture_TeamEmblem", &SelectedUniformUI::texture_TeamEmblem);
    f.Field("label_RemainTime", &SelectedUniformUI::label_RemainTime);
    f.Field("texture_UniformIcon", &SelectedUniformUI::texture_UniformIcon);
    f.Field("label_UniformName", &SelectedUniformUI::label_UniformName);
    f.Field("label_UniformDesc", &SelectedUniformUI::label_UniformDesc);
}

VESK_COMPONENT(UniformListGroupUI, "TeamUniformBoxUI.UniformListGroupUI", UIBase) {
    f.Field("go_Content", &UniformListGroupUI::go_Content);
}

VESK_COMPONENT(TeamUniformBoxUI, "TeamUniformBoxUI", UIBase) {
    f.Field("uiSelectedInfo", &TeamUniformBoxUI::uiSelectedInfo);
    f.Field("uiUniformList", &TeamUniformBoxUI::uiUniformList);
    f.Field("button_Prolong", &TeamUniformBoxUI::button_Prolong);
    f.Field("button_BuyUniform", &TeamUniformBoxUI::button_BuyUniform);
}

namespace {

constexpr std::string_view UniformBoxOwner = "TeamUniformBoxUI";
constexpr int UniformBoxDepth = 920;
constexpr Net::PROTOCOL_TYPE UniformBoxBuyAnswer = Net::PROTOCOL_TYPE::A_UNIFORM_BUY;
constexpr int UnlimitedString = 1021202;
constexpr int UnlimitedColor = 12;
constexpr int TimeColor = 13;

[[maybe_unused]] const bool uniformBoxMethods = [] {
    using M = Engine::Methods<TeamUniformBoxUI>;
    M::Register("OnClickUniformBuy", &TeamUniformBoxUI::OnClickUniformBuy);
    M::Register("OnClickProlong", &TeamUniformBoxUI::OnClickProlong);
    M::Register("OnClickClose", &TeamUniformBoxUI::OnClickClose);
    return true;
}();

// A uniform counts as owned when it has a uniBase, the record that also carries its expiry timer.
bool IsOwned(const TeamUniform::UniformInfo* info) { return info && info->uniBase; }
bool IsRunning(const TeamUniform::UniformInfo* info) {
    // Ownership is tested first, so a true result also guarantees that uniBase can be read.
    return IsOwned(info) && !info->isUnlimited() && !info->isExpire();
}

}  // namespace

// The large view.

void SelectedUniformUI::Apply(const TeamUniform::UniformInfo* uniInfo) {
    selUniInfo = uniInfo;
    // ShownUnits never returns -1, so the next UpdateRemainTime is certain to write. Without the
    // reset, a uniform with the same time left as the previous one would keep whatever text the
    // label held.
    shownUnits_ = -1;
    // With no uniform or no table row the pictures and texts stay as they were.
    if (!uniInfo || !uniInfo->uniData) return;
    const UniformListData& row = *uniInfo->uniData;
    UIUtil::SetRawImage(texture_TeamEmblem.get(), "Texture/TeamBadge", row.teamEmblemIcon);
    UIUtil::SetRawImage(texture_UniformIcon.get(), UIUtil::UniformTextureFolder, row.icon);
    UIUtil::SetText(label_UniformName.get(), row.uniformName);
    UIUtil::SetText(label_UniformDesc.get(), row.uniformDesc);
    if (uniInfo->isUnlimited()) {
        UIUtil::SetText(label_RemainTime.get(), UnlimitedString);
        UIUtil::SetColor(label_RemainTime.get(), UnlimitedColor);
        // An unlimited uniform has no countdown, and UpdateRemainTime leaves its label alone for
        // the same reason.
        return;
    }
    UIUtil::SetColor(label_RemainTime.get(), TimeColor);
    UpdateRemainTime();
}

namespace {

// What the remaining-time text shows: its two largest units (days and hours above a day, hours
// and minutes above an hour, then minutes and seconds, then seconds), 0 once over. The text is
// only made again when these change, so a ticking frame allocates nothing in between.
std::int64_t ShownUnits(const TeamUniform::UniformInfo& info) {
    // Also protects the timer read below, since only a running uniform is sure to have a uniBase.
    if (!IsRunning(&info)) return 0;
    const Engine::TimeSpan left = info.uniBase->expireTimer.remainTime();
    const double total = left.TotalSeconds();
    // Packs the form above bit 40, the larger unit from bit 20 and the smaller one below it. The
    // form keeps 3 hours 5 minutes apart from 3 minutes 5 seconds, which would otherwise share a
    // key.
    const auto key = [](int form, int a, int b) { return (static_cast<std::int64_t>(form) << 40) | (static_cast<std::int64_t>(a) << 20) | b; };
    if (total > 86400.0) return key(4, left.Days(), left.Hours());
    // With 3725 seconds left the key holds 1 hour and 2 minutes; the 5 seconds are dropped, so the
    // text is not rewritten for each second that passes.
    if (total > 3600.0) return key(3, left.Hours(), left.Minutes());
    if (total > 60.0) return key(2, left.Minutes(), left.Seconds());
    // The form alone makes this key positive, so a running uniform in its last moment is still
    // distinct from the 0 of one that is over.
    return key(1, 0, total > 0.0 ? left.Seconds() : 0);
}

}  // namespace

void SelectedUniformUI::UpdateRemainTime() {
    if (!selUniInfo || selUniInfo->isUnlimited()) return;
    const std::int64_t shown = ShownUnits(*selUniInfo);
    // Called every frame; most of the work is avoided here when the visible units are unchanged.
    if (shown == shownUnits_) return;
    shownUnits_ = shown;
    // A positive key comes only from a running uniform, so uniBase is not null here. An uniform
    // that is expired or not owned gets an empty text.
    if (shown > 0) UIUtil::SetText(label_RemainTime.get(), Manage::Utility::ToExpireTimerString_Remain(selUniInfo->uniBase->expireTimer));
    else UIUtil::SetText(label_RemainTime.get(), std::string_view());
}

// The icon row.

void UniformListGroupUI::Init() {
    // If the template is missing, goPool stays null and SetUniformList leaves the row empty.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamManagement", "TeamUniformIconItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 5);
    } else {
        Engine::Debug::LogError("[TeamUniformBoxUI] TeamUniformIconItemUI template is missing");
    }
}

void UniformListGroupUI::SetUniformList(const TeamUniform::SetInfo& setInfo) {
    // The old icons go back to the pool before the references to them are dropped, so refilling
    // does not pile new icons onto the old ones.
    if (goPool && go_Content) goPool->Remove(go_Content.get());
    lstUniformIcons.clear();
    if (!goPool || !go_Content) return;
    const Engine::Ref<UniformListGroupUI> self(this);
    // Taken by reference because the address is handed to the icon; a copy would leave it pointing
    // at a loop variable. The entries must therefore stay in place while the icons use them.
    for (const TeamUniform::UniformInfo& info : setInfo.lstData) {
        auto* icon = goPool->AddChild<TeamUniformIconItemUI>(go_Content.get());
        if (!icon) continue;
        icon->Apply(&info);
        icon->onClickEvent = [self](const TeamUniform::UniformInfo* row) {
            // The callback is looked up at the click, so the row can be filled before or after
            // onSelectUniform is assigned.
            if (self && self->onSelectUniform) self->onSelectUniform(row);
        };
        lstUniformIcons.emplace_back(icon);
    }
    // Marks the selection last, when the complete row exists.
    SetSelected(setInfo);
}

// Refreshes the icons already in the row and does not touch the pool.
void UniformListGroupUI::Adjust(const TeamUniform::SetInfo& setInfo) {
    for (const auto& icon : lstUniformIcons)
        if (icon) icon->Adjust();
    SetSelected(setInfo);
}

void UniformListGroupUI::SetSelected(const TeamUniform::SetInfo& setInfo) {
    for (const auto& icon : lstUniformIcons)
        if (icon) icon->SetSelected(setInfo);
}

// The box.

TeamUniformBoxUI::TeamUniformBoxUI() = default;
// Defined here, where SetInfo is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TeamUniformBoxUI::~TeamUniformBoxUI() = default;

TeamUniformBoxUI* TeamUniformBoxUI::Open(const TeamManageLinks& links) {
    auto* box = MainUI::ActiveUI<TeamUniformBoxUI>(eUIRootType::Overlay, UI::TeamUniformBoxUI,
                                                   UIResc("TeamManagement", "TeamUniformBoxUI"), UniformBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetLinks(links);
    box->Apply();
    return box;
}

void TeamUniformBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<TeamUniformBoxUI>(UI::TeamUniformBoxUI)) box->SetActive(false);
}

void TeamUniformBoxUI::Init() {
    // Created before anything can draw; the other methods do nothing or show no uniform while it
    // is null.
    setInfo = std::make_unique<TeamUniform::SetInfo>();
    if (uiUniformList) {
        const Engine::Ref<TeamUniformBoxUI> self(this);
        uiUniformList->onSelectUniform = [self](const TeamUniform::UniformInfo* row) {
            if (self) self->OnSelectUniform(row);
        };
        uiUniformList->Init();
    }
    UIUtil::SetText(gameObject(), "Label_Prolong", 1021203);
    UIUtil::SetText(gameObject(), "Label_UniformBuy", 1021204);
}

void TeamUniformBoxUI::SetLinks(const TeamManageLinks& value) {
    links = value;
    const Engine::Ref<TeamUniformBoxUI> self(this);
    if (answers_.linked()) answers_.Clear();
    answers_ = links.answers.For(UI::TeamUniformBoxUI);
    answers_.On(UniformBoxBuyAnswer, [self] {
        if (!self || !self->setInfo) return;
        // Ownership is reloaded first, because Adjust reads the selected uniform's state for the
        // large view and both buttons.
        self->setInfo->RefreshUniformBase();
        self->Adjust();
    });
}

void TeamUniformBoxUI::Apply() {
    Adjust();
    // Adjust does not create icons, so the row is filled separately, and SetUniformList marks the
    // selection on the new icons itself.
    SetUniformList();
}

void TeamUniformBoxUI::Adjust() {
    if (!setInfo) return;
    if (uiSelectedInfo) uiSelectedInfo->Apply(setInfo->selUniInfo);
    SetButtonBuyUniform();
    SetButtonProlong();
    if (uiUniformList) uiUniformList->Adjust(*setInfo);
}

void TeamUniformBoxUI::SetUniformList() {
    if (setInfo && uiUniformList) uiUniformList->SetUniformList(*setInfo);
}

void TeamUniformBoxUI::SetButtonBuyUniform() {
    const TeamUniform::UniformInfo* info = setInfo ? setInfo->selUniInfo : nullptr;
    // Buying needs a limited uniform whose time is over, while prolonging needs one that is still
    // running, so the two buttons are never offered together. This one is disabled, whereas the
    // prolong button is hidden.
    UIUtil::SetButtonEnabled(button_BuyUniform.get(), info && !info->isUnlimited() && info->isExpire());
}

void TeamUniformBoxUI::SetButtonProlong() {
    const TeamUniform::UniformInfo* info = setInfo ? setInfo->selUniInfo : nullptr;
    UIUtil::SetActive(button_Prolong.get(), IsRunning(info));
}

void TeamUniformBoxUI::Update() {
    if (!setInfo) return;
    if (uiSelectedInfo) uiSelectedInfo->UpdateRemainTime();
    // Only a running uniform can change by itself: it runs out.
    const Engine::DateTime now = Engine::WallClock::Now();
    if (uiUniformList)
        for (const auto& icon : uiUniformList->lstUniformIcons)
            if (icon) icon->Tick(now);
    // Checked every frame, because a uniform that runs out sends no event to swap the buttons.
    SetButtonBuyUniform();
    SetButtonProlong();
}

void TeamUniformBoxUI::OnSelectUniform(const TeamUniform::UniformInfo* uniInfo) {
    if (!uniInfo || !setInfo) return;
    // Comes first, since the icon marks and Adjust below take the selection from setInfo.
    setInfo->SetUniformInfo(uniInfo);
    if (uiUniformList) uiUniformList->SetSelected(*setInfo);
    Adjust();
}

void TeamUniformBoxUI::OnClickUniformBuy() {
    if (setInfo && setInfo->selUniInfo) TeamUniformBuyBoxUI::Open(*setInfo->selUniInfo, links);
}

// Prolonging goes through the same buy box with the same uniform.
void TeamUniformBoxUI::OnClickProlong() { OnClickUniformBuy(); }

void TeamUniformBoxUI::OnClickClose() { SetActive(false); }

void TeamUniformBoxUI::Clear() {
    // Stops the purchase answer from reaching this box before the base class clears the rest.
    if (answers_.linked()) answers_.Clear();
    UIBase::Clear();
}

bool TeamUniformBoxUI::Shuts() {
    SetActive(false);
    return true;
}
