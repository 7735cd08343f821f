/*
 * Shows one lineup card with its team buffs, uniform bonus and added rating, and offers actions on
 * it. Open activates the box and hands the roster and card to Apply, which fills the card, the
 * PlayerInfoTeamBuffUI slots, the UniformUI part and the rating. Only the card is kept, in player;
 * the roster is read during Apply, so later roster changes show after another Apply. The action
 * buttons go through Invoke, which passes player to the callback the owner has set.
 */
#include "ui/roster/PlayerInfoBoxUI.h"

#include "base/SpriteAtlasType.h"
#include "base/text/StringUtil.h"
#include "club/card/PlayerBase.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamRating.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "tables/Utility.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/cards/PlayerDualCard.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitBuffUI.h"
#include "ui/units/UnitStringUI.h"

// isOpen is not registered because SetSlots works it out from the roster each time.
VESK_TYPE(PlayerInfoTeamBuffUI::SlotItemUI, "PlayerInfoTeamBuffUI.SlotItemUI", void) {
    f.Field("lockGroup", &PlayerInfoTeamBuffUI::SlotItemUI::lockGroup);
    f.Field("openGroup", &PlayerInfoTeamBuffUI::SlotItemUI::openGroup);
    f.Field("buffGroup", &PlayerInfoTeamBuffUI::SlotItemUI::buffGroup);
    f.Field("uiBuff", &PlayerInfoTeamBuffUI::SlotItemUI::uiBuff);
    f.Field("label_Stat", &PlayerInfoTeamBuffUI::SlotItemUI::label_Stat);
}

VESK_COMPONENT(PlayerInfoTeamBuffUI, "PlayerInfoTeamBuffUI", UIBase) {
    f.Field("label_Desc", &PlayerInfoTeamBuffUI::label_Desc);
    f.Field("items", &PlayerInfoTeamBuffUI::items);
}

VESK_TYPE(PlayerInfoBoxUI::UniformUI, "PlayerInfoBoxUI.UniformUI", void) {
    f.Field("label_Desc", &PlayerInfoBoxUI::UniformUI::label_Desc);
    f.Field("openGroup", &PlayerInfoBoxUI::UniformUI::openGroup);
    f.Field("uniformGroup", &PlayerInfoBoxUI::UniformUI::uniformGroup);
    f.Field("texture_Uniform", &PlayerInfoBoxUI::UniformUI::texture_Uniform);
    f.Field("label_Stat", &PlayerInfoBoxUI::UniformUI::label_Stat);
}

VESK_COMPONENT(PlayerInfoBoxUI, "PlayerInfoBoxUI", UIBase) {
    f.Field("stringUI", &PlayerInfoBoxUI::stringUI);
    f.Field("sprite_BG", &PlayerInfoBoxUI::sprite_BG);
    f.Field("go_Card", &PlayerInfoBoxUI::go_Card);
    f.Field("uiTeamBuff", &PlayerInfoBoxUI::uiTeamBuff);
    f.Field("uiUniform", &PlayerInfoBoxUI::uiUniform);
    f.Field("button_Lineup", &PlayerInfoBoxUI::button_Lineup);
    f.Field("arrayTeamBgFx", &PlayerInfoBoxUI::arrayTeamBgFx);
}

namespace {

constexpr int InfoBoxDepth = 930;
constexpr int InfoNoBuffString = 1101034;
constexpr int NoUniformString = 1101063;
// Indexed by the caption's position in stringUI. Apply replaces entry 1 with BatterCaption for a
// card that is not a pitcher.
constexpr int Captions[] = {1101036, 1101037, 1101038, 1101039};
constexpr int BatterCaption = 1101061;

[[maybe_unused]] const bool infoBoxMethods = [] {
    Engine::Methods<PlayerInfoBoxUI>::Register("OnClickTurnCard", &PlayerInfoBoxUI::OnClickTurnCard);
    Engine::Methods<PlayerInfoBoxUI>::Register("OnClickDetail", &PlayerInfoBoxUI::OnClickDetail);
    Engine::Methods<PlayerInfoBoxUI>::Register("OnClickChangePosition", &PlayerInfoBoxUI::OnClickChangePosition);
    Engine::Methods<PlayerInfoBoxUI>::Register("OnClickChangeLineup", &PlayerInfoBoxUI::OnClickChangeLineup);
    Engine::Methods<PlayerInfoBoxUI>::Register("OnClickChangePlayer", &PlayerInfoBoxUI::OnClickChangePlayer);
    Engine::Methods<PlayerInfoBoxUI>::Register("Close", &PlayerInfoBoxUI::Close);
    return true;
}();

// All four pitching positions count, the general P as well as SP, RP and CP.
bool IsPitcherPosition(PlayerPosition pos) {
    return pos == PlayerPosition::P || pos == PlayerPosition::SP || pos == PlayerPosition::RP ||
           pos == PlayerPosition::CP;
}

// Gives the stat's name followed by its value, such as " +3" for a statValue of 3. The plus sign
// is fixed text.
std::string StatLine(const AddStatData& stat) {
    return Manage::Utility::GetPlayerStatName(stat.statType) + Text::Format(" +{0}", stat.statValue);
}

}  // namespace

// --- team buffs ---

void PlayerInfoTeamBuffUI::Init() { UIUtil::SetText(label_Desc.get(), InfoNoBuffString); }

// SetSlots comes first because SetBuffs reads the isOpen flags it sets.
void PlayerInfoTeamBuffUI::Apply(const Roster* roster, const PlayerBase* card) {
    SetSlots(roster);
    SetBuffs(card);
}

// Walks the template's items, not the roster's slots, so an item for which the roster has no slot,
// or every item when the roster is null, is shown locked.
void PlayerInfoTeamBuffUI::SetSlots(const Roster* roster) {
    for (size_t i = 0; i < items.size(); ++i) {
        SlotItemUI& item = items[i];
        const Roster::TeamBuffSlotInfo* slot =
            roster ? roster->teamBuffs.GetTeamBuffByIndex(static_cast<int>(i)) : nullptr;
        item.isOpen = slot && slot->isOpen;
        UIUtil::SetActive(item.lockGroup.get(), !item.isOpen);
        UIUtil::SetActive(item.openGroup.get(), item.isOpen);
    }
}

void PlayerInfoTeamBuffUI::SetBuffs(const PlayerBase* card) {
    // Gives a null card an empty list to refer to, and lives as long as the reference below.
    const std::vector<int> none;
    const std::vector<int>& buffs = card ? card->teamBuff.lstTeamBuff : none;
    UIUtil::SetActive(label_Desc.get(), buffs.empty());
    for (size_t i = 0; i < items.size(); ++i) {
        SlotItemUI& item = items[i];
        // Buffs are matched to slots by position, and 0 stands for none. With two buffs and three
        // items, the third gets 0.
        const int buffTID = i < buffs.size() ? buffs[i] : 0;
        // A closed slot keeps its lock whatever the card carries.
        UIUtil::SetActive(item.openGroup.get(), buffTID < 1 && item.isOpen);
        // With SetSlots this leaves one group showing per slot: the lock when closed, openGroup
        // when open without a buff, buffGroup when open with one.
        UIUtil::SetActive(item.buffGroup.get(), buffTID > 0 && item.isOpen);
        if (buffTID < 1) continue;
        const TeamBuffData* row = TeamBuffTBL::GetData(buffTID);
        if (!row) continue;
        if (item.uiBuff) item.uiBuff->Apply(row);
        UIUtil::SetText(item.label_Stat.get(), GetStatText(buffTID));
    }
}

// Builds one line per effect, each ending in a newline, the last included. An unknown buff gives
// an empty string.
std::string PlayerInfoTeamBuffUI::GetStatText(int buffTID) {
    const TeamBuffData* row = TeamBuffTBL::GetData(buffTID);
    if (!row) return {};
    std::string text;
    for (const TeamBuffEffectData& effect : row->effectData) {
        // A statType of -1 marks an effect without a stat, which has no name to print.
        if (static_cast<int>(effect.addStat.statType) == -1) continue;
        text += StatLine(effect.addStat) + "\n";
    }
    return text;
}

// --- uniform ---

void PlayerInfoBoxUI::UniformUI::Apply(const Roster* roster, const PlayerBase* card) {
    const UniformListData* row = roster ? roster->uniData : nullptr;
    if (!row) return;
    // The uniform counts only if it applies to this card and carries a stat; a negative statType
    // means it has none. Otherwise openGroup is shown in place of the uniform.
    const bool counts = TeamUniform::Utility::IsEnableAtPlayer(row, card) && static_cast<int>(row->addStat.statType) >= 0;
    UIUtil::SetActive(uniformGroup.get(), counts);
    UIUtil::SetActive(openGroup.get(), !counts);
    if (!counts) return;
    UIUtil::SetRawImage(texture_Uniform.get(), UIUtil::UniformTextureFolder, row->icon);
    UIUtil::SetText(label_Stat.get(), StatLine(row->addStat));
}

// --- box ---

PlayerInfoBoxUI* PlayerInfoBoxUI::Open(const std::shared_ptr<Roster>& roster, const std::shared_ptr<PlayerBase>& card) {
    auto* box = MainUI::ActiveUI<PlayerInfoBoxUI>(eUIRootType::Overlay, UI::PlayerInfoBoxUI,
                                                  UIResc("PlayerManagement", "PlayerInfoBoxUI"), InfoBoxDepth, true, false);
    if (box) box->Apply(roster, card);
    return box;
}

// Does nothing when there is no box to find, and does not create one.
void PlayerInfoBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<PlayerInfoBoxUI>(UI::PlayerInfoBoxUI)) box->Close();
}

void PlayerInfoBoxUI::Init() {
    if (uiTeamBuff) uiTeamBuff->Init();
    UIUtil::SetText(uiUniform.label_Desc.get(), NoUniformString);
    // The prefab is fetched only while uiCard is empty, so a repeated Init does not add a second
    // card.
    if (!uiCard && go_Card) uiCard = UIUtil::GetPrefab<PlayerDualCard>(go_Card.get(), UIResc("PlayerCard", "PlayerDualCard"), true);
}

void PlayerInfoBoxUI::Apply(const std::shared_ptr<Roster>& roster, const std::shared_ptr<PlayerBase>& card) {
    player = card;
    // A null card counts as not a pitcher, so it gets the batter caption.
    const bool pitcher = card && IsPitcherPosition(card->mainPosition());
    for (int i = 0; i < static_cast<int>(std::size(Captions)); ++i) {
        // Position 1 reads 1101037 for a pitcher and 1101061 otherwise; positions 0, 2 and 3 are
        // the same for both.
        Unit::UnitStringUI::Set(stringUI.get(), i, i == 1 && !pitcher ? BatterCaption : Captions[i]);
    }
    if (card) SetBackground(*card);
    if (uiCard) uiCard->Apply(card);
    if (uiTeamBuff) uiTeamBuff->Apply(roster.get(), card.get());
    uiUniform.Apply(roster.get(), card.get());
    const bool bench = card && card->lineupPosition() == static_cast<int>(PlayerPosition::BENCH);
    // Offered only for a card that is neither a pitcher nor on the bench. The pitcher test uses
    // the main position, the bench test the current lineup position.
    UIUtil::SetActive(button_Lineup.get(), card && !pitcher && !bench);
    SetAddRating(roster.get(), card.get());
}

void PlayerInfoBoxUI::SetBackground(const PlayerBase& card) {
    const TeamListData* row = TeamListTBL::GetDataByTeamGroupTID(card.teamGroupTID());
    if (!row) return;
    for (size_t i = 0; i < arrayTeamBgFx.size(); ++i) {
        // Effects are stored from index 0 while team groups count from 1: group 3 turns on index 2
        // and turns the others off. A group beyond the array leaves them all off.
        UIUtil::SetActive(arrayTeamBgFx[i].get(), card.teamGroupTID() == static_cast<int>(i) + 1);
    }
    UIUtil::SetSpritePatchImage(sprite_BG.get(), SpriteAtlasType::PlayerManage, row->teamBG, false);
}

// Whether the rating is shown and how large it is are decided separately. It is shown only if the
// roster has a uniform and, besides that, either a team buff is equipped or the uniform and the
// current badge form a set. The value is worked out even when it stays hidden, and is 0 without a
// roster or card.
void PlayerInfoBoxUI::SetAddRating(const Roster* roster, const PlayerBase* card) {
    if (!uiCard) return;
    const int badge = UserTeamManager::Inst().badgeID();
    bool shown = false;
    if (roster && card && roster->uniData) shown = roster->isEquipTeamBuff() || roster->uniData->IsUniformBadgeSet(badge);
    const int value = roster && card ? Manage::Rating::TeamRating::GetAddRating(badge, roster, card) : 0;
    uiCard->SetAddRating(shown, value, addRatingString);
}

void PlayerInfoBoxUI::OnClickTurnCard() {
    if (uiCard) uiCard->OnSwitchCard();
}

// Shared by the four action buttons. Without a card the click is ignored silently; without a
// callback it is logged under the given name, so that an owner that forgot to set one can be
// traced. The box stays open after the action.
void PlayerInfoBoxUI::Invoke(const CardAction& action, const char* name) {
    if (!player) return;
    if (!action) {
        Engine::Debug::LogError(Text::Format("[PlayerInfoBoxUI] {0} is not set", name));
        return;
    }
    action(player);
}

void PlayerInfoBoxUI::OnClickDetail() { Invoke(onClickDetail, "onClickDetail"); }

void PlayerInfoBoxUI::OnClickChangePosition() { Invoke(onClickChangePosition, "onClickChangePosition"); }

void PlayerInfoBoxUI::OnClickChangeLineup() { Invoke(onClickChangeLineup, "onClickChangeLineup"); }

void PlayerInfoBoxUI::OnClickChangePlayer() { Invoke(onClickChangePlayer, "onClickChangePlayer"); }

// Keeps player, so the card is still held while the box is hidden; Clear is what releases it.
void PlayerInfoBoxUI::Close() { SetActive(false); }

// Drops the box's share of the card. Until the next Apply the action buttons then do nothing, as
// Invoke stops at an empty player.
void PlayerInfoBoxUI::Clear() { player.reset(); }

// Closes at once and reports true; unlike a button action, it calls no callback.
bool PlayerInfoBoxUI::Shuts() {
    Close();
    return true;
}
