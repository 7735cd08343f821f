#pragma once

#include "tables/card/IRating.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Manage::Rating {

// Sums of ratings over anything that holds contributors: one object, a list, an array or a map
// (its values), of objects, raw pointers or smart pointers. Elements that are not IRating add
// nothing; a null container or element adds 0. Computed on every call; nothing is cached.
class Utility {
public:
    static int GetRating(const IRating* rating) { return rating ? rating->GetRating() : 0; }
    static int GetRating(const IRating& rating) { return rating.GetRating(); }

    template <class Container>
        requires(!std::derived_from<Container, IRating>)
    static int GetRating(const Container* container) {
        return container ? GetRating(*container) : 0;
    }

    template <class Container>
        requires(!std::derived_from<Container, IRating> && requires(const Container& c) { c.begin(); c.end(); })
    static int GetRating(const Container& container) {
        int sum = 0;
        for (const auto& element : container) sum += ElementRating(element);
        return sum;
    }

private:
    template <class T>
    static int ElementRating(const T& element) {
        if constexpr (requires { element.first; element.second; }) {
            return ElementRating(element.second);
        } else if constexpr (std::is_pointer_v<T>) {
            return element ? ElementRating(*element) : 0;
        } else if constexpr (requires { element.get(); *element; }) {
            return element ? ElementRating(*element) : 0;
        } else if constexpr (std::derived_from<T, IRating>) {
            return element.GetRating();
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* rating = dynamic_cast<const IRating*>(&element);
            return rating ? rating->GetRating() : 0;
        } else {
            return 0;
        }
    }
};

}  // namespace Manage::Rating
