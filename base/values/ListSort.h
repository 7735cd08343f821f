#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// A comparison made of a chain of comparisons in order of priority: the first one that tells
// two items apart decides. The card inventory keeps one chain per sort kind.
template <class T>
class ListSort {
public:
    // Negative when left comes first, positive when right does, 0 when this criterion ties.
    using onSort = std::function<int(const T& left, const T& right)>;

    ListSort() = default;
    ListSort(std::initializer_list<onSort> sorts) : lstSort(sorts) {}
    explicit ListSort(std::span<const onSort> sorts) : lstSort(sorts.begin(), sorts.end()) {}

    void Add(std::initializer_list<onSort> sorts) { lstSort.insert(lstSort.end(), sorts); }
    void Add(std::span<const onSort> sorts) { lstSort.insert(lstSort.end(), sorts.begin(), sorts.end()); }

    int Compare(const T& left, const T& right) const {
        for (const onSort& sort : lstSort) {
            if (!sort) continue;
            if (const int result = sort(left, right); result != 0) return result;
        }
        return 0;
    }
    // The chain as a strict ordering for the standard sorts.
    bool Less(const T& left, const T& right) const { return Compare(left, right) < 0; }
    auto AsLess() const {
        return [this](const T& left, const T& right) { return Less(left, right); };
    }

    // Higher ratings first. A card is reached through a pointer-like handle or directly; an
    // empty handle has no rating and goes after every card.
    template <class Card>
    static int CompareByRating_Sum(const Card& left, const Card& right) {
        if constexpr (std::is_constructible_v<bool, const Card&>) {
            if (!left || !right) return left ? -1 : (right ? 1 : 0);
        }
        const auto l = RatingOf(left);
        const auto r = RatingOf(right);
        if (l > r) return -1;
        if (l < r) return 1;
        return 0;
    }

    std::vector<onSort> lstSort;

private:
    template <class Card>
    static auto RatingOf(const Card& card) {
        if constexpr (requires { card->GetRating(); }) {
            return card->GetRating();
        } else {
            return card.GetRating();
        }
    }
};
