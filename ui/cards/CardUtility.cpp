/*
 * Makes front card widgets by copying a shared template under a given root, and supplies the
 * strings, atlas types and textures that draw a card. Both CreatePlayerCard overloads get the copy
 * from MakeWidget and then let the widget's own Apply fill it. The look-ups by kind id read table
 * rows and return "-" when a row is absent, so their callers always get a string to show. Nothing
 * is kept here between calls.
 */
#include "ui/cards/CardUtility.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "club/card/PlayerBase.h"
#include "engine/asset/Texture.h"
#include "engine/log/Debug.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/AppResc.h"
#include "ui/framework/UIUtil.h"

#include <string_view>

namespace Card {

namespace {

constexpr int RightHandString = 1030202;
constexpr int LeftHandString = 1030203;
constexpr int BothHandString = 1030204;

// Refuses both kinds of slash and two dots in a row, so "a/b" and "..x" fail while "p.1" passes,
// since a single dot is allowed. An empty name passes as well; the caller tests for that first.
bool IsPlainName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

void LogCreateFailed(int cardTID) {
    Engine::Debug::LogError(Text::Format("Failed CreatePlayerCard_Big!! CardTID ({0})", cardTID));
}

}  // namespace

// Makes the copy but does not fill it; cardTID serves the error log alone. Both ways of failing
// are logged here, so the callers can pass the null on without logging again.
PlayerCard* Utility::MakeWidget(Engine::GameObject* root, int cardTID) {
    PlayerCard* source = AppResc::playerCard();
    // Without a root the copy would be left at the top of the scene with no owner to find it.
    if (!root || !source) {
        LogCreateFailed(cardTID);
        return nullptr;
    }
    PlayerCard* card = UIUtil::GetPrefab<PlayerCard>(root, source->gameObject(), true);
    if (!card) LogCreateFailed(cardTID);
    return card;
}

// When no display card can be built for the id, the widget is still returned, but it holds no
// card. A result that is not null therefore does not prove that the id was valid.
PlayerCard* Utility::CreatePlayerCard(Engine::GameObject* root, int cardTID) {
    PlayerCard* card = MakeWidget(root, cardTID);
    if (card) card->Apply(cardTID);
    return card;
}

// A null card appears in the log as id 0. It does not stop the widget from being made:
// PlayerCard::Apply ignores the null, and the copy comes back unfilled.
PlayerCard* Utility::CreatePlayerCard(Engine::GameObject* root, const std::shared_ptr<PlayerBase>& playerBase) {
    PlayerCard* card = MakeWidget(root, playerBase ? playerBase->playerTID() : 0);
    if (card) card->Apply(playerBase);
    return card;
}

std::shared_ptr<Engine::Texture> Utility::GetPlayerPhoto(const PlayerBase* pb) {
    const PlayerData* row = pb ? pb->playerData() : nullptr;
    if (row && !row->playerPhoto.empty()) {
        // The name comes from a downloaded table: it names one photo, never a path out of the folder.
        if (IsPlainName(row->playerPhoto)) {
            // Returns only a photo that did load; a failed load goes on to the shadow, just as a
            // refused or empty name does.
            if (auto photo = Assets::LoadAsset<Engine::Texture>("PlayerPhoto", row->playerPhoto)) return photo;
        } else {
            Engine::Debug::LogWarning(
                Text::Format("[Card] photo name of card {0} is not a plain name: {1}", row->playerTID, row->playerPhoto));
        }
    }
    return Assets::LoadAsset<Engine::Texture>("PlayerPhoto/Common", "shadow");
}

std::string Utility::GetCardGradeName(int cardKindTID) {
    const PlayerDefineKindData* row = PlayerDefineKindTBL::GetData(cardKindTID);
    return row ? Manage::Utility::GetString(row->kindString) : "-";
}

// The cast accepts any number; one that matches none of the three named kinds gets the normal
// atlas.
SpriteAtlasType Utility::GetCardKindAtlasType(int cardKind) {
    switch (static_cast<CardKindType>(cardKind)) {
        case CardKindType::Star: return SpriteAtlasType::PlayerCardStar;
        case CardKindType::MVP: return SpriteAtlasType::PlayerCardMVP;
        case CardKindType::Legend: return SpriteAtlasType::PlayerCardLegend;
        default: return SpriteAtlasType::PlayerCardNormal;
    }
}

std::string Utility::GetCardBGName(int cardKindTID) {
    const PlayerDefineKindData* row = PlayerDefineKindTBL::GetData(cardKindTID);
    return row ? row->frontBG : "-";
}

std::string Utility::GetCardFrameName(int cardKindTID) {
    const PlayerDefineKindData* row = PlayerDefineKindTBL::GetData(cardKindTID);
    return row ? row->bottomBG : "-";
}

// Takes two steps: the kind's row gives the emblem type, and that type is the key into the emblem
// table. Without a kind row the second look-up is skipped.
std::string Utility::GetCardEmblem(int cardKindTID) {
    const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(cardKindTID);
    const PlayerDefineEmblemData* emblem = kind ? PlayerDefineEmblemTBL::GetData(kind->mainEmblemType) : nullptr;
    return emblem ? emblem->cardFrontEmblem : "-";
}

std::optional<std::string> Utility::GetHandName(const PlayerBase* playerBase) {
    if (!playerBase) return std::nullopt;
    if (Manage::Utility::IsPitcherPosition(playerBase->mainPosition())) {
        // The pitcher's codes form two runs of three: 4 gives the left-hand string, while 6 or -1
        // gives nothing. The test relies on the enum's numeric order, so a value inserted in the
        // middle would shift the sides.
        const int hand = static_cast<int>(playerBase->pitcherHand());
        if (hand >= 0 && hand <= 2) return Manage::Utility::GetString(RightHandString);
        if (hand >= 3 && hand <= 5) return Manage::Utility::GetString(LeftHandString);
        return std::nullopt;
    }
    // The cases pair up by their ending: RTLH and LTLH give the same string, so the first half of
    // the code does not affect the result.
    switch (playerBase->playerHand()) {
        case PlayerHand::RTRH:
        case PlayerHand::LTRH: return Manage::Utility::GetString(RightHandString);
        case PlayerHand::RTLH:
        case PlayerHand::LTLH: return Manage::Utility::GetString(LeftHandString);
        case PlayerHand::RTBH:
        case PlayerHand::LTBH: return Manage::Utility::GetString(BothHandString);
        default: return std::nullopt;
    }
}

}  // namespace Card
