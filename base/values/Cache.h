#pragma once

#include "base/OrderedMap.h"

#include <cstddef>

// A dictionary where adding a present key replaces its value, and a lookup of a missing key
// answers the default value without adding anything.
template <class K, class V>
class Cache {
public:
    explicit Cache(int capacity = 0) {
        if (capacity > 0) values_.reserve(static_cast<std::size_t>(capacity));
    }

    void Add(const K& key, V value) {
        values_.erase(key);
        values_.emplace(key, std::move(value));
    }
    V Find(const K& key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? V{} : it->second;
    }
    bool Remove(const K& key) { return values_.erase(key) > 0; }
    void Clear() { values_.clear(); }
    int Count() const { return static_cast<int>(values_.size()); }
    const OrderedMap<K, V>& values() const { return values_; }

private:
    OrderedMap<K, V> values_;
};
