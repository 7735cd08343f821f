#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Vesk::Mechanism {

// A small map walked in the order its keys were first entered: a key removed and entered again
// keeps its old place, so replacing a base's owner does not move the base to the end of the walk.
// `clear` forgets that order too.
template <class K, class V>
class FirstEntryMap {
public:
    V* find(const K& key) {
        auto it = Locate(key);
        return it != slots_.end() && it->second ? &*it->second : nullptr;
    }
    const V* find(const K& key) const { return const_cast<FirstEntryMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    void set(const K& key, V value) {
        auto it = Locate(key);
        if (it == slots_.end()) {
            slots_.emplace_back(key, std::move(value));
        } else {
            it->second = std::move(value);
        }
    }
    void erase(const K& key) {
        auto it = Locate(key);
        if (it != slots_.end()) it->second.reset();
    }
    void clear() { slots_.clear(); }

    // Calls f(key, value) for every present entry in first-entry order. f must not change the map.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [key, value] : slots_) {
            if (value) f(key, *value);
        }
    }
    template <class F>
    void ForEach(F&& f) {
        for (auto& [key, value] : slots_) {
            if (value) f(key, *value);
        }
    }

private:
    auto Locate(const K& key) {
        return std::find_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s.first == key; });
    }

    std::vector<std::pair<K, std::optional<V>>> slots_;
};

}  // namespace Vesk::Mechanism
