#pragma once

#include <vector>

class PlayerTendencyNodeBase;

// The complete nodes of one kind on one card. It points at nodes its tree owns and is rebuilt
// whenever the tree changes.
class PlayerTendencyKindNodeBaseList {
public:
    PlayerTendencyKindNodeBaseList(int tendencyID, int kind) : tendencyID(tendencyID), kind(kind) {}

    // Refuses a null node, a node of another kind and a node already held.
    void AddNodeBase(const PlayerTendencyNodeBase* node);
    const PlayerTendencyNodeBase* GetNodeBase(int nodeNo) const;
    // The sum of the nodes' effect values.
    int totalValue() const;

    int tendencyID = 0;
    int kind = 0;
    std::vector<const PlayerTendencyNodeBase*> lstNodes;
};
