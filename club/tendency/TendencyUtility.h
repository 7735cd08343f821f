#pragma once

#include <memory>

class IPlayerTendencyNode;
class PlayerBase;

namespace Manage {

// The tendency functions of the game-data utility: resetting a card's tree and sorting and
// classifying nodes. Cards are the user's collection's (CardManager); the equipment inventory
// loses the wearer marks of a reset card.
class TendencyUtility {
public:
    TendencyUtility() = delete;

    static std::shared_ptr<PlayerBase> FindCard(int playerID);

    // Nothing when the collection does not hold the card.
    static void ResetTendency(int playerID);
    // The tree, then the Tendency statistics, then the equipment: everything worn comes off
    // (inventory marks included) and every slot is locked again. Nothing for null.
    static void ResetTendency(PlayerBase* card);
    // The kinds 1 to 5, 11 to 15 and 51 to 56 raise statistics; the rest are equipment effects.
    static bool IsTendecyStatType(int kind);
    static bool IsTendecyStatType(const IPlayerTendencyNode* node);
    // By the rows' kindType ascending: 1, -1 or 0.
    static int CompareByTendencyKind(const IPlayerTendencyNode& left, const IPlayerTendencyNode& right);
};

}  // namespace Manage
