/*
 * Offers the exchange of one card for jokers and ties the request and its answer to the box. Open
 * installs the packets, then applies the card, and ApplyReadiness decides whether the button
 * works. OnConvertOK only sends the request and leaves the box open; the handler registered in
 * SetPackets closes it when the answer arrives. Clear drops the links and the card id.
 */
#include "ui/player/PlayerConvertBoxUI.h"

#include "base/SpriteAtlasType.h"
#include "base/scene/GameObjectUtil.h"
#include "club/card/PlayerBase.h"
#include "club/enchant/PlayerDetailEnchantInfo.h"
#include "club/goods/Prices.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(PlayerConvertBoxUI, "PlayerConvertBoxUI", UIBase) {
    f.Field("stringUI", &PlayerConvertBoxUI::stringUI);
    f.Field("spriteAtlas_OkBtn", &PlayerConvertBoxUI::spriteAtlas_OkBtn);
    f.Field("spriteAtlas_EnchantBG", &PlayerConvertBoxUI::spriteAtlas_EnchantBG);
    f.Field("cardRoot", &PlayerConvertBoxUI::cardRoot);
    f.Field("texture_Joker", &PlayerConvertBoxUI::texture_Joker);
    f.Field("label_JokerType", &PlayerConvertBoxUI::label_JokerType);
    f.Field("label_JokerCount", &PlayerConvertBoxUI::label_JokerCount);
    f.Field("label_Notice", &PlayerConvertBoxUI::label_Notice);
    f.Field("label_Level", &PlayerConvertBoxUI::label_Level);
    f.Field("label_Enchant", &PlayerConvertBoxUI::label_Enchant);
    f.Field("slider_Level", &PlayerConvertBoxUI::slider_Level);
    f.Field("btn_Ok", &PlayerConvertBoxUI::btn_Ok);
}

namespace {

constexpr int ConvertTitleString = 1100008;
constexpr int JokerTypeString = 1050506;
constexpr int ConvertNoticeString = 1050502;
constexpr int ConvertJokerCountString = 1050097;
constexpr int ReadyString = 1050504;
constexpr int OfString = 1030103;
constexpr int ReadyState = 0;
constexpr int NotReadyState = 2;
constexpr int ConvertBoxDepth = 960;

[[maybe_unused]] const bool convertBoxMethods = [] {
    Engine::Methods<PlayerConvertBoxUI>::Register("OnConvertOK", &PlayerConvertBoxUI::OnConvertOK);
    Engine::Methods<PlayerConvertBoxUI>::Register("OnClose", &PlayerConvertBoxUI::OnClose);
    return true;
}();

}  // namespace

PlayerConvertBoxUI* PlayerConvertBoxUI::Open(const std::shared_ptr<PlayerBase>& card, const Packets& packets) {
    auto* box = MainUI::ActiveUI<PlayerConvertBoxUI>(eUIRootType::Overlay, UI::PlayerConvertBoxUI,
                                                     UIResc("PlayerDetailUI", "PlayerConvertBoxUI"), ConvertBoxDepth, true, false);
    if (!box) return nullptr;
    box->SetPackets(packets);
    box->Apply(card);
    return box;
}

void PlayerConvertBoxUI::Close() {
    if (auto* box = MainUI::GetUI<PlayerConvertBoxUI>(UI::PlayerConvertBoxUI)) box->SetActive(false);
}

void PlayerConvertBoxUI::Init() {
    if (cardRoot) {
        // A card already placed under cardRoot is reused; a new one is made only when the search
        // finds none.
        playerCard = GameObjectUtil::FindChildInComponent<PlayerCard>(cardRoot->transform());
        if (!playerCard) playerCard = Card::Utility::CreatePlayerCard(cardRoot.get(), std::shared_ptr<PlayerBase>());
    }
    Unit::UnitStringUI::Set(stringUI.get(), 0, ConvertTitleString);
    UIUtil::SetRawImage(texture_Joker.get(), "Texture/ItemIcon", "PM_JOKER_CARD_DUMMY");
    UIUtil::SetSpritePatchImage(spriteAtlas_EnchantBG.get(), SpriteAtlasType::PlayerSkill, "PS_SKILL_CARD_S", false);
}

void PlayerConvertBoxUI::SetPackets(const Packets& packets) {
    // Must precede the assignment, which replaces the set of answers that the old links were made
    // through.
    if (registered_) packetEvent.answers.Clear();
    packetEvent = packets;
    // The handler captures no pointer: the static Close looks the box up by its id and does
    // nothing if none is found.
    packetEvent.answers.On(Net::PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER, [] { PlayerConvertBoxUI::Close(); });
    // Follows what linked() reports rather than assuming success, so later clears are skipped when
    // nothing was linked.
    registered_ = packetEvent.answers.linked();
}

void PlayerConvertBoxUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    // 0 stands for no card; a card without player data also gets 0.
    playerUID = card && card->playerData() ? card->uniqueID() : 0;
    if (playerCard) playerCard->Apply(card);
    if (!card) return;
    const int kind = static_cast<int>(card->cardKind());
    const PlayerDefineKindData* kindRow = PlayerDefineKindTBL::GetData(kind);
    if (!kindRow) return;
    UIUtil::SetText(label_JokerType.get(), JokerTypeString, Card::Utility::GetCardGradeName(kind));
    UIUtil::SetText(label_Notice.get(), ConvertNoticeString, Manage::Utility::GetPlayerYearNameText(playerUID));
    UIUtil::SetText(label_JokerCount.get(), ConvertJokerCountString, Prices::ConversionJokers(*kindRow).itemCount);
    ApplyReadiness(card);
}

void PlayerConvertBoxUI::ApplyReadiness(const std::shared_ptr<PlayerBase>& card) {
    PlayerDetail::EnchantInfo enchant;
    enchant.SetPlayerBase(card);
    const int kind = enchant.cardKind();
    const int level = enchant.playerLv();
    const int topLevel = PlayerEnchantTBL::GetMaxLevel(kind);
    // Both limits count: with a top level of 50, a card at level 50 but one step short of the
    // highest enchant is not ready, nor is a fully enchanted card at 49.
    isReady_ = enchant.isMaxEnchant() && level >= topLevel;
    if (spriteAtlas_OkBtn) spriteAtlas_OkBtn->UpdateState(isReady_ ? ReadyState : NotReadyState, true);
    if (isReady_) {
        UIUtil::SetText(label_Level.get(), ReadyString);
        // The ready message uses label_Level alone, so text left here by an earlier card is
        // blanked.
        UIUtil::SetText(label_Enchant.get(), std::string_view());
    } else {
        UIUtil::SetText(label_Level.get(), OfString, level, topLevel);
        UIUtil::SetText(label_Enchant.get(), OfString, enchant.playerEnchant(), PlayerEnchantTBL::GetMaxEnchant(kind));
    }
    UIUtil::SetButtonEnabled(btn_Ok.get(), isReady_);
    const PlayerEnchantData* step = PlayerEnchantTBL::GetData(kind, enchant.playerEnchant());
    // The slider ends at the level cap of the current step, not at the kind's top level: at level
    // 20 with a cap of 30 and a top of 50, the label gets 20 and 50 while the bar shows 20 of 30.
    // A missing row gives the range 0 to 0.
    UIUtil::SetSlider(slider_Level.get(), level, 0, step ? step->maxLevel : 0);
}

void PlayerConvertBoxUI::OnConvertOK() {
    // Calling an empty std::function throws std::bad_function_call, so an unset link is logged
    // instead.
    if (!packetEvent.sendCardExchangeItemJoker) {
        Engine::Debug::LogError("[PlayerConvertBoxUI] sendCardExchangeItemJoker is not set");
        return;
    }
    packetEvent.sendCardExchangeItemJoker(playerUID);
}

void PlayerConvertBoxUI::Clear() {
    if (registered_) packetEvent.answers.Clear();
    // Resetting the flag keeps a later SetPackets from clearing the same links twice.
    registered_ = false;
    playerUID = 0;
}

void PlayerConvertBoxUI::OnClose() { SetActive(false); }

bool PlayerConvertBoxUI::Shuts() {
    SetActive(false);
    return true;
}
