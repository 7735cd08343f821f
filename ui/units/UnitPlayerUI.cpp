/*
 * Fills a player card's face from a card object or a card id. Apply reads the card once and passes
 * each value to a small setter, and these setters can also be called alone to change one part.
 * Card kind and team come from the card's table row, while name, level, rating and lineup data
 * come from the card itself. The by-id versions build a temporary card and reuse the same path.
 */
#include "ui/units/UnitPlayerUI.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "club/roster/LineupSlotUtility.h"
#include "engine/asset/Texture.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/TeamListTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <string>

VESK_COMPONENT(Unit::UnitPlayerUI, "Unit.UnitPlayerUI", UIBase) {
    f.Field("playerYear", &Unit::UnitPlayerUI::playerYear);
    f.Field("playerName", &Unit::UnitPlayerUI::playerName);
    f.Field("cardData", &Unit::UnitPlayerUI::cardData);
    f.Field("kindData", &Unit::UnitPlayerUI::kindData);
    f.Field("team", &Unit::UnitPlayerUI::team);
    f.Field("playerPos", &Unit::UnitPlayerUI::playerPos);
}

namespace Unit {

namespace {

// Text id for the level label, filled with the level already turned into text.
constexpr int LevelString = 1030201;

// Background, frame and emblem all go through here, so the atlas and the sprite name are chosen
// from the same card kind.
void SetKindSprite(Vesk::UI::UISpriteAtlas* widget, int cardKind, const std::string& sprite) {
    UIUtil::SetSpritePatchImage(widget, Card::Utility::GetCardKindAtlasType(cardKind), sprite, false);
}

// -1 outside every lineup. The card's own slot index counts a pitcher's slots from the first
// starter, which would put a pitcher outside every lineup at -15.
int SlotIndexOf(const PlayerBase& card) { return card.lineupIndex() < 0 ? -1 : card.slotIndex(); }

}  // namespace

void UnitPlayerUI::Apply(const PlayerBase* card) {
    if (!card) return;
    SetPlayerName(card->name());
    SetPlayerYear(card->year());
    SetPlayerLevel(card->playerLevel());
    SetPlayerRating(card->GetRating());
    SetPlayerPhoto(card);
    SetPlayerHands(card);
    const PlayerData* row = card->playerData();
    // A card without a table row is drawn with kind 0 and team id 0, and the rest of the face is
    // still filled.
    const int kind = row ? row->cardKind : 0;
    SetCardBG(kind);
    SetCardFrame(kind);
    SetCardEmblem(kind);
    SetTeamEmblem(row ? row->teamTID : 0);
    SetPlayerMainPosition(card->mainPosition());
    SetPlayerLineupPosition(card->lineupUnit, true);
    // Slots count from zero and the number shown from one, so slot 3 is shown as 4.
    SetPlayerLineupBattingNo(SlotIndexOf(*card) + 1);
    SetPlayerSpecial(card->isSpecialMotion);
    // Hides the added rating, which an earlier SetAddRating call may have left visible for another
    // card.
    SetAddRating(false, 0, 0);
}

// The built card lives only until this call ends, so nothing called from Apply may keep the raw
// pointer. If no card could be built, the view stays as it was.
void UnitPlayerUI::Apply(int cardTID) { Apply(PlayerFactory::BuildNewCard(cardTID).get()); }

void UnitPlayerUI::SetPlayerName(std::string_view name) { UIUtil::SetText(playerName.text_Name.get(), name); }

void UnitPlayerUI::SetPlayerYear(int year) {
    // Only the last two digits are kept: 1998 is shown as 98 followed by an apostrophe.
    UIUtil::SetText(playerYear.txt_Year.get(), Text::Format("{0}'", year % 100));
}

void UnitPlayerUI::SetPlayerLevel(int level) {
    UIUtil::SetText(cardData.text_Level.get(), Manage::Utility::GetStringFormat(LevelString, Text::Format("{0}", level)));
}

void UnitPlayerUI::SetPlayerRating(int rating) {
    UIUtil::SetText(cardData.text_Rating.get(), Manage::Utility::GetNumberString(rating));
}

void UnitPlayerUI::SetPlayerPhoto(const PlayerBase* card) {
    if (cardData.texture_Picture) UIUtil::SetRawImage(cardData.texture_Picture.get(), Card::Utility::GetPlayerPhoto(card));
}

void UnitPlayerUI::SetPlayerPhoto(int cardTID) {
    // The picture is checked before the card is built, since building one would be wasted work
    // without a place to show its photo.
    if (cardData.texture_Picture) SetPlayerPhoto(PlayerFactory::BuildNewCard(cardTID).get());
}

void UnitPlayerUI::SetPlayerHands(const PlayerBase* card) {
    UIUtil::SetText(cardData.text_Hands.get(), Card::Utility::GetHandName(card).value_or(""));
}

void UnitPlayerUI::SetCardBG(int cardKind) {
    SetKindSprite(kindData.img_KindBG.get(), cardKind, Card::Utility::GetCardBGName(cardKind));
}

void UnitPlayerUI::SetCardFrame(int cardKind) {
    SetKindSprite(kindData.img_KindFrame.get(), cardKind, Card::Utility::GetCardFrameName(cardKind));
}

void UnitPlayerUI::SetCardEmblem(int cardKind) {
    SetKindSprite(kindData.img_KindEmblem.get(), cardKind, Card::Utility::GetCardEmblem(cardKind));
}

void UnitPlayerUI::SetTeamEmblem(int teamTID) {
    // Tested first so that neither the table lookup nor the texture load runs for a template
    // without a badge.
    if (!team.texture_Badge) return;
    const TeamListData* row = TeamListTBL::GetData(teamTID);
    if (!row) return;
    UIUtil::SetRawImage(team.texture_Badge.get(),
                        Assets::LoadAsset<Engine::Texture>("Texture/TeamBadge", row->teamEmblemName));
}

void UnitPlayerUI::SetPlayerMainPosition(PlayerPosition position) {
    UIUtil::SetText(playerPos.text_Position.get(), Manage::Utility::GetPositionName(position).value_or(""));
}

void UnitPlayerUI::SetPlayerLineupPosition(const PlayerLineupUnit& entry, bool isShort) {
    // A card in no lineup has no entry to show; the slot table has no row for it either.
    if (entry.lineupIndex < 0) return;
    // The entry stores its position in another type, hence the cast; the overload called here
    // takes the enum.
    SetPlayerLineupPosition(static_cast<PlayerPosition>(entry.lineupPosition), entry.lineupIndex, isShort);
}

void UnitPlayerUI::SetPlayerLineupPosition(PlayerPosition position, int lineupIndex, bool isShort) {
    // The position name is worked out only when there is a label for it.
    if (!playerPos.text_LineupPosition) return;
    UIUtil::SetText(playerPos.text_LineupPosition.get(),
                    Manage::LineupSlotUtility::GetLineupPositionName(position, lineupIndex, isShort));
}

void UnitPlayerUI::SetPlayerLineupBattingNo(int number) {
    // Only exactly -1 is treated as no number; any other value is printed as it is.
    UIUtil::SetText(playerPos.text_BattingNo.get(), number == -1 ? std::string(" ") : Text::Format("{0}", number));
}

void UnitPlayerUI::SetPlayerSpecial(bool value) { UIUtil::SetActive(cardData.img_Special.get(), value); }

void UnitPlayerUI::SetAddRating(bool bActive, int addRating, int stringID) {
    if (!cardData.text_Rating) return;
    Engine::Text* label = cardData.text_AddRating.get();
    // The text is written below even when the label is being hidden, so visibility and content are
    // set together on each call.
    UIUtil::SetActive(label, bActive);
    const std::string rating = Manage::Utility::GetNumberString(addRating);
    UIUtil::SetText(label, stringID >= 1 ? Manage::Utility::GetStringFormat(stringID, rating) : Text::Format("{0}", rating));
}

void UnitPlayerUI::SetActivePlayerName(bool value) { UIUtil::SetActive(playerName.text_Name.get(), value); }

void UnitPlayerUI::SetState(Vesk::UI::State state) {
    // The state goes to a handler component on this same object, found by its interface. Without
    // one the call has no effect.
    if (auto* handler = gameObject()->GetComponent<Vesk::UI::IStateHandler>()) handler->UpdateState(state, true);
}

}  // namespace Unit
