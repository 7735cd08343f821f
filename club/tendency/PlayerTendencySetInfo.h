#pragma once

#include "club/tendency/PlayerTendencyNodeInfo.h"

#include <memory>
#include <set>
#include <vector>

namespace PlayerTendency {

// The edit state of the tendency screens: every node of the card's tree, the selected node and
// the preview path (the selection and its prerequisites not yet complete). It only reads the
// card. Path entries point into lstNodes, so both are dropped whenever the list is rebuilt.
class SetInfo {
public:
    SetInfo() = default;

    // Clears the selection and the path, stores the card and lists its tree's nodes.
    void SetPlayer(std::shared_ptr<PlayerBase> player);
    void ApplyNodeInfos(int tendencyID);
    void ResetNode();
    // Selecting the selected node again unselects it; true when the node is now selected.
    bool SetNode(const IPlayerTendencyNode* node);
    NodeInfo* GetNode(int tendencyID, int nodeNo) const;
    NodeInfo* GetNodeInfo(int nodeNo) const;
    bool IsPreviewNode(const IPlayerTendencyNode* node) const;
    // A linked prerequisite held in the list is not complete.
    bool IsBliendNode(const IPlayerTendencyNode* node) const;

    PlayerTendencyBase* tendencyBase() const;
    int selNodeNo() const { return selNode ? selNode->nodeNo() : 0; }
    bool isPreview() const { return lstPreviews.size() > 1; }
    int GetPreviewDevelopPoint() const;
    int developPoint() const { return GetPreviewDevelopPoint(); }

    std::shared_ptr<PlayerBase> player;
    int tendencyID = 0;
    std::vector<std::unique_ptr<NodeInfo>> lstNodes;  // table order
    const IPlayerTendencyNode* selNode = nullptr;
    std::vector<const IPlayerTendencyNode*> lstPreviews;

private:
    void GetPreviewNodes(const IPlayerTendencyNode* node);
    void RecursivePreviewNodes(int nodeNo, std::set<int>& visited);
};

}  // namespace PlayerTendency
