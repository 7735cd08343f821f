/*
 * Summarises one chain of levels as a single widget and watches the development running in it.
 * Apply scans the chain once to derive the group state, the visible marks and the level to watch.
 * Update polls that level and calls onRefresh when its time is up, leaving the owner to apply
 * fresh data. A click depends on the same state: a finished development is reported by itself, and
 * other clicks on an open group pass on the group's position and terms.
 */
#include "ui/teambuff/TeamBuffGroupUI.h"

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "club/teambuff/TeamBuffInfo.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitStringUI.h"

#include <string>

VESK_COMPONENT(TeamBuffGroupUI, "TeamBuffGroupUI", UIBase) {
    f.Field("stringUI", &TeamBuffGroupUI::stringUI);
    f.Field("label_Name", &TeamBuffGroupUI::label_Name);
    f.Field("sprite_BG", &TeamBuffGroupUI::sprite_BG);
    f.Field("inactiveGroup", &TeamBuffGroupUI::inactiveGroup);
    f.Field("progressGroup", &TeamBuffGroupUI::progressGroup);
    f.Field("completeGroup", &TeamBuffGroupUI::completeGroup);
    f.Field("selectGroup", &TeamBuffGroupUI::selectGroup);
    f.Field("sprite_Raycast", &TeamBuffGroupUI::sprite_Raycast);
    f.Field("greyEffects", &TeamBuffGroupUI::greyEffects);
    f.Field("groupType", &TeamBuffGroupUI::groupType);
}

namespace {

using TeamBuff::BuffState;
using TeamBuff::GroupType;

constexpr int PitcherString = 1010007;
constexpr int BatterString = 1010008;

[[maybe_unused]] const bool groupMethods = [] {
    Engine::Methods<TeamBuffGroupUI>::Register("OnClickGroup", &TeamBuffGroupUI::OnClickGroup);
    return true;
}();

}  // namespace

void TeamBuffGroupUI::Init() {
    Unit::UnitStringUI::Set(stringUI.get(), 0, 1010009);
    Unit::UnitStringUI::Set(stringUI.get(), 1, 1010029);
}

// Clearing the terms also makes clicks do nothing and the id getters return 0. The visible marks
// are left as they are until the next Apply.
void TeamBuffGroupUI::Empty() {
    sInfo.reset();
    lstInfo.clear();
    progressInfo = nullptr;
    isUpdate = false;
    state = TeamBuff::GroupState::None;
}

void TeamBuffGroupUI::Apply(const TeamBuff::TermsInfo& terms, const Chain& chain, bool open) {
    sInfo = terms;
    lstInfo = chain;
    isOpen = open;
    UIUtil::SetSpritePatchImage(sprite_BG.get(), SpriteAtlasType::TeamBuff,
                                TeamBuff::Utility::GetTeamBuffBGName(terms.teamGroupTID, terms.cardKind), false);
    switch (groupType) {
        // A year group displays its group id as the name, so id 2019 reads 2019; batters and
        // pitchers use fixed texts instead.
        case GroupType::Year: UIUtil::SetText(label_Name.get(), "{0}", terms.groupID); break;
        case GroupType::Batter: UIUtil::SetText(label_Name.get(), BatterString); break;
        case GroupType::Pitcher: UIUtil::SetText(label_Name.get(), PitcherString); break;
        default: UIUtil::SetText(label_Name.get(), std::string_view()); break;
    }
    bool complete = false;
    bool running = false;
    bool finished = false;
    progressInfo = nullptr;
    isUpdate = false;
    for (TeamBuff::TeamBuffInfo* level : lstInfo) {
        if (!level) continue;
        if (level->state() == BuffState::Complete) complete = true;
        if (level->state() != BuffState::Progress) continue;
        progressInfo = level;
        // A level whose time is up still has the state Progress, so expiry is what separates
        // running from finished. Only a running level needs watching by Update.
        running = !level->isExpire();
        finished = level->isExpire();
        isUpdate = running;
    }
    // Development outranks completion. For a chain of one Complete and one running level, the
    // state is Progress, the inactive mark is hidden because something is complete, and the
    // progress mark is shown.
    state = running || finished ? TeamBuff::GroupState::Progress
                                : (complete ? TeamBuff::GroupState::Active : TeamBuff::GroupState::None);
    UIUtil::SetActive(inactiveGroup.get(), !complete);
    UIUtil::SetActive(progressGroup.get(), running);
    // This mark means a development is finished and waiting to be taken; it does not follow the
    // Complete state of a level.
    UIUtil::SetActive(completeGroup.get(), finished);
    for (const auto& effect : greyEffects)
        if (effect) effect->SetEnabled(!open);
    // Each Apply resets selection and raycasting, so a caller that wants other values must set
    // them afterwards.
    SetSelect(false);
    SetRaycase(true);
}

void TeamBuffGroupUI::SetSelect(bool value) { UIUtil::SetActive(selectGroup.get(), value); }

void TeamBuffGroupUI::SetRaycase(bool value) {
    if (sprite_Raycast) sprite_Raycast->SetRaycastTarget(value);
}

TeamBuff::TeamBuffInfo* TeamBuffGroupUI::FinishedLevel() const {
    for (TeamBuff::TeamBuffInfo* level : lstInfo)
        if (level && level->state() == BuffState::Progress && level->isExpire()) return level;
    return nullptr;
}

void TeamBuffGroupUI::Update() {
    if (!isUpdate || !progressInfo) return;
    if (!progressInfo->isExpire()) return;
    // The watch is cleared before the callback so that it fires once per development. Clearing it
    // afterwards would wipe out a new watch if the callback applies this group again.
    isUpdate = false;
    progressInfo = nullptr;
    if (onRefresh) onRefresh();
}

void TeamBuffGroupUI::OnClickGroup() {
    if (!isOpen || !sInfo) return;
    if (state == TeamBuff::GroupState::Progress) {
        // The chain is searched again because Update has already dropped progressInfo by the time
        // a development expires on screen. A development still running falls through to the
        // ordinary click.
        if (TeamBuff::TeamBuffInfo* finished = FinishedLevel()) {
            if (onClickFinishDevelop) onClickFinishDevelop(finished);
            return;
        }
    }
    if (onClickGroup) {
        // The close callback is a fallback, used just when no group callback is set.
        onClickGroup(transform()->position(), *sInfo);
    } else if (onClickClose) {
        onClickClose();
    }
}
