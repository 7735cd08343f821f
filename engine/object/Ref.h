#pragma once

#include "engine/log/Exception.h"
#include "engine/object/Object.h"

#include <cstddef>
#include <source_location>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// Thrown when code reaches through a Ref whose object is gone, as the original's destroyed
// objects do (an empty Ref throws NullReferenceException); frame callbacks catch and log it.
class MissingReferenceException : public Exception {
public:
    [[gnu::always_inline]] explicit MissingReferenceException(
        std::string message, std::source_location where = std::source_location::current())
        : Exception(std::move(message), where) {}
    std::string_view TypeName() const override { return "MissingReferenceException"; }
};

// A weak handle to an engine object. Reads as null once the object is destroyed; a destroyed
// object compares equal to null and to every other dead handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : control_(obj ? obj->control() : nullptr), ptr_(obj) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : control_(other.control_), ptr_(other.ptr_) {}

    T* get() const { return control_ && control_->object ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    // The same object seen as another type; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset() {
        control_.reset();
        ptr_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(other.AsObject());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
        requires std::is_base_of_v<Object, U>
    bool operator==(const U* other) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(AsObjectOf(other));
    }

private:
    template <class U>
    friend class Ref;

    const Object* AsObject() const { return control_ ? control_->object : nullptr; }
    template <class U>
    static const Object* AsObjectOf(const U* p) {
        return p && p->IsAlive() ? static_cast<const Object*>(p) : nullptr;
    }
    T* Checked() const {
        T* p = get();
        if (p) return p;
        if (!control_) throw NullReferenceException();
        throw MissingReferenceException("The object of type '" + TypeNameOf(typeid(T)) +
                                        "' has been destroyed but you are still trying to access it.");
    }

    std::shared_ptr<ObjectControl> control_;
    T* ptr_ = nullptr;
};

}  // namespace Engine
