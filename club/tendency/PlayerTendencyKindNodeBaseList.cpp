/*
 * Gathers a card's nodes of a single kind without owning them, and finds them by number or sums
 * their effects.
 */
#include "club/tendency/PlayerTendencyKindNodeBaseList.h"

#include "club/tendency/PlayerTendencyNodeBase.h"
#include "tables/progression/TendencyListTBL.h"

void PlayerTendencyKindNodeBaseList::AddNodeBase(const PlayerTendencyNodeBase* node) {
    if (!node || node->nodeKind() != kind) return;
    for (const PlayerTendencyNodeBase* held : lstNodes) {
        // A node is known by its tree id and number, not its address, so a second object for the
        // same node is refused too.
        if (held->Equals(node->tendencyID(), node->nodeNo())) return;
    }
    lstNodes.push_back(node);
}

const PlayerTendencyNodeBase* PlayerTendencyKindNodeBaseList::GetNodeBase(int nodeNo) const {
    for (const PlayerTendencyNodeBase* node : lstNodes) {
        if (node->Equals(tendencyID, nodeNo)) return node;
    }
    return nullptr;
}

int PlayerTendencyKindNodeBaseList::totalValue() const {
    int total = 0;
    // A node without a row adds 0; effect values of 3 and 5 give 8.
    for (const PlayerTendencyNodeBase* node : lstNodes) total += node->nodeData() ? node->nodeData()->effectValue : 0;
    return total;
}
