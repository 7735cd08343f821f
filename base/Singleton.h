#pragma once

#include <memory>
#include <new>
#include <type_traits>

// The one lazily made instance of a manager or table: `class Foo : public Singleton<Foo>`.
// Foo keeps its parameterless constructor protected, so only Inst makes it; a Foo that anyone
// could construct is refused when the build first uses Foo::Inst. The instance is never released:
// it lives until the process ends, and clearing its data is the class's own Destroy.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Inst() {
        static_assert(!std::is_default_constructible_v<T>,
                      "constructor exception.: a Singleton<T> class keeps its constructor protected");
        // Made on first use and never destroyed, so no manager outlives another at exit.
        alignas(Holder) static unsigned char storage[sizeof(Holder)];
        static T* const instance = std::construct_at(reinterpret_cast<Holder*>(storage));
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Reaches T's protected constructor without T having to befriend Singleton.
    struct Holder final : T {
        Holder() = default;
    };
};
