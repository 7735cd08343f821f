#pragma once

#include "appearance/ResourceCaching.h"

#include <vector>

// Part template TIDs in order of first appearance, each once; 0 and below are not parts.
class ResourceCaching::PartsItemTIDs {
public:
    explicit PartsItemTIDs(int capacity) { list.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0)); }

    void Add(int tid);
    void Clear() { list.clear(); }

    std::vector<int> list;
};
