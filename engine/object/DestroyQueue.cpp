/*
 * Holds pending destroys with their due times and carries out the due ones in Process. Entries
 * keep the control block, not the object, so an object that died earlier shows up as a null
 * pointer and is skipped.
 */
#include "engine/object/DestroyQueue.h"

#include <algorithm>

namespace Engine {

std::vector<DestroyQueue::Entry>& DestroyQueue::Entries() {
    static auto* entries = new std::vector<Entry>();  // never freed: see SceneManager
    return *entries;
}

void DestroyQueue::Add(Object* obj, double dueTime) { Entries().push_back({obj->control(), dueTime}); }

bool DestroyQueue::IsQueued(const Object* obj) {
    const auto& all = Entries();
    return std::any_of(all.begin(), all.end(), [obj](const Entry& e) { return e.control->object == obj; });
}

void DestroyQueue::Process(double now) {
    auto& all = Entries();
    // OnDestroy may queue more; those that are due go in this pass too.
    for (size_t i = 0; i < all.size(); ++i) {
        // The small margin lets a due time that rounding put just above now still count.
        if (all[i].due > now + 1e-9) continue;
        Object* obj = all[i].control->object;
        // Emptied before the destroy, whose callbacks may grow the vector; an empty control also
        // marks the entry as done.
        all[i].control.reset();
        if (obj) Object::DestroyImmediate(obj);
    }
    // Drops finished entries and those whose object has died by another route, even if not yet
    // due.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Entry& e) { return !e.control || !e.control->object; }),
              all.end());
}

void DestroyQueue::Clear() { Entries().clear(); }

}  // namespace Engine
