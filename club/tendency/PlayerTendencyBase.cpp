/*
 * Keeps the nodes a card has developed and the points in them. Setting a node finds it or creates
 * it from its table row, caps its points, follows its prerequisite links to fill those nodes, and
 * then regroups the complete nodes by kind. The kind groups hold plain pointers to nodes owned by
 * lstNodes, so SetNodeBase and ResetTendency both rebuild the groups after they change the list.
 */
#include "club/tendency/PlayerTendencyBase.h"

#include "tables/progression/TendencyListTBL.h"

#include <algorithm>
#include <set>

PlayerTendencyNodeBase* PlayerTendencyBase::GetNodeBase(int nodeNo) const {
    for (const auto& node : lstNodes) {
        if (node->nodeNo() == nodeNo) return node.get();
    }
    return nullptr;
}

PlayerTendencyNodeBase* PlayerTendencyBase::AddNodeBase(int nodeNo) {
    if (PlayerTendencyNodeBase* held = GetNodeBase(nodeNo)) return held;
    const PlayerTendencyNodeData* row = TendencyListTBL::GetData(tendencyID, nodeNo);
    if (!row) return nullptr;
    lstNodes.push_back(std::make_unique<PlayerTendencyNodeBase>(row));
    return lstNodes.back().get();
}

void PlayerTendencyBase::SetNodeBase(int nodeNo, int point) {
    if (PlayerTendencyNodeBase* node = AddNodeBase(nodeNo)) {
        // The row's maxCount caps the points: 5 sent for a node with a maxCount of 3 stores 3.
        node->SetPoint(std::min(point, node->maxPoint()));
        // The start node counts as visited from the outset, so a cycle leading back to it cannot
        // replace the points just set with its maximum.
        std::set<int> visited{node->nodeNo()};
        CompletePrerequisites(*node, visited);
    }
    RebuildKindNodes();
}

// Downloaded trees may hold a cycle; the visited set ends the walk there. On an acyclic tree a
// node reached twice was already completed, so skipping it changes nothing.
void PlayerTendencyBase::CompletePrerequisites(const PlayerTendencyNodeBase& node, std::set<int>& visited) {
    const PlayerTendency::PrevNodeDataList* links = node.prevNodes();
    if (!links) return;
    for (const PlayerTendency::PrevNodeData& link : links->lstPrevNode) {
        if (!link.isValid() || !visited.insert(link.prevNodeNo).second) continue;
        PlayerTendencyNodeBase* prev = AddNodeBase(link.prevNodeNo);
        if (!prev) continue;
        // A prerequisite is filled whatever it held before: with a maxCount of 3 and 1 point it
        // goes to 3, and the used points grow by 2.
        prev->SetPoint(prev->maxPoint());
        CompletePrerequisites(*prev, visited);
    }
}

void PlayerTendencyBase::RebuildKindNodes() {
    dicKindNodes.clear();
    for (const auto& node : lstNodes) {
        if (!node->isComplete()) continue;
        const int kind = node->nodeKind();
        auto it = dicKindNodes.find(kind);
        // The first complete node of a kind creates its list; later ones of that kind join it.
        if (it == dicKindNodes.end()) it = dicKindNodes.try_emplace(kind, tendencyID, kind).first;
        it->second.AddNodeBase(node.get());
    }
}

void PlayerTendencyBase::ResetTendency() {
    for (const auto& node : lstNodes) node->SetPoint(0);
    // This destroys the nodes, so pointers obtained earlier from GetNodeBase or
    // GetCompleteNodeList must not be used afterwards.
    lstNodes.clear();
    dicKindNodes.clear();
    RebuildKindNodes();
}

bool PlayerTendencyBase::ResetNode(int nodeNo) {
    for (const auto& node : lstNodes) {
        if (node->Equals(tendencyID, nodeNo)) {
            node->SetPoint(0);
            return true;
        }
    }
    return false;
}

// Summed afresh on each call: nodes holding 3, 1 and 0 points use 4, which leaves 6 of a total of
// 10.
int PlayerTendencyBase::GetUsedTendencyPoint() const {
    int used = 0;
    for (const auto& node : lstNodes) used += node->currPoint();
    return used;
}

std::vector<const PlayerTendencyNodeBase*> PlayerTendencyBase::GetCompleteNodeList() const {
    std::vector<const PlayerTendencyNodeBase*> complete;
    for (const auto& node : lstNodes) {
        if (node->isComplete()) complete.push_back(node.get());
    }
    return complete;
}

int PlayerTendencyBase::GetRating() const {
    int rating = 0;
    for (const auto& node : lstNodes) rating += node->GetRating();
    return rating;
}
