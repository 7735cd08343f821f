/*
 * Displays one level and routes a press on it according to the level's state. Apply keeps the
 * pointer and sets the marks, and OnCickBuff later reads the state from that same level. The
 * pointer is not owned, so the level must outlive its use here or be dropped with Clear.
 */
#include "ui/teambuff/TeamBuffItemUI.h"

#include "club/teambuff/TeamBuffInfo.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitBuffUI.h"

VESK_COMPONENT(TeamBuffItemUI, "TeamBuffItemUI", UIBase) {
    f.Field("activeGroup", &TeamBuffItemUI::activeGroup);
    f.Field("uiBuff", &TeamBuffItemUI::uiBuff);
    f.Field("possibleGroup", &TeamBuffItemUI::possibleGroup);
    f.Field("progressGroup", &TeamBuffItemUI::progressGroup);
    f.Field("selectGroup", &TeamBuffItemUI::selectGroup);
}

namespace {

using TeamBuff::BuffState;

[[maybe_unused]] const bool itemMethods = [] {
    Engine::Methods<TeamBuffItemUI>::Register("OnCickBuff", &TeamBuffItemUI::OnCickBuff);
    return true;
}();

}  // namespace

int TeamBuffItemUI::buffTID() const { return info ? info->buffTID() : 0; }

void TeamBuffItemUI::Apply(TeamBuff::TeamBuffInfo* level) {
    info = level;
    // A null level is treated as None, which hides the whole object and not merely its marks.
    const BuffState state = level ? level->state() : BuffState::None;
    const bool developed = state == BuffState::Progress || state == BuffState::Complete;
    gameObject()->SetActive(state != BuffState::None);
    // A level in Progress shows both the active group and the progress mark; a Complete one shows
    // the active group alone.
    UIUtil::SetActive(activeGroup.get(), developed);
    UIUtil::SetActive(possibleGroup.get(), state == BuffState::Possible);
    UIUtil::SetActive(progressGroup.get(), state == BuffState::Progress);
    SetSelect(false);
    // The buff view is filled only when its state calls for it, so a Possible level leaves the
    // earlier contents in place.
    if (developed && uiBuff) uiBuff->Apply(level);
}

void TeamBuffItemUI::SetSelect(bool value) { UIUtil::SetActive(selectGroup.get(), value); }

void TeamBuffItemUI::OnCickBuff() {
    if (!info || info->state() == BuffState::None) return;
    // The id is reported first for every visible state, then one callback is chosen by state. A
    // Possible level thus calls onClickBuff followed by onClickDevelopBuff.
    if (onClickBuff) onClickBuff(info->buffTID());
    switch (info->state()) {
        case BuffState::Complete:
            if (onClickCompleteBuff) onClickCompleteBuff(info);
            break;
        case BuffState::Progress:
            if (onClickProgressBuff) onClickProgressBuff(info);
            break;
        case BuffState::Possible:
            if (onClickDevelopBuff) onClickDevelopBuff(info);
            break;
        default: break;
    }
}
