/*
 * Lists the team's rosters and lets the player switch to one or copy one into the next free place.
 * The box's Apply builds a row for every possible roster number and gives it the state Active,
 * Copy or Locked, which decides what it shows and which clicks it accepts. Rows send nothing
 * themselves: they call the box's callbacks, and the box checks the request and passes it to the
 * functions in its links. Choosing a copy source goes through the box as well, so that it can
 * clear the choice in the other rows. Open sets the links before it builds the rows.
 */
#include "ui/roster/RosterChangeBoxUI.h"

#include "club/account/UserInfo.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamRating.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "tables/Utility.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/roster/PlayerTeamBuffUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(RosterChangeUI, "RosterChangeUI", UIBase) {
    f.Field("sprite_RosterImage", &RosterChangeUI::sprite_RosterImage);
    f.Field("goState", &RosterChangeUI::goState);
    f.Field("label_RosterRating", &RosterChangeUI::label_RosterRating);
    f.Field("label_PitcherRatingTitle", &RosterChangeUI::label_PitcherRatingTitle);
    f.Field("label_PitcherRating", &RosterChangeUI::label_PitcherRating);
    f.Field("label_BatterRatingTitle", &RosterChangeUI::label_BatterRatingTitle);
    f.Field("label_BatterRating", &RosterChangeUI::label_BatterRating);
    f.Field("label_UniformTitle", &RosterChangeUI::label_UniformTitle);
    f.Field("label_UniformLimite", &RosterChangeUI::label_UniformLimite);
    f.Field("txt_Uniform", &RosterChangeUI::txt_Uniform);
    f.Field("label_TeamBuffTitle", &RosterChangeUI::label_TeamBuffTitle);
    f.Field("teamBuffItems", &RosterChangeUI::teamBuffItems);
    f.Field("button_Roster", &RosterChangeUI::button_Roster);
    f.Field("selectGroup", &RosterChangeUI::selectGroup);
    f.Field("sprite_Button", &RosterChangeUI::sprite_Button);
    f.Field("label_Roster", &RosterChangeUI::label_Roster);
    f.Field("sprite_CopyButton", &RosterChangeUI::sprite_CopyButton);
    f.Field("btn_Copy", &RosterChangeUI::btn_Copy);
    f.Field("label_CopyRoster", &RosterChangeUI::label_CopyRoster);
    f.Field("label_CopyRosterA", &RosterChangeUI::label_CopyRosterA);
    f.Field("label_CopyRosterB", &RosterChangeUI::label_CopyRosterB);
    f.Field("label_CopyRosterOK", &RosterChangeUI::label_CopyRosterOK);
    f.Field("label_Lock", &RosterChangeUI::label_Lock);
}

VESK_COMPONENT(RosterChangeBoxUI, "RosterChangeBoxUI", UIBase) { f.Field("goRoot", &RosterChangeBoxUI::goRoot); }

namespace {

constexpr int RosterChangedString = 1100011;
constexpr int NotNextRosterString = 1100013;
constexpr int UnlimitedUniformString = 1101024;
constexpr int UniformExpiredString = 1101072;
// Image state for a locked row; the other rows use their own roster number as the image state.
constexpr int LockedImageState = 4;

[[maybe_unused]] const bool rosterChangeMethods = [] {
    Engine::Methods<RosterChangeUI>::Register("OnClickRoster", &RosterChangeUI::OnClickRoster);
    Engine::Methods<RosterChangeUI>::Register("OnCopyRoster", &RosterChangeUI::OnCopyRoster);
    Engine::Methods<RosterChangeUI>::Register("OnRosterSelectChangeValue", &RosterChangeUI::OnRosterSelectChangeValue);
    Engine::Methods<RosterChangeBoxUI>::Register("Close", &RosterChangeBoxUI::Close);
    return true;
}();

// Returns null past the end of the list, so the parallel lists of buttons, sprites and labels may
// differ in length. The helpers below accept that null.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void SetState(Vesk::UI::UISpriteAtlas* sprite, int state) {
    if (sprite) sprite->UpdateState(state, true);
}
void SetState(Vesk::UI::UILabel* label, int state) {
    if (label) label->UpdateState(state, true);
}
void Enable(Vesk::UI::UIButton* button, bool value) {
    if (button) UIUtil::SetButtonEnabled(button, value);
}

}  // namespace

// ---- row -----------------------------------------------------------------------------------

void RosterChangeUI::Init() {
    UIBase::Init();
    // Index 0 would mean roster 1 as the copy source; the Apply that follows replaces it with -1,
    // which means no choice.
    selectedRoster = 0;
    UIUtil::SetText(label_PitcherRatingTitle.get(), 1109501);
    UIUtil::SetText(label_BatterRatingTitle.get(), 1109502);
    UIUtil::SetText(label_UniformTitle.get(), 1109503);
    UIUtil::SetText(label_TeamBuffTitle.get(), 1109504);
    UIUtil::SetText(label_CopyRoster.get(), 1109505);
    UIUtil::SetText(label_CopyRosterA.get(), 1109506);
    UIUtil::SetText(label_CopyRosterB.get(), 1109507);
    UIUtil::SetText(label_CopyRosterOK.get(), 1109508);
    UIUtil::SetText(label_Lock.get(), 1109509);
    for (const auto& item : teamBuffItems)
        if (item) item->Init();
}

// Fills the row for one state and returns early for Locked and Copy, so the ratings, buffs and
// uniform are touched for an Active row alone. The roster is read just there too, and may be null
// in the other states.
void RosterChangeUI::Apply(int rosterNumber, int userRosterCount, const std::shared_ptr<Roster>& roster, int rowState) {
    rosterNo = rosterNumber;
    selectedRoster = -1;
    // Together with the reset of uniformBase this stops the countdown of whatever the row showed
    // before; a limited uniform turns it on again below.
    isUpdate = false;
    state = rowState;
    uniformBase = nullptr;
    // goState is indexed by the state value, so the one group at that index is shown and the rest
    // are hidden.
    for (size_t i = 0; i < goState.size(); ++i) UIUtil::SetActive(goState[i].get(), static_cast<int>(i) == state);
    if (state == Locked) {
        SetState(sprite_RosterImage.get(), LockedImageState);
        return;
    }
    SetState(sprite_RosterImage.get(), rosterNo);
    if (state == Copy) {
        // Each button stands for a source roster, and those beyond the owned count are disabled.
        // With 2 owned rosters, buttons 0 and 1 can be used, while button 2 and later ones get
        // look 2 and no selection mark.
        for (size_t i = 0; i < button_Roster.size(); ++i) {
            const int position = static_cast<int>(i) + 1;
            Enable(At(button_Roster, i), userRosterCount >= position);
            if (position > userRosterCount) {
                SetState(At(sprite_Button, i), 2);
                SetState(At(label_Roster, i), 2);
                if (i < selectGroup.size()) UIUtil::SetActive(selectGroup[i].get(), false);
            }
        }
        // Runs after the loop because SetSelectGroup skips buttons that are not interactable. The
        // usable ones go to look 0 and the disabled ones keep the look 2 set above.
        SetSelectGroup(-1);
        // Copying needs a source, so the button stays off until the box confirms a choice through
        // SetSelectRoster.
        Enable(btn_Copy.get(), false);
        if (sprite_CopyButton) UIUtil::SetSpritePatchImage(sprite_CopyButton.get(), SpriteAtlasType::Common_New, "C_BTN_003", false);
        SetState(label_CopyRosterOK.get(), 0);
        return;
    }
    if (!roster) return;
    UIUtil::SetText(label_RosterRating.get(), Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRoster(roster.get())));
    UIUtil::SetText(label_PitcherRating.get(),
                    Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRosterPitchers(roster.get())));
    UIUtil::SetText(label_BatterRating.get(),
                    Manage::Utility::GetMoneyText(Manage::Rating::TeamRating::GetRatingByRosterBatters(roster.get())));
    for (size_t i = 0; i < teamBuffItems.size(); ++i)
        if (teamBuffItems[i]) teamBuffItems[i]->Apply(roster->teamBuffs.GetTeamBuffByIndex(static_cast<int>(i)));
    // Kept in the row because Update reads its timer on later frames.
    uniformBase = TeamUniformManager::Inst().GetUniform(roster->uniformID());
    if (!uniformBase || !uniformBase->uniformData) return;
    UIUtil::SetRawImage(txt_Uniform.get(), UIUtil::UniformTextureFolder, uniformBase->uniformData->icon);
    if (uniformBase->isUnlimited) {
        UIUtil::SetText(label_UniformLimite.get(), UnlimitedUniformString);
    } else {
        // Set before ShowUniformTime, which clears it again when the uniform has already expired.
        isUpdate = true;
        ShowUniformTime();
    }
}

// Writes the remaining time or the expired text, and ends the per-frame updates once the timer has
// expired.
void RosterChangeUI::ShowUniformTime() {
    if (!uniformBase) return;
    const bool expired = uniformBase->expireTimer.isExpire();
    UIUtil::SetText(label_UniformLimite.get(), expired ? Manage::Utility::GetString(UniformExpiredString)
                                                       : Manage::Utility::ToExpireTimerString(uniformBase->expireTimer));
    if (expired) isUpdate = false;
}

void RosterChangeUI::Update() {
    if (isUpdate) ShowUniformTime();
}

void RosterChangeUI::OnClickRoster() {
    // Rows in the Copy and Locked states have no roster to switch to, so their clicks are dropped
    // here.
    if (state != Active) return;
    if (onChangeRoster) onChangeRoster(rosterNo);
}

// Handles a click on a source button of a Copy row; index counts from 0. The look is not changed
// here for a new choice: the box answers onSelectRoster by calling SetSelectRoster on every row.
void RosterChangeUI::OnRosterSelectChangeValue(int index) {
    if (state != Copy) return;
    // A second click on the chosen source takes the choice back. The other rows were cleared when
    // it was made, so the box need not be told.
    if (index == selectedRoster) {
        selectedRoster = -1;
        Enable(btn_Copy.get(), false);
        SetState(label_CopyRosterOK.get(), 0);
        SetSelectGroup(-1);
        return;
    }
    // Stored before the callback, because the box calls back into SetSelectRoster during it and
    // that method reads selectedRoster. The callback carries the row's number, not the source's.
    selectedRoster = index;
    if (onSelectRoster) onSelectRoster(rosterNo);
}

// Called by the box on all rows after a choice. The chosen row enables its copy button and marks
// the source; each other row forgets its own, so at most one row holds a choice.
void RosterChangeUI::SetSelectRoster(bool selected) {
    if (selected) {
        Enable(btn_Copy.get(), true);
        SetState(label_CopyRosterOK.get(), 1);
        SetSelectGroup(selectedRoster);
        return;
    }
    Enable(btn_Copy.get(), false);
    SetState(label_CopyRosterOK.get(), 0);
    selectedRoster = -1;
    SetSelectGroup(-1);
}

// Marks the button at index and unmarks the other usable ones; -1 matches no button and so clears
// them all. Disabled buttons are skipped to keep their look.
void RosterChangeUI::SetSelectGroup(int index) {
    for (size_t i = 0; i < button_Roster.size(); ++i) {
        Vesk::UI::UIButton* button = At(button_Roster, i);
        if (!button || !button->interactable()) continue;
        const bool chosen = static_cast<int>(i) == index;
        SetState(At(sprite_Button, i), chosen ? 1 : 0);
        SetState(At(label_Roster, i), chosen ? 1 : 0);
        if (i < selectGroup.size()) UIUtil::SetActive(selectGroup[i].get(), chosen);
    }
}

void RosterChangeUI::OnCopyRoster() {
    // With no choice the value is -1, which would otherwise go out as source roster 0.
    if (selectedRoster < 0) return;
    // A source button's index is its roster number less one.
    if (onCopyRoster) onCopyRoster(selectedRoster + 1, rosterNo);
}

// ---- box -----------------------------------------------------------------------------------

RosterChangeBoxUI* RosterChangeBoxUI::Open(const Links& links) {
    // Gives null when the box cannot be shown, so callers have to check the result.
    auto* box = MainUI::ActiveUI<RosterChangeBoxUI>(eUIRootType::Overlay, UI::RosterChangeBoxUI,
                                                    UIResc("PlayerManagement", "RosterChangeBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[RosterChangeBoxUI] the box PlayerManagement/RosterChangeBoxUI could not be opened");
        return nullptr;
    }
    // The links come first: SetLinks can also create the protocol, and the row callbacks installed
    // by Apply end in these links.
    box->SetLinks(links);
    box->Apply();
    return box;
}

void RosterChangeBoxUI::Init() {
    UIBase::Init();
    // Made once and kept if Init runs again. If the row template cannot be loaded the pool stays
    // null and Apply builds no rows.
    if (!goPool) {
        if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("PlayerManagement", "RosterChangeUI"))) {
            goPool = Engine::Ref<GameObjectPool>(GameObjectPool::MakeComponent(gameObject(), templ, 3, 3));
        }
    }
    // A box made for the shell gets its protocol with its links; one made with a maker has it now.
    if (protocolMaker) MakeProtocol();
    Apply();
}

bool RosterChangeBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void RosterChangeBoxUI::SetLinks(const Links& value) {
    // The send functions are replaced on every opening, while a protocolMaker that is already set
    // is kept.
    links = value;
    if (!protocolMaker) protocolMaker = links.protocolMaker;
    MakeProtocol();
}

void RosterChangeBoxUI::MakeProtocol() {
    // Made once per box: a second call keeps the pages it registered.
    if (protocol_) return;
    if (!protocolMaker) {
        Engine::Debug::LogError("RosterChangeBoxUI: no protocolMaker bound, its answer pages are not registered");
        return;
    }
    protocol_ = protocolMaker(*this);
}

// Rebuilds the list from the current team data, so it can be called again after a roster was added
// or changed. Choices made in the old rows are lost.
void RosterChangeBoxUI::Apply() {
    rosterNos_.clear();
    for (int no = 1; no <= Roster::maxRosterCount; ++no)
        if (UserTeamManager::Inst().FindRoster(no)) rosterNos_.push_back(no);
    for (const auto& row : lstRoster)
        if (row && goPool) goPool->Delete(row->gameObject());
    lstRoster.clear();
    // rosterNos_ is already up to date at this point, even when there is no pool to build rows
    // from.
    if (!goPool) return;
    // The number of places the team may use: the default count plus what team upgrades add. A
    // default of 2 with an upgrade total of 1 gives 3.
    const int unlocked = Roster::defRosterCount + TeamUpgradeManager::Inst().GetTypeTotalValue(TeamUpgradeType::RosterCount);
    const int owned = UserTeamManager::Inst().rosterCount();
    const Engine::Ref<RosterChangeBoxUI> self(this);
    for (int i = 0; i < Roster::maxRosterCount; ++i) {
        Engine::GameObject* go = goPool->AddChild(goRoot ? goRoot.get() : gameObject());
        RosterChangeUI* row = go ? go->GetComponent<RosterChangeUI>() : nullptr;
        if (!row) continue;
        // Init has to come before Apply, which overwrites the selectedRoster value that Init
        // leaves behind.
        row->Init();
        // Each callback tests the Ref before use, so a late click does nothing once it no longer
        // points to a box.
        row->onChangeRoster = [self](int no) {
            if (self) self->OnChangeRoster(no);
        };
        row->onCopyRoster = [self](int source, int dest) {
            if (self) self->OnCopyRoster(source, dest);
        };
        row->onSelectRoster = [self](int no) {
            if (self) self->OnSelectRoster(no);
        };
        const int number = i + 1;
        std::shared_ptr<Roster> roster;
        int state = RosterChangeUI::Locked;
        // Owned places come first, then unlocked ones, then locked ones. With 2 owned and 3
        // unlocked, numbers 1 and 2 are Active, 3 is Copy and any higher number is Locked.
        if (i < owned) {
            roster = UserTeamManager::Inst().FindRoster(number);
            state = RosterChangeUI::Active;
        } else if (i < unlocked) {
            state = RosterChangeUI::Copy;
        }
        row->Apply(number, owned, roster, state);
        lstRoster.emplace_back(row);
    }
}

void RosterChangeBoxUI::OnChangeRoster(int rosterNo) {
    // Choosing the roster already in use needs no request: the message is shown and the box closes
    // at once.
    if (rosterNo == UserInfo::selectRosterNo()) {
        ToastUI::Active(RosterChangedString);
        SetActive(false);
        return;
    }
    if (!links.sendChange) {
        Engine::Debug::LogError("[RosterChangeBoxUI] sendChange is not set; the roster is not changed");
        return;
    }
    // The box stays open here; closing or refreshing it is not part of this method.
    links.sendChange(rosterNo);
}

// sourceNo and destNo are roster numbers counted from 1. With 2 rosters owned, 3 is the one
// destination accepted; a Copy row for number 4 gets the message instead.
void RosterChangeBoxUI::OnCopyRoster(int sourceNo, int destNo) {
    // Only the next roster to be made can be filled.
    if (UserTeamManager::Inst().rosterCount() + 1 != destNo) {
        ToastUI::Active(NotNextRosterString);
        return;
    }
    if (!links.sendCopy) {
        Engine::Debug::LogError("[RosterChangeBoxUI] sendCopy is not set; the roster is not copied");
        return;
    }
    links.sendCopy(sourceNo, destNo);
}

// rosterNo names the row whose source button was clicked. Every row is told, which confirms that
// one and clears the rest.
void RosterChangeBoxUI::OnSelectRoster(int rosterNo) {
    for (const auto& row : lstRoster)
        if (row) row->SetSelectRoster(row->rosterNo == rosterNo);
}
