#pragma once

#include "club/tendency/IPlayerTendencyNode.h"
#include "tables/card/IRating.h"

// A node a card has developed: its row and the points it holds. Owned by the card's tree; the
// row belongs to the design table and, like the card, does not outlive the next table reload.
class PlayerTendencyNodeBase : public IPlayerTendencyNode, public IRating {
public:
    explicit PlayerTendencyNodeBase(const PlayerTendencyNodeData* data) : data_(data) {}

    const PlayerTendencyNodeData* nodeData() const override { return data_; }
    int nodeNo() const override;
    int tendencyID() const override;
    int nodeLevel() const override;  // 1 without a row
    std::string iconName() const override;  // "-" without a row
    const PlayerTendency::PrevNodeDataList* prevNodes() const override;
    int prevNodeCount() const override;
    int currPoint() const override { return currPoint_; }
    // The points still missing.
    int developPoint() const override { return maxPoint() - currPoint_; }
    int maxPoint() const override;
    bool isDevelop() const override { return currPoint_ >= 1 && currPoint_ < maxPoint(); }
    bool isComplete() const override { return currPoint_ >= 1 && currPoint_ >= maxPoint(); }
    bool Equals(int tendencyID, int nodeNo) const override;
    bool isValid() const { return data_ != nullptr; }
    int nodeKind() const;
    int rating() const;
    // The row's rating, whatever the points.
    int GetRating() const override { return rating(); }

    void SetPoint(int point) { currPoint_ = point; }

private:
    const PlayerTendencyNodeData* data_ = nullptr;
    int currPoint_ = 0;
};
