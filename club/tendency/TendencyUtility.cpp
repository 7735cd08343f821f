/*
 * Resets a card's tendency tree along with its statistics and equipment, and classifies and orders
 * nodes by kind. The reset by player id finds the card in the collection and passes it to the
 * pointer overload, which does the work.
 */
#include "club/tendency/TendencyUtility.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/collection/CardManager.h"
#include "club/stuff/StuffManager.h"
#include "club/tendency/IPlayerTendencyNode.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "engine/log/Debug.h"
#include "tables/progression/TendencyListTBL.h"

namespace Manage {

std::shared_ptr<PlayerBase> TendencyUtility::FindCard(int playerID) { return CardManager::Inst().FindCard(playerID); }

void TendencyUtility::ResetTendency(int playerID) {
    // The shared pointer keeps the card alive until the reset returns.
    if (std::shared_ptr<PlayerBase> card = FindCard(playerID)) ResetTendency(card.get());
}

void TendencyUtility::ResetTendency(PlayerBase* card) {
    if (!card) return;
    if (PlayerTendencyBase* tree = card->tendencyBase()) tree->ResetTendency();
    if (StatUnit* tendency = card->tendencyStatus()) tendency->Reset();
    card->AllUnEquip();
    // The inventory is told by unique id, so a card whose id is 0 or below skips this step, though
    // its own equipment has already been taken off.
    if (card->uniqueID() > 0) StuffManager::Inst().AllUnStuff(card->uniqueID());
    if (PlayerBase::Stuffment* stuffment = card->stuffment()) stuffment->ResetLockAll();
}

bool TendencyUtility::IsTendecyStatType(int kind) {
    // Both ends of each range count: 5 and 11 are statistic kinds, 6 and 50 are not.
    return (kind >= 1 && kind <= 5) || (kind >= 11 && kind <= 15) || (kind >= 51 && kind <= 56);
}

bool TendencyUtility::IsTendecyStatType(const IPlayerTendencyNode* node) {
    return node && node->nodeData() && IsTendecyStatType(node->nodeData()->kindType);
}

int TendencyUtility::CompareByTendencyKind(const IPlayerTendencyNode& left, const IPlayerTendencyNode& right) {
    // A node without a row compares as kind 0, and so comes before the kinds from 1 up.
    const int l = left.nodeData() ? left.nodeData()->kindType : 0;
    const int r = right.nodeData() ? right.nodeData()->kindType : 0;
    return l > r ? 1 : (l < r ? -1 : 0);
}

}  // namespace Manage
