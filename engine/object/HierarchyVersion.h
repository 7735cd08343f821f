#pragma once

#include <cstdint>

namespace Engine {

// Changes whenever any transform's list of children changes: a child added, let go of or
// destroyed, the order of siblings changed, or a transform replaced by a subclass taking over
// its children. Equal readings mean every child list, and every child in it, is as it was.
std::uint64_t HierarchyVersion();

}  // namespace Engine
