#pragma once

#include "club/tendency/PlayerTendencyBase.h"

#include <utility>
#include <vector>

namespace TendencyTest {

// (node number, points) in list order.
inline std::vector<std::pair<int, int>> Nodes(const PlayerTendencyBase& tree) {
    std::vector<std::pair<int, int>> out;
    for (const auto& node : tree.lstNodes) out.emplace_back(node->nodeNo(), node->currPoint());
    return out;
}

// (kind, total value) in map order.
inline std::vector<std::pair<int, int>> Kinds(const PlayerTendencyBase& tree) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [kind, list] : tree.dicKindNodes) out.emplace_back(kind, list.totalValue());
    return out;
}

}  // namespace TendencyTest
