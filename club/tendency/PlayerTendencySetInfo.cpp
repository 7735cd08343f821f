/*
 * Drives node selection on a card's tendency tree. SetPlayer takes the card and has ApplyNodeInfos
 * build a record for each table row; SetNode then picks a node and collects the unfinished nodes
 * on the way to it. The preview queries read that path, which counts as a preview only from two
 * entries up; below that the missing points come from the selected node alone.
 */
#include "club/tendency/PlayerTendencySetInfo.h"

#include "club/card/PlayerBase.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "tables/progression/TendencyListTBL.h"

#include <algorithm>
#include <utility>

namespace PlayerTendency {

void SetInfo::SetPlayer(std::shared_ptr<PlayerBase> card) {
    ResetNode();
    player = std::move(card);
    if (!player) return;
    PlayerTendencyBase* tree = player->tendencyBase();
    ApplyNodeInfos(tree ? tree->tendencyID : 0);
}

void SetInfo::ApplyNodeInfos(int id) {
    // The selection and the path may point into the old list.
    ResetNode();
    tendencyID = id;
    lstNodes.clear();
    const PlayerTendencyDataList* rows = TendencyListTBL::GetDataList(id);
    if (!rows || !player) return;
    // The loop variable is a reference because each record keeps the row's address; with a copy
    // that pointer would dangle after the iteration.
    for (const PlayerTendencyNodeData& row : rows->lstData) lstNodes.push_back(std::make_unique<NodeInfo>(player, &row));
}

void SetInfo::ResetNode() {
    selNode = nullptr;
    lstPreviews.clear();
}

// Null skips the toggle, empties the selection and the path, and returns false.
bool SetInfo::SetNode(const IPlayerTendencyNode* node) {
    if (node && node->nodeNo() == selNodeNo()) {
        ResetNode();
        return false;
    }
    selNode = node;
    GetPreviewNodes(node);
    return selNode != nullptr;
}

NodeInfo* SetInfo::GetNode(int id, int nodeNo) const {
    for (const auto& info : lstNodes) {
        if (info->Equals(id, nodeNo)) return info.get();
    }
    return nullptr;
}

// Matches by number without the tree id, which is enough here because the list is filled from a
// single tree.
NodeInfo* SetInfo::GetNodeInfo(int nodeNo) const {
    for (const auto& info : lstNodes) {
        if (info->nodeData() && info->nodeData()->nodeNo == nodeNo) return info.get();
    }
    return nullptr;
}

bool SetInfo::IsPreviewNode(const IPlayerTendencyNode* node) const {
    // A lone selection is no preview, so the answer is false even for the selected node itself.
    if (!node || !isPreview()) return false;
    return std::any_of(lstPreviews.begin(), lstPreviews.end(), [node](const IPlayerTendencyNode* path) {
        return path->Equals(node->tendencyID(), node->nodeNo());
    });
}

bool SetInfo::IsBliendNode(const IPlayerTendencyNode* node) const {
    if (!node || !node->prevNodes()) return false;
    for (const PrevNodeData& link : node->prevNodes()->lstPrevNode) {
        const NodeInfo* prev = GetNode(node->tendencyID(), link.prevNodeNo);
        if (prev && !prev->isComplete()) return true;
    }
    return false;
}

PlayerTendencyBase* SetInfo::tendencyBase() const { return player ? player->tendencyBase() : nullptr; }

int SetInfo::GetPreviewDevelopPoint() const {
    if (isPreview()) {
        int sum = 0;
        // A selection missing 2 points with one prerequisite missing 3 gives 5.
        for (const IPlayerTendencyNode* node : lstPreviews) sum += node->developPoint();
        return sum;
    }
    return selNode ? selNode->developPoint() : 0;
}

void SetInfo::GetPreviewNodes(const IPlayerTendencyNode* node) {
    lstPreviews.clear();
    if (!node) return;
    std::set<int> visited;
    // The walk starts at the selected node, so when that node is unfinished it is the first path
    // entry and its prerequisites follow depth first.
    RecursivePreviewNodes(node->nodeNo(), visited);
}

// A downloaded tree may hold a cycle; each node is visited once, which on an acyclic tree only
// skips walks whose nodes are already in the path.
void SetInfo::RecursivePreviewNodes(int nodeNo, std::set<int>& visited) {
    if (!visited.insert(nodeNo).second) return;
    const NodeInfo* info = GetNodeInfo(nodeNo);
    if (!info) return;
    // A complete node is left out of the path, but its links are still followed below, so an
    // unfinished node behind it is found as well.
    if (!info->isComplete() && std::find(lstPreviews.begin(), lstPreviews.end(), info) == lstPreviews.end()) {
        lstPreviews.push_back(info);
    }
    if (!info->prevNodes()) return;
    for (const PrevNodeData& link : info->prevNodes()->lstPrevNode) RecursivePreviewNodes(link.prevNodeNo, visited);
}

}  // namespace PlayerTendency
