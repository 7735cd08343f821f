/*
 * Displays a skill message for the length of its animation. Enabling the object replays the clip,
 * and OnComplete, registered by name, ends the display and hands the item back through
 * onCompleteShow.
 */
#include "ui/match/MatchSkillLogItemUI.h"

#include "engine/animation/Animation.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(MatchSkillLogItemUI, "MatchSkillLogItemUI", UIBase) {
    f.Field("label_Skill", &MatchSkillLogItemUI::label_Skill);
}

namespace {
[[maybe_unused]] const bool skillLogItemMethods =
    (Engine::Methods<MatchSkillLogItemUI>::Register("OnComplete", &MatchSkillLogItemUI::OnComplete), true);
}  // namespace

void MatchSkillLogItemUI::OnEnable() {
    if (auto* display = gameObject()->GetComponent<Engine::Animation>()) {
        display->Stop();
        display->Play();
    }
}

void MatchSkillLogItemUI::Apply(std::string_view skillText) {
    if (!skillText.empty()) UIUtil::SetText(label_Skill.get(), skillText);
}

void MatchSkillLogItemUI::OnComplete() {
    SetActive(false);
    // The panel may take the object back into its pool from this call.
    if (onCompleteShow) {
        // Calling a copy keeps the function alive even if the panel replaces or clears
        // onCompleteShow during the call.
        auto callback = onCompleteShow;
        callback(this);
    }
}
