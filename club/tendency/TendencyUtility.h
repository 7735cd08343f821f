#pragma once

#include <functional>
#include <memory>

class IPlayerTendencyNode;
class PlayerBase;

namespace Manage {

// The tendency functions of the game-data utility: resetting a card's tree and sorting and
// classifying nodes. The collection, the equipment inventory and the item inventory are used
// directly unless a link below is bound (tests and tools bind them to their own stand-ins).
class TendencyUtility {
public:
    TendencyUtility() = delete;

    struct Links {
        // The collection's card of a card id, or null; CardManager when unbound.
        std::function<std::shared_ptr<PlayerBase>(int playerID)> findCard;
        // Unequips every worn item (inventory marks included) and locks all slots again;
        // unbound, the card's slots and the equipment inventory's marks are cleared here.
        std::function<void(PlayerBase& card)> resetStuffLock;
        // Takes off everything the card wears and clears the inventory's wearer marks;
        // Manage::StuffUtility::AllUnStuff when unbound.
        std::function<void(int playerID)> allUnStuff;
        // Sets the held count of an item; ItemManager when unbound.
        std::function<void(int itemID, int count)> setItemCount;
    };
    static Links& links();
    static std::shared_ptr<PlayerBase> FindCard(int playerID);

    // Nothing when the collection does not know the card (or is not bound).
    static void ResetTendency(int playerID);
    // The tree, then the Tendency statistics, then the equipment locks; nothing for null.
    static void ResetTendency(PlayerBase* card);
    // The kinds 1 to 5, 11 to 15 and 51 to 56 raise statistics; the rest are equipment effects.
    static bool IsTendecyStatType(int kind);
    static bool IsTendecyStatType(const IPlayerTendencyNode* node);
    // By the rows' kindType ascending: 1, -1 or 0.
    static int CompareByTendencyKind(const IPlayerTendencyNode& left, const IPlayerTendencyNode& right);
};

}  // namespace Manage
