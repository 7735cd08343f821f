#pragma once

#include "engine/object/Object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Names one handler of an Event for Remove; 0 names none.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

inline std::uint64_t NextEventTokenId() {
    static std::uint64_t last = 0;
    return ++last;
}

// A multicast delegate. Handlers are called in the order they were added. A raise walks the
// handlers present when it began: one added meanwhile waits for the next raise, one removed
// meanwhile is not called. A handler that is a member of an engine object is skipped (and
// dropped) once that object is destroyed.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }

    EventToken Add(std::function<void(Args...)> handler) {
        if (!handler) return {};
        return Push(std::move(handler), Identity{}, nullptr);
    }

    // Identity is the object and the method, so adding the same pair twice registers it twice.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    EventToken Add(T* obj, M method) {
        if (!obj) return {};
        std::shared_ptr<ObjectControl> control;
        if constexpr (std::is_base_of_v<Object, T>) control = obj->control();
        return Push([obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); },
                    MakeIdentity(obj, method), std::move(control));
    }

    bool Remove(EventToken token) {
        if (!token) return false;
        for (auto& h : handlers_) {
            if (!h->removed && h->token == token.id) {
                Drop(*h);
                return true;
            }
        }
        return false;
    }

    // Removes the most recently added registration of this object and method.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(T* obj, M method) {
        const Identity id = MakeIdentity(obj, method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (!(*it)->removed && (*it)->identity == id) {
                Drop(**it);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& h : handlers_) h->removed = true;
        live_ = 0;
        Compact();
    }

    template <class... A>
    void Invoke(A&&... args) {
        const size_t count = handlers_.size();
        ++depth_;
        for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
            Handler* h = handlers_[i].get();
            if (h->removed) continue;
            if (h->control && !h->control->object) {
                Drop(*h);
                continue;
            }
            h->fn(args...);
        }
        --depth_;
        Compact();
    }

    int Count() const { return live_; }
    explicit operator bool() const { return live_ > 0; }

private:
    struct Identity {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler {
        std::function<void(Args...)> fn;
        Identity identity;
        std::shared_ptr<ObjectControl> control;
        std::uint64_t token = 0;
        bool removed = false;
    };

    template <class T, class M>
    static Identity MakeIdentity(T* obj, M method) {
        static_assert(sizeof(M) <= sizeof(Identity::method), "member pointer too large");
        Identity id;
        id.object = obj;
        std::memcpy(id.method.data(), &method, sizeof(M));
        return id;
    }

    EventToken Push(std::function<void(Args...)> fn, Identity identity, std::shared_ptr<ObjectControl> control) {
        auto h = std::make_unique<Handler>();
        h->fn = std::move(fn);
        h->identity = identity;
        h->control = std::move(control);
        h->token = NextEventTokenId();
        const EventToken token{h->token};
        handlers_.push_back(std::move(h));
        ++live_;
        return token;
    }

    void Drop(Handler& h) {
        h.removed = true;
        --live_;
        Compact();
    }

    // Handlers stay in place while a raise runs: the one being called must not move.
    void Compact() {
        if (depth_ > 0) return;
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return h->removed; }),
                        handlers_.end());
    }

    void CopyFrom(const Event& other) {
        for (const auto& h : other.handlers_) {
            if (!h->removed) Push(h->fn, h->identity, h->control);
        }
    }

    std::vector<std::unique_ptr<Handler>> handlers_;
    int live_ = 0;
    int depth_ = 0;
};

}  // namespace Engine
