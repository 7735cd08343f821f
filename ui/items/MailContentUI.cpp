/*
 * Shows one package content as a player card with its count or as an item icon, and marks it once
 * received. Apply first hides both groups, then turns on the one that fits, with ApplyCard
 * handling cards. The card view is made on first need and reused by later calls.
 */
#include "ui/items/MailContentUI.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/collection/PlayerFactory.h"
#include "club/items/ItemBase.h"
#include "club/items/PackageContentInfo.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/progression/ItemUnit.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemIconUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

VESK_COMPONENT(MailContentUI, "MailContentUI", UIBase) {
    f.Field("cardGroup", &MailContentUI::cardGroup);
    f.Field("itemGroup", &MailContentUI::itemGroup);
    f.Field("cardRoot", &MailContentUI::cardRoot);
    f.Field("label_CardCount", &MailContentUI::label_CardCount);
    f.Field("spriteAtlas_Dim", &MailContentUI::spriteAtlas_Dim);
    f.Field("spriteAtlas_Check", &MailContentUI::spriteAtlas_Check);
    f.Field("cardUI", &MailContentUI::cardUI);
    f.Field("itemUI", &MailContentUI::itemUI);
}

namespace {
constexpr int CardCountString = 1050097;
}  // namespace

void MailContentUI::Apply(const PackageContentInfo* content, bool received) {
    // With both groups hidden first, a null content leaves the view blank and a reused view drops
    // the kind it showed before.
    if (cardGroup && itemGroup) {
        cardGroup->SetActive(false);
        itemGroup->SetActive(false);
    }
    if (!content) return;
    const bool card = content->isCard();
    if (card) {
        ApplyCard(*content);
    } else {
        UIUtil::SetActive(itemGroup.get(), true);
        if (itemUI) {
            itemUI->Apply(std::make_shared<ItemBase>(ItemUnit(content->contentID, content->contentCount)), ItemIconUI::Type::Mail);
            itemUI->SetItalic(true);
        }
    }
    // The check mark serves both kinds, but the dimming differs: a received card takes the
    // Disabled state on its own view, a received item turns on spriteAtlas_Dim.
    UIUtil::SetActive(spriteAtlas_Check.get(), received);
    if (cardUI && cardUI->playerBaseUI) {
        cardUI->playerBaseUI->SetState(received && card ? Vesk::UI::State::Disabled : Vesk::UI::State::Normal);
    }
    UIUtil::SetActive(spriteAtlas_Dim.get(), received && !card);
}

void MailContentUI::ApplyCard(const PackageContentInfo& content) {
    UIUtil::SetActive(cardGroup.get(), true);
    UIUtil::SetText(label_CardCount.get(), CardCountString, content.contentCount);
    if (!cardUI && cardRoot) cardUI = Card::Utility::CreatePlayerCard(cardRoot.get(), std::shared_ptr<PlayerBase>());
    std::shared_ptr<PlayerBase> card = CardManager::Inst().FindCard2CardID(content.contentID);
    // A card the manager can't find is built new from the same id, just for display here.
    if (!card) {
        card = PlayerFactory::BuildNewCard(content.contentID);
        if (card) {
            if (PlayerBase::SkillBase* skills = card->playerSkill()) skills->AddSkill(0, 1);
        }
    }
    // When no card results, cardUI keeps what it last showed.
    if (card && cardUI) cardUI->Apply(card);
}
