/*
 * Keeps a count per kind beside the flag bits: adding raises the count and sets the bit, and the
 * bit is cleared once removals bring the count to 0.
 */
#include "club/goods/ActiveKind.h"

#include <algorithm>

namespace User {

ActiveKindData* ActiveKind::Find(int kind) {
    const auto found = std::find_if(list.begin(), list.end(), [kind](const ActiveKindData& d) { return d.kind == kind; });
    return found != list.end() ? &*found : nullptr;
}

const ActiveKindData* ActiveKind::Get(int kind) const {
    // Find only searches, so the cast shares one lookup between both callers and changes nothing.
    return const_cast<ActiveKind*>(this)->Find(kind);
}

void ActiveKind::Add(int kind) {
    ActiveKindData* data = Find(kind);
    if (!data) data = &list.emplace_back(kind);
    ++data->count;
    activeKindType.Active(kind);
}

void ActiveKind::Remove(int kind) {
    ActiveKindData* data = Find(kind);
    if (!data) return;
    --data->count;
    if (data->count <= 0) {
        // The entry stays in the list at 0, so Get still returns it and a later Add reuses it.
        data->count = 0;
        activeKindType.Remove(kind);
    }
}

void ActiveKind::Clear() {
    activeKindType.Clear();
    list.clear();
}

}  // namespace User
