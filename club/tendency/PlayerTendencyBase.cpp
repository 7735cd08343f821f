#include "club/tendency/PlayerTendencyBase.h"

#include "tables/progression/TendencyListTBL.h"

#include <algorithm>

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
        node->SetPoint(std::min(point, node->maxPoint()));
        CompletePrerequisites(*node);
    }
    RebuildKindNodes();
}

// The design tables keep the links free of cycles, so no visited set is kept.
void PlayerTendencyBase::CompletePrerequisites(const PlayerTendencyNodeBase& node) {
    const PlayerTendency::PrevNodeDataList* links = node.prevNodes();
    if (!links) return;
    for (const PlayerTendency::PrevNodeData& link : links->lstPrevNode) {
        if (!link.isValid()) continue;
        PlayerTendencyNodeBase* prev = AddNodeBase(link.prevNodeNo);
        if (!prev) continue;
        prev->SetPoint(prev->maxPoint());
        CompletePrerequisites(*prev);
    }
}

void PlayerTendencyBase::RebuildKindNodes() {
    dicKindNodes.clear();
    for (const auto& node : lstNodes) {
        if (!node->isComplete()) continue;
        const int kind = node->nodeKind();
        auto it = dicKindNodes.find(kind);
        if (it == dicKindNodes.end()) it = dicKindNodes.try_emplace(kind, tendencyID, kind).first;
        it->second.AddNodeBase(node.get());
    }
}

void PlayerTendencyBase::ResetTendency() {
    for (const auto& node : lstNodes) node->SetPoint(0);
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
