/*
 * Shows the card itself with its skill icons, lock state and creation date, and offers the menu
 * that leads to the other pages. Init finds or creates the PlayerCard and writes the fixed
 * captions; Apply then fills in what depends on the card. The click methods are registered by name
 * and do no more than call the matching callback, so a menu entry without a callback does nothing.
 */
#include "ui/player/PlayerDetailMainGroupUI.h"

#include "base/scene/GameObjectUtil.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/roster/PlayerDetailInfo.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/UIUtil.h"
#include "ui/player/PlayerSkillItemUI.h"

// shown is left out because it is a run-time count that Init and Apply set.
VESK_TYPE(PlayerDetailMainGroupUI::SkillGroup, "PlayerDetailMainGroupUI.SkillGroup", void) {
    f.Field("label_Skill", &PlayerDetailMainGroupUI::SkillGroup::label_Skill);
    f.Field("skillUIs", &PlayerDetailMainGroupUI::SkillGroup::skillUIs);
}

VESK_COMPONENT(PlayerDetailMainGroupUI, "PlayerDetailMainGroupUI", UIBase) {
    f.Field("cardRoot", &PlayerDetailMainGroupUI::cardRoot);
    f.Field("skillGroup", &PlayerDetailMainGroupUI::skillGroup);
    f.Field("img_Lock", &PlayerDetailMainGroupUI::img_Lock);
    f.Field("label_Lock", &PlayerDetailMainGroupUI::label_Lock);
    f.Field("label_Year", &PlayerDetailMainGroupUI::label_Year);
    f.Field("label_Info", &PlayerDetailMainGroupUI::label_Info);
    f.Field("label_Enchant", &PlayerDetailMainGroupUI::label_Enchant);
    f.Field("label_Equip", &PlayerDetailMainGroupUI::label_Equip);
    f.Field("label_Property", &PlayerDetailMainGroupUI::label_Property);
    f.Field("label_CreateData", &PlayerDetailMainGroupUI::label_CreateData);
}

namespace {

constexpr int InfoString = 1050006;
constexpr int MainGroupEnchantString = 1050007;
constexpr int MainGroupEquipString = 1050008;
constexpr int MainGroupPropertyString = 1050009;
constexpr int SkillString = 1050003;
constexpr int LockedString = 1050010;
constexpr int UnlockedString = 1050004;
constexpr int CreateDateString = 1050005;

// Calling an empty std::function throws, so a callback that was not set is skipped here.
void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

// The bool exists to run the lambda during static initialisation. Nothing reads it, hence
// maybe_unused. The strings are separate from the C++ names, so renaming a method does not change
// the name it is registered under.
[[maybe_unused]] const bool mainGroupMethods = [] {
    using M = Engine::Methods<PlayerDetailMainGroupUI>;
    M::Register("OnClickInfo", &PlayerDetailMainGroupUI::OnClickInfo);
    M::Register("OnClickEquip", &PlayerDetailMainGroupUI::OnClickEquip);
    M::Register("OnClickEnchant", &PlayerDetailMainGroupUI::OnClickEnchant);
    M::Register("OnClickProperty", &PlayerDetailMainGroupUI::OnClickProperty);
    M::Register("OnClickLock", &PlayerDetailMainGroupUI::OnClickLock);
    return true;
}();

}  // namespace

void PlayerDetailMainGroupUI::Init() {
    if (cardRoot) {
        // A PlayerCard already under cardRoot is used first; one is created only when the search
        // finds none. It is made with an empty card, and Apply supplies the real one.
        playerCard = GameObjectUtil::FindChildInComponent<PlayerCard>(cardRoot->transform());
        if (!playerCard) playerCard = Card::Utility::CreatePlayerCard(cardRoot.get(), std::shared_ptr<PlayerBase>());
    }
    UIUtil::SetText(label_Info.get(), InfoString);
    UIUtil::SetText(label_Enchant.get(), MainGroupEnchantString);
    UIUtil::SetText(label_Equip.get(), MainGroupEquipString);
    UIUtil::SetText(label_Property.get(), MainGroupPropertyString);
    UIUtil::SetText(skillGroup.label_Skill.get(), SkillString);
    skillGroup.shown = 0;
}

void PlayerDetailMainGroupUI::Refresh(const PlayerDetail::PlayerInfo& info) { Apply(info.playerBase); }

void PlayerDetailMainGroupUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    // A null card leaves the previous card's view in place.
    if (!card) return;
    if (playerCard) playerCard->Apply(card);
    // All icons are hidden first, so a card with fewer skills than the one before leaves no old
    // icons showing.
    for (const auto& item : skillGroup.skillUIs) UIUtil::SetActive(item.get(), false);
    PlayerBase::SkillBase* skills = card->playerSkill();
    // A card without a skill object counts as having no skills, which also keeps the loop below
    // from using the null pointer.
    const int count = skills ? skills->skillCount() : 0;
    skillGroup.shown = 0;
    // The template fixes how many icons there are; skills beyond them are not shown.
    for (int i = 0; i < count && i < static_cast<int>(skillGroup.skillUIs.size()); ++i) {
        PlayerSkillItemUI* item = skillGroup.skillUIs[static_cast<size_t>(i)].get();
        const PlayerBase::SkillInfo* skill = skills->GetSkillInfoByIndex(i);
        // A skipped skill leaves its icon hidden and the others do not move up. With three skills
        // of which the second has no info, icons 0 and 2 show and shown ends at 2, so shown is a
        // count and not the index of the last icon.
        if (!item || !skill) continue;
        UIUtil::SetActive(item, true);
        item->Apply(*skill);
        ++skillGroup.shown;
    }
    UIUtil::SetText(label_Lock.get(), card->isLock ? LockedString : UnlockedString);
    // The format gives a four-digit year, then month and day with two digits each.
    UIUtil::SetText(label_CreateData.get(), CreateDateString, card->createData.ToString("yyyy.MM.dd"));
}

void PlayerDetailMainGroupUI::OnClickInfo() { Call(onClickInfo); }
void PlayerDetailMainGroupUI::OnClickEquip() { Call(onClickEquip); }
void PlayerDetailMainGroupUI::OnClickEnchant() { Call(onClickEnchant); }
void PlayerDetailMainGroupUI::OnClickProperty() { Call(onClickProperty); }
void PlayerDetailMainGroupUI::OnClickLock() { Call(onClickLock); }
