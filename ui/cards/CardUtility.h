#pragma once

#include "base/SpriteAtlasType.h"

#include <memory>
#include <optional>
#include <string>

class PlayerBase;
class PlayerCard;

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine

namespace Card {

// The card widget and the look of a card by its kind, shared by every card screen.
class Utility {
public:
    Utility() = delete;

    // A new card widget under root, showing the card; null, with the error logged, when it
    // cannot be made.
    static PlayerCard* CreatePlayerCard(Engine::GameObject* root, int cardTID);
    static PlayerCard* CreatePlayerCard(Engine::GameObject* root, const std::shared_ptr<PlayerBase>& playerBase);

    // The card's photo from "PlayerPhoto"; the common "shadow" when the card names none or the
    // photo is missing (null only when the shadow is missing too).
    static std::shared_ptr<Engine::Texture> GetPlayerPhoto(const PlayerBase* pb);

    // "-" when the kind (or the emblem) has no row.
    static std::string GetCardGradeName(int cardKindTID);
    static SpriteAtlasType GetCardKindAtlasType(int cardKind);
    static std::string GetCardBGName(int cardKindTID);
    static std::string GetCardFrameName(int cardKindTID);
    static std::string GetCardEmblem(int cardKindTID);

    // The throwing or batting side of the card; nothing for an unknown hand code or no card.
    static std::optional<std::string> GetHandName(const PlayerBase* playerBase);

private:
    static PlayerCard* MakeWidget(Engine::GameObject* root, int cardTID);
};

}  // namespace Card
