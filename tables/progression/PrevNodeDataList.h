#pragma once

#include "base/EnumNames.h"

#include <cstddef>
#include <vector>

namespace PlayerTendency {

// The direction of the line drawn from a node to one of its predecessors.
VESK_ENUM(NodeLineDirectType, int,
          (Line_01, 0), (Line_03, 1), (Line_05, 2), (Line_07, 3), (Line_09, 4), (Line_11, 5), (Max, 6))

// One predecessor link of a tendency node.
struct PrevNodeData {
    NodeLineDirectType dirType = NodeLineDirectType::Max;
    int prevNodeNo = 0;

    PrevNodeData() = default;
    PrevNodeData(NodeLineDirectType dirType, int prevNodeNo) : dirType(dirType), prevNodeNo(prevNodeNo) {}

    bool isValid() const { return dirType != NodeLineDirectType::Max && prevNodeNo >= 1; }
};

// A node's valid predecessor links in the order given; invalid links are never kept.
class PrevNodeDataList {
public:
    void Add(NodeLineDirectType dirType, int prevNodeNo) { Add(PrevNodeData(dirType, prevNodeNo)); }
    void Add(const PrevNodeData& link) {
        if (link.isValid()) lstPrevNode.push_back(link);
    }
    // The first link of the direction, or null.
    const PrevNodeData* Get(NodeLineDirectType dirType) const {
        for (const PrevNodeData& link : lstPrevNode) {
            if (link.dirType == dirType) return &link;
        }
        return nullptr;
    }
    void Clear() { lstPrevNode.clear(); }
    std::size_t Count() const { return lstPrevNode.size(); }

    std::vector<PrevNodeData> lstPrevNode;
};

}  // namespace PlayerTendency
