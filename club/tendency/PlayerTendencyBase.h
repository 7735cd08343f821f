#pragma once

#include "base/OrderedMap.h"
#include "club/tendency/PlayerTendencyKindNodeBaseList.h"
#include "club/tendency/PlayerTendencyNodeBase.h"
#include "tables/card/IRating.h"

#include <memory>
#include <set>
#include <vector>

// The tendency tree of one card: the nodes that hold or held points, the points the card owns,
// and the complete nodes grouped by kind. Owned by its card.
class PlayerTendencyBase : public IRating {
public:
    explicit PlayerTendencyBase(int tendencyID) : tendencyID(tendencyID) {}

    void SetTendencyPoint(int point) { totalPoint = point; }
    PlayerTendencyNodeBase* GetNodeBase(int nodeNo) const;
    // The held node, or a new one for the tree's row appended; null when the tree lacks it.
    PlayerTendencyNodeBase* AddNodeBase(int nodeNo);
    // The node gets min(points, maxCount), its prerequisites are completed depth first, and the
    // kind map is rebuilt.
    void SetNodeBase(int nodeNo, int point);
    // Every node to 0 points, then the nodes and the kind map are cleared; the total stays.
    void ResetTendency();
    bool ResetNode(int nodeNo);

    int GetUsedTendencyPoint() const;
    int usedPoint() const { return GetUsedTendencyPoint(); }
    int remainPoint() const { return totalPoint - usedPoint(); }
    bool IsEnoughPoint(int need) const { return remainPoint() >= need; }
    std::vector<const PlayerTendencyNodeBase*> GetCompleteNodeList() const;
    // Every held node counts its row's rating, in development or not.
    int GetRating() const override;

    int tendencyID = 0;
    std::vector<std::unique_ptr<PlayerTendencyNodeBase>> lstNodes;  // first-added order
    int totalPoint = 0;
    // Kinds in the order they first occur among the complete nodes.
    OrderedMap<int, PlayerTendencyKindNodeBaseList> dicKindNodes;

private:
    void CompletePrerequisites(const PlayerTendencyNodeBase& node, std::set<int>& visited);
    void RebuildKindNodes();
};
