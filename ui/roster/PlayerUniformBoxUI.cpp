/*
 * Lets the player pick one of the team's owned uniforms for a roster and hands the chosen id to a
 * callback. Open stores that callback and calls Apply, which builds fresh info objects, marks on
 * them which rosters wear each uniform, and then fills one pooled row per object. A row click
 * comes back to the box, which records the choice, swaps the detail group and enables the equip
 * button. The equip click checks the expiry before it calls the callback. Rows and box share the
 * info objects through shared_ptr, so the marks and the choice refer to the same data.
 */
#include "ui/roster/PlayerUniformBoxUI.h"

#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/uniform/TeamUniformInfo.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "tables/Utility.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(PlayerUniformItemUI, "PlayerUniformItemUI", UIBase) {
    f.Field("texture_Uniform", &PlayerUniformItemUI::texture_Uniform);
    f.Field("label_State", &PlayerUniformItemUI::label_State);
    f.Field("sprite_Roster", &PlayerUniformItemUI::sprite_Roster);
    f.Field("selectGroup", &PlayerUniformItemUI::selectGroup);
}

VESK_COMPONENT(PlayerUniformBoxUI, "PlayerUniformBoxUI", UIBase) {
    f.Field("stringUI", &PlayerUniformBoxUI::stringUI);
    f.Field("uiEquipUniform", &PlayerUniformBoxUI::uiEquipUniform);
    f.Field("label_EquipUniformDesc", &PlayerUniformBoxUI::label_EquipUniformDesc);
    f.Field("openGroup", &PlayerUniformBoxUI::openGroup);
    f.Field("selectUniformGroup", &PlayerUniformBoxUI::selectUniformGroup);
    f.Field("uiSelectUniform", &PlayerUniformBoxUI::uiSelectUniform);
    f.Field("label_selectUniformDesc", &PlayerUniformBoxUI::label_selectUniformDesc);
    f.Field("go_Item", &PlayerUniformBoxUI::go_Item);
    f.Field("button_Equip", &PlayerUniformBoxUI::button_Equip);
}

namespace {

constexpr int UniformTitleString = 1101022;
constexpr int UniformListString = 1109510;
constexpr int EquippedString = 1101023;
constexpr int UnlimitedString = 1101024;
constexpr int ExpiredChoiceString = 1101028;
constexpr int ExpiredString = 1101072;
// Label state for an item shown on its own instead of as a list row; Apply sets it last, over
// states 0 to 2.
constexpr int SingleState = 4;

[[maybe_unused]] const bool uniformBoxMethods = [] {
    Engine::Methods<PlayerUniformItemUI>::Register("OnClickUniform", &PlayerUniformItemUI::OnClickUniform);
    Engine::Methods<PlayerUniformBoxUI>::Register("OnClickEquip", &PlayerUniformBoxUI::OnClickEquip);
    Engine::Methods<PlayerUniformBoxUI>::Register("Close", &PlayerUniformBoxUI::Close);
    return true;
}();

void SetState(const Engine::Ref<Vesk::UI::UILabel>& label, int state) {
    if (label) label->UpdateState(state, true);
}

// An unlimited uniform never counts as expired, and neither does one without a uniformBase, which
// has no timer to ask.
bool Expired(const TeamUniformInfo& info) { return !info.isUnlimited() && info.uniformBase && info.uniformBase->expireTimer.isExpire(); }

}  // namespace

// ---- one uniform ---------------------------------------------------------------------------

int PlayerUniformItemUI::uniformID() const { return info ? info->uniformID() : -1; }

// Sets isEquip before the shorter overload reads it. Calling the shorter one directly keeps
// whatever isEquip the item already had.
void PlayerUniformItemUI::Apply(const std::shared_ptr<TeamUniformInfo>& value, bool equip, bool isItem) {
    isEquip = equip;
    Apply(value, isItem);
}

void PlayerUniformItemUI::Apply(const std::shared_ptr<TeamUniformInfo>& value, bool isItem) {
    info = value;
    // Stops the ticking of the uniform shown before; it is turned on again below for a limited
    // uniform that is not equipped.
    isUpdate = false;
    if (!info) return;
    if (const UniformListData* row = info->uniformData()) UIUtil::SetRawImage(texture_Uniform.get(), UIUtil::UniformTextureFolder, row->icon);
    // Roster numbers start at 1: mark n stands for roster n + 1.
    for (size_t n = 0; n < sprite_Roster.size(); ++n)
        UIUtil::SetActive(sprite_Roster[n].get(), info->IsIncludeToRoster(static_cast<int>(n) + 1));
    // Being equipped wins over the time limit: an equipped uniform that can expire shows the
    // equipped text and no countdown.
    if (isEquip) {
        UIUtil::SetText(label_State.get(), EquippedString);
        SetState(label_State, 0);
    } else if (info->isUnlimited()) {
        UIUtil::SetText(label_State.get(), UnlimitedString);
        SetState(label_State, 1);
    } else {
        SetState(label_State, 2);
        // Has to be set before ShowRemainTime, which clears it for an expired uniform. In the
        // reverse order an expired item would go on rewriting its label every frame.
        isUpdate = true;
        ShowRemainTime();
    }
    SetSelect(false);
    // Changes the label's look alone; the text chosen above stays.
    if (!isItem) SetState(label_State, SingleState);
}

// Writes either the remaining time or the expired text. The first call that finds the timer
// expired also ends the updates, since the text no longer changes.
void PlayerUniformItemUI::ShowRemainTime() {
    if (!info || !info->uniformBase) return;
    const bool expired = info->uniformBase->expireTimer.isExpire();
    UIUtil::SetText(label_State.get(), expired ? Manage::Utility::GetString(ExpiredString)
                                               : Manage::Utility::ToExpireTimerString(info->uniformBase->expireTimer));
    if (expired) isUpdate = false;
}

void PlayerUniformItemUI::Update() {
    if (isUpdate) ShowRemainTime();
}

void PlayerUniformItemUI::SetSelect(bool selected) { UIUtil::SetActive(selectGroup.get(), selected); }

void PlayerUniformItemUI::OnClickUniform() {
    // Passes the shared info object, so the box can keep it as its choice even after the rows are
    // rebuilt.
    if (onClickUniform && info) onClickUniform(info);
}

// ---- box -----------------------------------------------------------------------------------

PlayerUniformBoxUI* PlayerUniformBoxUI::Open(const std::shared_ptr<Roster>& roster, std::function<void(int)> onClickEquip) {
    auto* box = MainUI::ActiveUI<PlayerUniformBoxUI>(eUIRootType::Overlay, UI::PlayerUniformBoxUI,
                                                     UIResc("PlayerManagement", "PlayerUniformBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[PlayerUniformBoxUI] the box PlayerManagement/PlayerUniformBoxUI could not be opened");
        return nullptr;
    }
    // Replaced at each opening, so the equip button answers to the latest opener. Apply then
    // resets the choice left from an earlier use.
    box->onClickEquip = std::move(onClickEquip);
    box->Apply(roster);
    return box;
}

void PlayerUniformBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<PlayerUniformBoxUI>(UI::PlayerUniformBoxUI)) box->SetActive(false);
}

void PlayerUniformBoxUI::Init() {
    UIBase::Init();
    lstInfo.clear();
    lstItem.clear();
    // The pool is made once and kept if Init runs again. Without the row template it stays null,
    // and Apply then fills the box without any rows.
    if (!goPool) {
        if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("PlayerManagement", "PlayerUniformItemUI"))) {
            goPool = Engine::Ref<GameObjectPool>(GameObjectPool::MakeComponent(gameObject(), templ, 10, 10));
        } else {
            Engine::Debug::LogError("[PlayerUniformBoxUI] the uniform row PlayerManagement/PlayerUniformItemUI is missing");
        }
    }
    Unit::UnitStringUI::Set(stringUI.get(), 0, UniformTitleString);
    Unit::UnitStringUI::Set(stringUI.get(), 1, UniformListString);
}

void PlayerUniformBoxUI::Clear() {
    // Drops the box's share of the info objects; rows and the current choice hold their own
    // shares.
    lstInfo.clear();
    UIBase::Clear();
}

bool PlayerUniformBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void PlayerUniformBoxUI::SetEquipButton(bool enabled) {
    if (button_Equip) UIUtil::SetButtonEnabled(button_Equip.get(), enabled);
}

// Rebuilds the whole box for one roster. The order matters: the info objects come first, then the
// roster marks, then the widgets that read those marks. A null roster leaves both equipUniformID
// and rosterNo at 0.
void PlayerUniformBoxUI::Apply(const std::shared_ptr<Roster>& roster) {
    equipUniformID = roster ? roster->uniformID() : 0;
    rosterNo = roster ? roster->rosterNo : 0;
    selectUniformInfo = nullptr;

    lstInfo.clear();
    // New objects on every call, so marks from an earlier Apply cannot linger after a roster has
    // changed its uniform.
    for (const auto& owned : TeamUniformManager::Inst().lstData)
        if (owned) lstInfo.push_back(std::make_shared<TeamUniformInfo>(owned));
    const auto entryOf = [this](int uniformID) -> std::shared_ptr<TeamUniformInfo> {
        for (const auto& entry : lstInfo)
            if (entry->uniformID() == uniformID) return entry;
        return nullptr;
    };
    // Marks each uniform with the rosters that wear it. If rosters 1 and 3 wear the same uniform,
    // its single entry gets both numbers, and the row lights marks 0 and 2.
    for (int no = 1; no <= Roster::maxRosterCount; ++no) {
        const auto worn = UserTeamManager::Inst().FindRoster(no);
        if (!worn) continue;
        if (const auto entry = entryOf(worn->uniformID())) entry->OnActiveRoster(no);
    }

    if (const auto current = entryOf(equipUniformID)) {
        if (uiEquipUniform) uiEquipUniform->Apply(current, false);
        if (const UniformListData* row = current->uniformData())
            UIUtil::SetText(label_EquipUniformDesc.get(), row->uniformDesc);
    }
    // Nothing is chosen yet, so openGroup is shown; the first valid row click swaps it for
    // selectUniformGroup.
    UIUtil::SetActive(openGroup.get(), true);
    UIUtil::SetActive(selectUniformGroup.get(), false);

    // Rows go back to the pool before the list is cleared, because lstItem is where the box keeps
    // track of them.
    for (const auto& item : lstItem)
        if (item && goPool) goPool->Delete(item->gameObject());
    lstItem.clear();
    const Engine::Ref<PlayerUniformBoxUI> self(this);
    for (const auto& entry : lstInfo) {
        Engine::GameObject* go = goPool ? goPool->AddChild(go_Item ? go_Item.get() : gameObject()) : nullptr;
        auto* item = go ? go->GetComponent<PlayerUniformItemUI>() : nullptr;
        if (!item) continue;
        item->onClickUniform = [self](const std::shared_ptr<TeamUniformInfo>& info) {
            if (self) self->OnClickUniform(info);
        };
        item->Init();
        // The equipped look follows the marks set above, for the roster the box was opened with; a
        // uniform worn just by another roster shows its time state.
        item->Apply(entry, entry->IsIncludeToRoster(rosterNo), true);
        lstItem.emplace_back(item);
    }
    SetEquipButton(false);
}

void PlayerUniformBoxUI::OnClickUniform(const std::shared_ptr<TeamUniformInfo>& value) {
    // Clicking the uniform already worn changes nothing, so an earlier choice stays selected and
    // the equip button keeps its state.
    if (!value || value->uniformID() == equipUniformID) return;
    selectUniformInfo = value;
    UIUtil::SetActive(openGroup.get(), false);
    UIUtil::SetActive(selectUniformGroup.get(), true);
    if (uiSelectUniform) uiSelectUniform->Apply(value, false, false);
    if (const UniformListData* row = value->uniformData()) UIUtil::SetText(label_selectUniformDesc.get(), row->uniformDesc);
    // Compares ids on every row, which clears the previous selection in the same pass.
    for (const auto& item : lstItem)
        if (item) item->SetSelect(item->uniformID() == value->uniformID());
    SetEquipButton(true);
}

void PlayerUniformBoxUI::OnClickEquip() {
    if (!selectUniformInfo) return;
    // Checked at the click because the timer may have run out since the uniform was chosen. The
    // choice is kept and the callback is not called.
    if (Expired(*selectUniformInfo)) {
        ToastUI::Active(ExpiredChoiceString);
        return;
    }
    int id = selectUniformInfo->uniformID();
    // The team's own uniform goes out as 0.
    const TeamListData* team = TeamListTBL::GetData(UserTeamManager::Inst().teamTID);
    // If the team's teamUniform is 7, choosing 7 sends 0 while choosing 9 sends 9. With no team
    // row the id goes out unchanged.
    if (team && team->teamUniform == id) id = 0;
    if (!onClickEquip) {
        Engine::Debug::LogError("[PlayerUniformBoxUI] onClickEquip is not set; the uniform is not equipped");
        return;
    }
    onClickEquip(id);
}
