/*
 * Writes server answers about tendency nodes into the user's cards. Loads, new nodes and level-ups
 * all go through SetNode, which finds the card and sets the node's points. A clear also updates
 * what was spent, resets the card's tendency and takes off its equipment.
 */
#include "club/tendency/PlayerTendencyAnswer.h"

#include "base/Format.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/items/ItemManager.h"
#include "club/stuff/StuffUtility.h"
#include "club/tendency/TendencyUtility.h"
#include "engine/log/Debug.h"

#include <memory>

namespace PlayerTendencyAnswer {

namespace {

using Manage::TendencyUtility;

std::shared_ptr<PlayerBase> FindCard(int playerID) { return TendencyUtility::FindCard(playerID); }

// An answer for a card that is not found is dropped without a message.
void SetNode(int playerID, int nodeNo, int point) {
    if (std::shared_ptr<PlayerBase> card = FindCard(playerID)) card->SetTendencyNodeBase(nodeNo, point);
}

}  // namespace

void ApplyLoad(const std::vector<LoadEntry>& entries) {
    for (const LoadEntry& entry : entries) SetNode(entry.playerID, entry.nodeNo, entry.point);
}

// The body's point is not needed: a newly opened node starts at 1.
void ApplyNew(const NewBody& body) { SetNode(body.playerID, body.nodeNo, 1); }

void ApplyLevelUp(const PointBody& body) { SetNode(body.playerID, body.nodeNo, body.point); }

// Completing the path is SetNodeBase's own prerequisite walk.
void ApplyLineNew(const PointBody& body) { SetNode(body.playerID, body.nodeNo, body.point); }

void ApplyClear(const ClearBody& body) {
    Engine::Debug::LogError(Text::Format("PlayerID : {0}, UseItemID : {1}, RemainCount : {2}, RemainGold : {3}, RemainCash : {4}",
                                   body.playerID, body.useItemID, body.remainCount, body.remainGold, body.remainCash));
    std::shared_ptr<PlayerBase> card = FindCard(body.playerID);
    if (!card) return;
    // An item id below 1 means gold or cash paid for the clear; otherwise an item did. The answer
    // carries what remains, so values are set, not subtracted: remainGold 500 makes the gold 500,
    // whatever it was before.
    if (body.useItemID < 1) {
        UserInfo::SetMoney(MoneyType::Gold, body.remainGold);
        UserInfo::SetMoney(MoneyType::Cash, body.remainCash);
    } else {
        ItemManager::Inst().SetCount(body.useItemID, body.remainCount);
    }
    TendencyUtility::ResetTendency(card.get());
    Manage::StuffUtility::AllUnStuff(body.playerID);
}

}  // namespace PlayerTendencyAnswer
