#pragma once

#include "club/tendency/IPlayerTendencyNode.h"

#include <memory>
#include <string>

class PlayerBase;
class PlayerTendencyBase;
class PlayerTendencyNodeBase;

namespace PlayerTendency {

// One node of a card's tree as the tendency screens see it, developed or not. Holds the card
// (shared with the collection) and the row; every value is read afresh from both.
class NodeInfo : public IPlayerTendencyNode {
public:
    NodeInfo(std::shared_ptr<PlayerBase> player, int tendencyID, int nodeNo);
    NodeInfo(std::shared_ptr<PlayerBase> player, const PlayerTendencyNodeData* nodeData);

    void SetNodeData(std::shared_ptr<PlayerBase> player, const PlayerTendencyNodeData* nodeData);

    const PlayerTendencyNodeData* nodeData() const override { return nodeData_; }
    int nodeNo() const override;
    int tendencyID() const override;
    int nodeLevel() const override;   // 1 without a row
    std::string iconName() const override;  // "-" without a row
    const PrevNodeDataList* prevNodes() const override;
    int prevNodeCount() const override;
    int currPoint() const override;
    // The points still missing; the whole maxCount for a node never developed.
    int developPoint() const override;
    int maxPoint() const override;
    bool isDevelop() const override;
    bool isComplete() const override;
    bool Equals(int tendencyID, int nodeNo) const override;
    bool isValid() const { return player_ && nodeData_; }

    const std::shared_ptr<PlayerBase>& player() const { return player_; }
    PlayerTendencyBase* tendencyBase() const;
    // The card's developed node of this number, or null.
    PlayerTendencyNodeBase* nodeBase() const;

    // Writes the card's developed node directly; nothing when the card has not developed it.
    void SetCount(int point);
    void SetComplete();
    void ResetCount() { SetCount(0); }

private:
    std::shared_ptr<PlayerBase> player_;
    const PlayerTendencyNodeData* nodeData_ = nullptr;
};

}  // namespace PlayerTendency
