#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {

// The first T on the owner's game object, looked up once instead of at every call. Components
// are only ever appended to an object and never move to another, so the one found stays the
// first while it lives; when it is gone, or none was found, the next call looks again. A copy of
// the owner holds its original's find, which the object check sends looking for its own.
template <class T>
class SiblingComponent {
public:
    T* Get(const Component& owner) const {
        if (T* found = found_.get(); found && found->gameObject() == owner.gameObject()) return found;
        T* found = owner.GetComponent<T>();
        found_ = Ref<T>(found);
        return found;
    }

private:
    mutable Ref<T> found_;
};

}  // namespace Engine
