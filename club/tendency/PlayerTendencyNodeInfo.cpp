/*
 * Presents one tree node for a card, whether or not the card has developed it. Fixed values come
 * from the table row, while points are looked up in the card's tree by node number on each call,
 * so a change to the tree shows at once and no pointer to a developed node is kept. Writes take
 * the same lookup and land in the card's own node.
 */
#include "club/tendency/PlayerTendencyNodeInfo.h"

#include "club/card/PlayerBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "tables/progression/TendencyListTBL.h"

#include <utility>

namespace PlayerTendency {

NodeInfo::NodeInfo(std::shared_ptr<PlayerBase> player, int tendencyID, int nodeNo)
    : NodeInfo(std::move(player), TendencyListTBL::GetData(tendencyID, nodeNo)) {}

NodeInfo::NodeInfo(std::shared_ptr<PlayerBase> player, const PlayerTendencyNodeData* nodeData)
    : player_(std::move(player)), nodeData_(nodeData) {}

void NodeInfo::SetNodeData(std::shared_ptr<PlayerBase> player, const PlayerTendencyNodeData* nodeData) {
    player_ = std::move(player);
    nodeData_ = nodeData;
}

int NodeInfo::nodeNo() const { return nodeData_ ? nodeData_->nodeNo : 0; }
int NodeInfo::tendencyID() const { return nodeData_ ? nodeData_->tendencyID : 0; }
int NodeInfo::nodeLevel() const { return nodeData_ ? nodeData_->nodeLevel : 1; }
std::string NodeInfo::iconName() const { return nodeData_ ? nodeData_->iconName : "-"; }
const PrevNodeDataList* NodeInfo::prevNodes() const { return nodeData_ ? &nodeData_->prevNodes : nullptr; }
int NodeInfo::prevNodeCount() const { return nodeData_ ? nodeData_->prevNodeCount() : 0; }
int NodeInfo::maxPoint() const { return nodeData_ ? nodeData_->maxCount : 0; }

PlayerTendencyBase* NodeInfo::tendencyBase() const { return player_ ? player_->tendencyBase() : nullptr; }

PlayerTendencyNodeBase* NodeInfo::nodeBase() const {
    PlayerTendencyBase* tree = tendencyBase();
    return tree ? tree->GetNodeBase(nodeNo()) : nullptr;
}

int NodeInfo::currPoint() const {
    const PlayerTendencyNodeBase* node = nodeBase();
    return node ? node->currPoint() : 0;
}

int NodeInfo::developPoint() const {
    const PlayerTendencyNodeBase* node = nodeBase();
    // With a maxCount of 5, a developed node holding 2 points misses 3, and one absent from the
    // tree misses all 5.
    return node ? node->developPoint() : maxPoint();
}

bool NodeInfo::isDevelop() const {
    const PlayerTendencyNodeBase* node = nodeBase();
    return node && node->isDevelop();
}

bool NodeInfo::isComplete() const {
    const int point = currPoint();
    // The test for at least 1 point matters when the maximum is 0, as it is without a row: 0
    // points would otherwise pass as complete.
    return point >= 1 && point >= maxPoint();
}

bool NodeInfo::Equals(int tendencyID, int nodeNo) const {
    return nodeData_ && nodeData_->tendencyID == tendencyID && nodeData_->nodeNo == nodeNo;
}

// Stores the points as given; unlike PlayerTendencyBase::SetNodeBase it neither caps them nor
// completes prerequisites.
void NodeInfo::SetCount(int point) {
    PlayerTendencyNodeBase* node = nodeBase();
    // The lookup goes by number alone. Equals also compares the tree id, so a record whose row
    // belongs to another tree cannot write to this card's node of the same number.
    if (node && nodeData_ && node->Equals(nodeData_->tendencyID, nodeData_->nodeNo)) node->SetPoint(point);
}

void NodeInfo::SetComplete() { SetCount(maxPoint()); }

}  // namespace PlayerTendency
