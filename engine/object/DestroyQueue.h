#pragma once

#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace Engine {

// Destroys asked for with Object::Destroy, carried out at the end of the frame in which they
// fall due (scaled time).
class DestroyQueue {
public:
    static void Add(Object* obj, double dueTime);
    static bool IsQueued(const Object* obj);
    static void Process(double now);
    static void Clear();

private:
    struct Entry {
        std::shared_ptr<ObjectControl> control;
        double due = 0.0;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Engine
