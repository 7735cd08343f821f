/*
 * Lets the player browse the levels of one chain and press develop or complete for the selected
 * one. Open stores the model, fills the condition items from the chain and then selects the
 * starting level. Pressing a condition item comes back through its callback as an index into the
 * stored chain, and SetSelct redraws the details, prices and marks for that level. The two buttons
 * pass the selected level to callbacks set by the owner; no cost is charged here. Levels are held
 * as raw pointers, so the model must stay alive while they are in use.
 */
#include "ui/teambuff/TeamBuffDevelopBoxUI.h"

#include "club/account/AccountUtility.h"
#include "club/teambuff/TeamBuffInfo.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(ConditionItemUI, "ConditionItemUI", UIBase) {
    f.Field("goItem", &ConditionItemUI::goItem);
    f.Field("label_Condition", &ConditionItemUI::label_Condition);
    f.Field("selectGroup", &ConditionItemUI::selectGroup);
}

VESK_COMPONENT(TeamBuffDevelopBoxUI, "TeamBuffDevelopBoxUI", UIBase) {
    f.Field("stringUI", &TeamBuffDevelopBoxUI::stringUI);
    f.Field("uiConditionItems", &TeamBuffDevelopBoxUI::uiConditionItems);
    f.Field("label_Desc", &TeamBuffDevelopBoxUI::label_Desc);
    f.Field("label_RemainTime", &TeamBuffDevelopBoxUI::label_RemainTime);
    f.Field("label_Rating", &TeamBuffDevelopBoxUI::label_Rating);
    f.Field("buttonGroup", &TeamBuffDevelopBoxUI::buttonGroup);
    f.Field("sprite_DevelopCostType", &TeamBuffDevelopBoxUI::sprite_DevelopCostType);
    f.Field("label_Develop", &TeamBuffDevelopBoxUI::label_Develop);
    f.Field("sprite_CompleteCostType", &TeamBuffDevelopBoxUI::sprite_CompleteCostType);
    f.Field("label_Complete", &TeamBuffDevelopBoxUI::label_Complete);
    f.Field("label_Unable", &TeamBuffDevelopBoxUI::label_Unable);
}

namespace {

constexpr int BuffDevelopDepth = 940;
constexpr int ConditionString = 1010017;
constexpr int DevelopRatingString = 1010014;
constexpr int DevelopPayString = 1010020;
constexpr int DevelopShortString = 1010019;
constexpr int CompletePayString = 1010022;
constexpr int CompleteShortString = 1010021;
constexpr int CompleteUnableString = 1010015;
constexpr int NoneUnableString = 1010016;
constexpr int DoneColor = 96;
constexpr int OpenColor = 99;

[[maybe_unused]] const bool developBoxMethods = [] {
    Engine::Methods<ConditionItemUI>::Register("OnClickCondition", &ConditionItemUI::OnClickCondition);
    Engine::Methods<TeamBuffDevelopBoxUI>::Register("OnClickDevelop", &TeamBuffDevelopBoxUI::OnClickDevelop);
    Engine::Methods<TeamBuffDevelopBoxUI>::Register("OnClickComplete", &TeamBuffDevelopBoxUI::OnClickComplete);
    Engine::Methods<TeamBuffDevelopBoxUI>::Register("Close", &TeamBuffDevelopBoxUI::Close);
    return true;
}();

}  // namespace

// Switches goItem, the object given in the template, so hiding an unused condition goes through
// that reference.
void ConditionItemUI::SetActive(bool value) { UIUtil::SetActive(goItem.get(), value); }

// Filling an item also clears its selection mark, which is why the box selects a level after the
// chain has been applied. With a null level the item forgets its old one but keeps its label text.
void ConditionItemUI::Apply(TeamBuff::TeamBuffInfo* level) {
    info = level;
    SetSelect(false);
    if (!level) return;
    UIUtil::SetText(label_Condition.get(), ConditionString, level->conditionValue());
    const TeamBuff::BuffState state = level->state();
    // Complete and None share one colour; Possible and Progress get the other.
    const bool done = state == TeamBuff::BuffState::Complete || state == TeamBuff::BuffState::None;
    UIUtil::SetColor(label_Condition.get(), done ? DoneColor : OpenColor);
}

void ConditionItemUI::SetSelect(bool value) { UIUtil::SetActive(selectGroup.get(), value); }

int ConditionItemUI::buffTID() const { return info ? info->buffTID() : 0; }

void ConditionItemUI::OnClickCondition() {
    if (onClick) onClick();
}

TeamBuffDevelopBoxUI* TeamBuffDevelopBoxUI::Open(const Chain& chain, TeamBuff::TeamBuffInfo* level,
                                                 std::shared_ptr<TeamBuff::TeamBuffInfoList> model) {
    auto* box = MainUI::ActiveUI<TeamBuffDevelopBoxUI>(eUIRootType::Overlay, UI::TeamBuffDevelopBoxUI,
                                                       UIResc("TeamBuff", "TeamBuffDevelopBoxUI"), BuffDevelopDepth, true, false);
    if (!box) return nullptr;
    // The model is stored before any level is touched, so this box shares ownership of it while
    // using the raw pointers. Passing no model releases the one held from an earlier opening.
    box->model = std::move(model);
    box->Apply(chain);
    // Selection comes last because filling the items switches their marks off.
    box->SetSelct(level);
    return box;
}

// Looks up the existing box without opening one, so the call does nothing when there is no box.
void TeamBuffDevelopBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<TeamBuffDevelopBoxUI>(UI::TeamBuffDevelopBoxUI)) box->SetActive(false);
}

void TeamBuffDevelopBoxUI::Init() {
    const int texts[] = {1010010, 1010011, 1010012, 1010013};
    for (int i = 0; i < 4; ++i) Unit::UnitStringUI::Set(stringUI.get(), i, texts[i]);
    const Engine::Ref<TeamBuffDevelopBoxUI> self(this);
    for (std::size_t i = 0; i < uiConditionItems.size(); ++i) {
        if (!uiConditionItems[i]) continue;
        // The index is captured by value, so each item keeps its own position. It matches the
        // chain because SetCondition puts chain[i] into item i; a null slot is skipped without
        // shifting the later ones.
        uiConditionItems[i]->onClick = [self, i] {
            if (self) self->OnClickCondition(static_cast<int>(i));
        };
    }
}

void TeamBuffDevelopBoxUI::Apply(const Chain& chain) {
    lstInfo = chain;
    SetCondition(chain);
}

// Items past the end of the chain are hidden. With five items and a chain of three, items 0 to 2
// are shown and filled, while 3 and 4 are switched off.
void TeamBuffDevelopBoxUI::SetCondition(const Chain& chain) {
    // Only the items the template has are filled: a longer chain shows its first levels.
    for (std::size_t i = 0; i < uiConditionItems.size(); ++i) {
        ConditionItemUI* item = uiConditionItems[i].get();
        if (!item) continue;
        const bool used = i < chain.size();
        item->SetActive(used);
        if (used) item->Apply(chain[i]);
    }
}

void TeamBuffDevelopBoxUI::OnClickCondition(int index) {
    // The bound is the stored chain, not the number of widgets: with three levels, index 3 is
    // ignored.
    if (index >= 0 && index < static_cast<int>(lstInfo.size())) SetSelct(lstInfo[static_cast<std::size_t>(index)]);
}

// Redraws everything that depends on the selected level. The selection is stored before the row
// check, so passing null disarms both buttons even though the texts stay unchanged.
void TeamBuffDevelopBoxUI::SetSelct(TeamBuff::TeamBuffInfo* level) {
    selectInfo = level;
    const TeamBuffData* row = level ? level->buffData() : nullptr;
    if (!row) return;
    UIUtil::SetText(label_Desc.get(), Manage::Utility::GetString(row->descTID));
    UIUtil::SetText(label_RemainTime.get(), Manage::Utility::ToTimeString(level->GetUpgradeRemainTime()));
    UIUtil::SetText(label_Rating.get(), DevelopRatingString, row->TRating, row->PRating);
    const TeamBuff::BuffState state = level->state();
    // The buttons appear for Possible alone. A level in Progress therefore shows neither the
    // buttons nor the unable label, which is reserved for Complete and None.
    UIUtil::SetActive(buttonGroup.get(), state == TeamBuff::BuffState::Possible);
    Manage::Utility::SetMoneyIcon(sprite_DevelopCostType.get(), row->upgradeCostType, false);
    Manage::Utility::SetMoneyIcon(sprite_CompleteCostType.get(), row->completeCostType, false);
    // The money check chooses the wording and does not block the press. If the user can pay, the
    // label uses text 1010020, otherwise 1010019, with the same price in both.
    const bool payDevelop = Manage::Utility::CheckUserMoney(row->upgradeCostType, row->upgradeCostValue);
    UIUtil::SetText(label_Develop.get(), payDevelop ? DevelopPayString : DevelopShortString,
                    Manage::Utility::GetNumberString(row->upgradeCostValue));
    // This price is asked of the level rather than read from the row as the develop price is. The
    // one result feeds both the money check and the label, so the two agree.
    const int completePrice = level->GetCompleteCostValue();
    const bool payComplete = Manage::Utility::CheckUserMoney(row->completeCostType, completePrice);
    UIUtil::SetText(label_Complete.get(), payComplete ? CompletePayString : CompleteShortString,
                    Manage::Utility::GetNumberString(completePrice));
    const bool complete = state == TeamBuff::BuffState::Complete;
    const bool none = state == TeamBuff::BuffState::None;
    UIUtil::SetActive(label_Unable.get(), complete || none);
    if (complete) UIUtil::SetText(label_Unable.get(), CompleteUnableString);
    if (none) UIUtil::SetText(label_Unable.get(), NoneUnableString);
    // Marks are matched by pointer, not by id, so the selected level must be the very object that
    // the chain holds.
    for (const auto& item : uiConditionItems)
        if (item) item->SetSelect(item->info == level);
}

// Affordability and state are not checked here; whoever sets the callback receives any selected
// level.
void TeamBuffDevelopBoxUI::OnClickDevelop() {
    if (selectInfo && onClickDevelop) onClickDevelop(selectInfo);
}

void TeamBuffDevelopBoxUI::OnClickComplete() {
    if (selectInfo && onClickComplete) onClickComplete(selectInfo);
}

void TeamBuffDevelopBoxUI::Close() { SetActive(false); }

bool TeamBuffDevelopBoxUI::Shuts() {
    SetActive(false);
    return true;
}
