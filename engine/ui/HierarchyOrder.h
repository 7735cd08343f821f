#pragma once

namespace Engine {

class Transform;

// Which of two objects comes first in a walk of the scenes (a parent before its children,
// siblings in order, scenes in the order they were made).
class HierarchyOrder {
public:
    static bool Before(const Transform& a, const Transform& b);
};

}  // namespace Engine
