/*
 * Shows one skill-up effect at a time and reports back when it is finished. Open either finishes
 * an effect that has no skill row at once or activates the box and passes it to Apply, which keeps
 * it in info, fills the widgets and starts the clock. The close button and Shuts both go through
 * OnClose, which lets Close run only once the clock is over. Close then hides the box and calls
 * the effect's finish callback.
 */
#include "ui/player/SkillUpFxBoxUI.h"

#include "base/SpriteAtlasType.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/progression/SkillListTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <utility>

VESK_COMPONENT(SkillUpFxBoxUI, "SkillUpFxBoxUI", UIBase) {
    f.Field("spriteAtlas_SkillBG", &SkillUpFxBoxUI::spriteAtlas_SkillBG);
    f.Field("spriteAtlas_SkillIcon", &SkillUpFxBoxUI::spriteAtlas_SkillIcon);
    f.Field("texture_NewSkill", &SkillUpFxBoxUI::texture_NewSkill);
    f.Field("texture_UpgradeSkill", &SkillUpFxBoxUI::texture_UpgradeSkill);
    f.Field("label_SkillName", &SkillUpFxBoxUI::label_SkillName);
    f.Field("label_SkillDesc", &SkillUpFxBoxUI::label_SkillDesc);
    f.Field("label_SkillOpen", &SkillUpFxBoxUI::label_SkillOpen);
}

namespace {

constexpr int NameString = 1050104;
constexpr int NewString = 1050507;
constexpr int RaisedString = 1050508;
constexpr int SkillUpFxDepth = 920;

[[maybe_unused]] const bool skillUpMethods = [] {
    Engine::Methods<SkillUpFxBoxUI>::Register("OnClose", &SkillUpFxBoxUI::OnClose);
    return true;
}();

}  // namespace

bool SkillUpFxBoxUI::Open(SkillUpEffect effect) {
    // An enchant that raised no skill still queues one, with skill 0: showing the box would
    // replay the last skill shown.
    if (effect.skillID <= 0 || !SkillListTBL::GetData(effect.skillID, effect.skillLevel)) {
        if (effect.finish) effect.finish();
        return true;
    }
    auto* box = MainUI::ActiveUI<SkillUpFxBoxUI>(eUIRootType::Overlay, UI::SkillUpFxBoxUI,
                                                 UIResc("PlayerDetailUI", "SkillUpFxBoxUI"), SkillUpFxDepth, true, false);
    // The finish callback has not run when this returns false, so the effect does not count as
    // done.
    if (!box) return false;
    box->Apply(std::move(effect));
    return true;
}

// The closing time is measured once here; each Apply restarts the clock against it.
void SkillUpFxBoxUI::Init() { clock.closeTime = EffectClock::LongestClip(gameObject()); }

void SkillUpFxBoxUI::Apply(SkillUpEffect effect) {
    info = std::move(effect);
    // Looked up again because Apply is public and can be reached without the check in Open.
    if (const SkillData* row = SkillListTBL::GetData(info.skillID, info.skillLevel)) {
        UIUtil::SetSpritePatchImage(spriteAtlas_SkillBG.get(), SpriteAtlasType::PlayerSkill, row->skillBG, false);
        UIUtil::SetSpritePatchImage(spriteAtlas_SkillIcon.get(), SpriteAtlasType::PlayerSkill, row->skillIcon, false);
        // Exactly one of the two banners is on, whichever the previous effect left showing.
        UIUtil::SetActive(texture_NewSkill.get(), info.isNew);
        UIUtil::SetActive(texture_UpgradeSkill.get(), !info.isNew);
        UIUtil::SetText(label_SkillName.get(), NameString, Manage::Utility::GetString(row->skillNameStringID),
                        row->skillLevel);
        UIUtil::SetText(label_SkillDesc.get(), Manage::Utility::GetString(row->skillDescStringID));
        UIUtil::SetText(label_SkillOpen.get(), info.isNew ? NewString : RaisedString);
    }
    clock.Start();
}

// A click before the clock is over is dropped, not remembered, so the user has to click again.
void SkillUpFxBoxUI::OnClose() {
    if (clock.IsOver()) Close();
}

bool SkillUpFxBoxUI::Shuts() {
    OnClose();
    return true;
}

// Has no clock check of its own; callers that must wait go through OnClose.
void SkillUpFxBoxUI::Close() {
    // Taken out first: finishing starts the next effect, which may open this box again.
    const std::function<void()> finish = std::exchange(info.finish, nullptr);
    // Hidden before finish runs: if finish opens this box again, hiding afterwards would take the
    // new effect off the screen.
    SetActive(false);
    if (finish) finish();
}
