/*
 * Read-only interface to a tendency node, covering its place in the tree, its points and its
 * progress. Code that holds it can query a node without knowing the class behind it.
 */
#pragma once

#include "tables/progression/PrevNodeDataList.h"

#include <string>

struct PlayerTendencyNodeData;

// One node of a tendency tree as the model and the screens both see it.
class IPlayerTendencyNode {
public:
    // Virtual, so that deleting a node through this interface runs the derived destructor.
    virtual ~IPlayerTendencyNode() = default;

    virtual const PlayerTendencyNodeData* nodeData() const = 0;
    virtual int nodeNo() const = 0;
    virtual int tendencyID() const = 0;
    virtual int nodeLevel() const = 0;
    virtual std::string iconName() const = 0;
    virtual const PlayerTendency::PrevNodeDataList* prevNodes() const = 0;
    virtual int prevNodeCount() const = 0;
    virtual int currPoint() const = 0;
    virtual int developPoint() const = 0;
    virtual int maxPoint() const = 0;
    virtual bool isDevelop() const = 0;
    virtual bool isComplete() const = 0;
    // Takes both the tree's id and the node's number, so a match on one of them alone can be told
    // apart from the same node.
    virtual bool Equals(int tendencyID, int nodeNo) const = 0;
};
