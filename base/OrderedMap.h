/*
 * A hash map in two parts: a deque of slots that holds the entries in insertion order, and a flat
 * table of slot numbers, searched by linear probing, that finds them. A lookup hashes the key,
 * walks the table from the key's home bucket and ends at a slot; iteration walks the slots and
 * passes over the emptied ones. An insert calls PrepareInsert, pushes a slot and then calls
 * Commit, in that order, since PrepareInsert may renumber the slots and rebuild the table. The
 * table stays at most half full, so a probe for a missing key meets an empty bucket and ends.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Hashes for OrderedMap keys. Text keys hash as std::string_view, so a map keyed by std::string
// is searched with a std::string_view (or a literal) without making a string.
template <class K>
struct OrderedMapHash : std::hash<K> {};

template <>
struct OrderedMapHash<std::string> {
    using is_transparent = void;
    // The map hands the caller's key straight to the hasher, so a stored std::string and a
    // std::string_view with the same text must give the same hash; both come through here.
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

template <class A, class B>
struct OrderedMapHash<std::pair<A, B>> {
    // Each half goes through its own OrderedMapHash. The mixing makes the order of the halves
    // count, and equal halves do not cancel out as they would in a plain xor.
    std::size_t operator()(const std::pair<A, B>& key) const noexcept {
        const std::size_t h = OrderedMapHash<A>{}(key.first);
        return h ^ (OrderedMapHash<B>{}(key.second) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
    }
};

// A map that walks its entries in insertion order, with hashed lookups. Entries live in a deque
// of slots; erase empties a slot (the order of the rest stays, and no other iterator moves) and a
// later insert compacts the slots when most are empty. Inserting invalidates iterators as a
// vector's insert does; references to values stay valid until the next compaction. Re-inserting
// an erased key puts it at the end.
template <class K, class V, class Hash = OrderedMapHash<K>, class KeyEqual = std::equal_to<>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using hasher = Hash;
    using key_equal = KeyEqual;

private:
    struct Slot {
        std::optional<value_type> entry;
        // Kept so that Rehash, BucketOfSlot and EraseBucket can find an entry's home bucket
        // without calling the hasher again.
        std::size_t hash = 0;
    };
    using Slots = std::deque<Slot>;

public:
    template <bool Const>
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using SlotsPtr = std::conditional_t<Const, const Slots*, Slots*>;

        Iterator() = default;
        // Moves on to the first live slot at or after `pos`, so begin() is right even when the
        // leading slots are empty; a position equal to the slot count stays as the end.
        Iterator(SlotsPtr slots, std::size_t pos) : slots_(slots), pos_(pos) { SkipEmpty(); }
        operator Iterator<true>() const
            requires(!Const)
        {
            return Iterator<true>(slots_, pos_);
        }

        reference operator*() const { return *(*slots_)[pos_].entry; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++pos_;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Only positions are compared, so both iterators must come from the same map.
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.pos_ == b.pos_; }

    private:
        friend class OrderedMap;
        void SkipEmpty() {
            while (slots_ && pos_ < slots_->size() && !(*slots_)[pos_].entry) ++pos_;
        }

        SlotsPtr slots_ = nullptr;
        std::size_t pos_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        reserve(entries.size());
        for (const value_type& e : entries) insert(e);
    }
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // Slots hold const keys, so assignment rebuilds instead of assigning element by element.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            // The copy is complete before this map changes, so a copy that throws leaves it as it
            // was.
            OrderedMap copy(other);
            swap(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        OrderedMap taken(std::move(other));
        swap(taken);
        return *this;
    }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return live_; }
    bool empty() const { return live_ == 0; }

    void clear() {
        slots_.clear();
        buckets_.clear();
        live_ = 0;
        dead_ = 0;
        // Goes with an empty table. Home cannot shift by 64, so FindBucket returns before calling
        // it when there are no buckets, and Rehash sets a usable shift before the next Commit.
        shift_ = 64;
    }

    void reserve(size_type count) {
        // Sizes only the table, not the deque of slots, and never shrinks it.
        if (count * 2 > buckets_.size()) Rehash(BucketCountFor(count));
    }

    template <class Q = K>
    iterator find(const Q& key) {
        const std::size_t slot = FindSlot(key);
        return slot == NotFound ? end() : iterator(&slots_, slot);
    }
    template <class Q = K>
    const_iterator find(const Q& key) const {
        const std::size_t slot = FindSlot(key);
        return slot == NotFound ? end() : const_iterator(&slots_, slot);
    }
    template <class Q = K>
    bool contains(const Q& key) const {
        return FindSlot(key) != NotFound;
    }
    template <class Q = K>
    size_type count(const Q& key) const {
        return contains(key) ? 1 : 0;
    }

    template <class Q = K>
    V& at(const Q& key) {
        // Dropping const is allowed because this overload is chosen only for a map that is not
        // const.
        return const_cast<V&>(std::as_const(*this).at(key));
    }
    template <class Q = K>
    const V& at(const Q& key) const {
        const std::size_t slot = FindSlot(key);
        if (slot == NotFound) throw std::out_of_range("OrderedMap::at: no such key");
        return slots_[slot].entry->second;
    }

    // A missing key is stored with a value-initialized V, so even a read through this operator can
    // add an entry and invalidate iterators.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    // The key inside the pair is const, so it is copied; only the value is moved.
    std::pair<iterator, bool> insert(value_type&& entry) { return try_emplace(entry.first, std::move(entry.second)); }

    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto result = try_emplace(key, std::forward<M>(value));
        // The value is still whole here: TryEmplace looks for the key before it touches the
        // arguments, so a duplicate has not moved from them. The entry keeps its old place in the
        // order.
        if (!result.second) result.first->second = std::forward<M>(value);
        return result;
    }

    // Builds the entry first, as std::map does; a duplicate key drops it again.
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        PrepareInsert();
        Slot& slot = slots_.emplace_back();
        slot.entry.emplace(std::forward<Args>(args)...);
        slot.hash = hasher_(slot.entry->first);
        // The new slot is not in the table yet, so this can find only an older entry with an equal
        // key. Popping the last slot then leaves the other slot numbers as they were.
        const std::size_t existing = FindSlot(slot.entry->first, slot.hash);
        if (existing != NotFound) {
            slots_.pop_back();
            return {iterator(&slots_, existing), false};
        }
        return {Commit(), true};
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        return TryEmplace(key, std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        return TryEmplace(std::move(key), std::forward<Args>(args)...);
    }

    template <class Q = K>
    size_type erase(const Q& key) {
        const std::size_t hash = hasher_(key);
        const std::size_t bucket = FindBucket(key, hash);
        if (bucket == NotFound) return 0;
        EraseBucket(bucket);
        return 1;
    }
    iterator erase(const_iterator it) {
        // The iterator must stand on a live entry, not at end(), because BucketOfSlot reads that
        // slot's hash and searches until it finds it.
        const std::size_t slot = it.pos_;
        EraseBucket(BucketOfSlot(slot));
        // The constructor skips empty slots, so this is the next live entry or end().
        return iterator(&slots_, slot + 1);
    }
    iterator erase(iterator it) { return erase(const_iterator(it)); }

    auto keys() const { return std::views::keys(*this); }
    auto values() const { return std::views::values(*this); }
    auto values() { return std::views::values(*this); }

    void swap(OrderedMap& other) noexcept {
        slots_.swap(other.slots_);
        buckets_.swap(other.buckets_);
        std::swap(live_, other.live_);
        std::swap(dead_, other.dead_);
        std::swap(shift_, other.shift_);
    }

private:
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    // Fibonacci hashing spreads keys such as 1001000, 1002000 that share their low bits.
    std::size_t Home(std::size_t hash) const {
        // Keeps the top bits of the product: with 16 buckets shift_ is 60, which leaves a number
        // from 0 to 15.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    // Wraps a probe around the table, which works only because the bucket count is a power of two.
    std::size_t Mask() const { return buckets_.size() - 1; }

    static std::size_t BucketCountFor(size_type count) {
        // Doubling from 16 keeps the count a power of two, as Mask and Home need. For 8 entries 16
        // is enough; for 9 it is below 18, so the result is 32.
        std::size_t buckets = 16;
        while (buckets < count * 2) buckets *= 2;
        return buckets;
    }

    template <class Q>
    std::size_t FindBucket(const Q& key, std::size_t hash) const {
        if (buckets_.empty()) return NotFound;
        for (std::size_t b = Home(hash);; b = (b + 1) & Mask()) {
            const std::uint32_t ref = buckets_[b];
            // An empty bucket proves the key absent, because erasing closes the gaps it makes in a
            // probe chain.
            if (ref == 0) return NotFound;
            const Slot& slot = slots_[ref - 1];
            // The stored hash is compared first, so keys with different hashes are never compared
            // themselves.
            if (slot.hash == hash && equal_(slot.entry->first, key)) return b;
        }
    }
    template <class Q>
    std::size_t FindSlot(const Q& key, std::size_t hash) const {
        const std::size_t bucket = FindBucket(key, hash);
        return bucket == NotFound ? NotFound : buckets_[bucket] - 1;
    }
    template <class Q>
    std::size_t FindSlot(const Q& key) const {
        return FindSlot(key, hasher_(key));
    }

    std::size_t BucketOfSlot(std::size_t slot) const {
        // There is no exit for a slot that is not in the table, so callers must pass a live one.
        for (std::size_t b = Home(slots_[slot].hash);; b = (b + 1) & Mask()) {
            if (buckets_[b] == slot + 1) return b;
        }
    }

    template <class KeyArg, class... Args>
    std::pair<iterator, bool> TryEmplace(KeyArg&& key, Args&&... args) {
        const std::size_t hash = hasher_(key);
        // The lookup comes before PrepareInsert, so a duplicate key neither compacts nor grows
        // anything and leaves the key and arguments unmoved.
        const std::size_t existing = FindSlot(key, hash);
        if (existing != NotFound) return {iterator(&slots_, existing), false};
        PrepareInsert();
        Slot& slot = slots_.emplace_back();
        slot.entry.emplace(std::piecewise_construct, std::forward_as_tuple(std::forward<KeyArg>(key)),
                           std::forward_as_tuple(std::forward<Args>(args)...));
        // Still right after a rehash, since the full hash does not depend on the bucket count.
        slot.hash = hash;
        return {Commit(), true};
    }

    // Room for one more entry: compacts mostly-empty slots, grows the index at half load.
    void PrepareInsert() {
        // The floor of 32 spares small maps the work. Above it, 40 empty slots with 39 live ones
        // compact, while 40 with 40 do not.
        if (dead_ >= 32 && dead_ > live_) Compact();
        // A ninth entry in 16 buckets gives 18 > 16, so the table grows to 32 before the entry is
        // pushed.
        if ((live_ + 1) * 2 > buckets_.size()) Rehash(BucketCountFor(live_ + 1));
    }

    // Indexes the slot just pushed at the back.
    iterator Commit() {
        const std::size_t slot = slots_.size() - 1;
        // Needs the slot's hash already set and a free bucket, which PrepareInsert has made sure
        // of.
        std::size_t b = Home(slots_[slot].hash);
        while (buckets_[b] != 0) b = (b + 1) & Mask();
        buckets_[b] = static_cast<std::uint32_t>(slot + 1);
        ++live_;
        return iterator(&slots_, slot);
    }

    void EraseBucket(std::size_t bucket) {
        // The emptied slot stays in the deque, so the slot numbers held by the table and by other
        // iterators keep their meaning.
        slots_[buckets_[bucket] - 1].entry.reset();
        --live_;
        ++dead_;
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        std::size_t hole = bucket;
        for (std::size_t b = (hole + 1) & Mask(); buckets_[b] != 0; b = (b + 1) & Mask()) {
            const std::size_t home = Home(slots_[buckets_[b] - 1].hash);
            // True when the entry's home lies after the hole and up to b, going around the end of
            // the table, so a probe for it never crosses the hole. With the hole at 3 and b at 4,
            // home 4 stays and home 2 moves into 3. With the hole at 15 and b at 0, home 0 stays
            // and home 15 moves.
            const bool staysPut = hole <= b ? (hole < home && home <= b) : (hole < home || home <= b);
            if (staysPut) continue;
            buckets_[hole] = buckets_[b];
            hole = b;
        }
        // Cleared only after the shifting, when the hole has reached the last bucket that was
        // vacated.
        buckets_[hole] = 0;
    }

    void Rehash(std::size_t bucketCount) {
        buckets_.assign(bucketCount, 0);
        shift_ = 64;
        // Ends at 64 less the base-two logarithm of the count: 60 for 16 buckets, 59 for 32.
        for (std::size_t n = bucketCount; n > 1; n /= 2) --shift_;
        for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
            // Erased slots stay out of the table, so a lookup can read the entry of any slot it
            // reaches.
            if (!slots_[slot].entry) continue;
            std::size_t b = Home(slots_[slot].hash);
            while (buckets_[b] != 0) b = (b + 1) & Mask();
            buckets_[b] = static_cast<std::uint32_t>(slot + 1);
        }
    }

    void Compact() {
        Slots kept;
        for (Slot& slot : slots_) {
            // Moving a slot moves the value but copies the key, which is const. Entries get new
            // addresses here, which is why references end at a compaction.
            if (slot.entry) kept.push_back(std::move(slot));
        }
        slots_.swap(kept);
        dead_ = 0;
        // Slot numbers have changed, so the whole table is rebuilt, at the same size.
        Rehash(buckets_.size());
    }

    Slots slots_;
    std::vector<std::uint32_t> buckets_;  // slot index + 1; 0 is an empty bucket
    size_type live_ = 0;
    // Emptied slots still in the deque; they slow iteration but take no buckets.
    size_type dead_ = 0;
    unsigned shift_ = 64;
    [[no_unique_address]] Hash hasher_;
    [[no_unique_address]] KeyEqual equal_;
};
