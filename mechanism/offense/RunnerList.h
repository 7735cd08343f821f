#pragma once

#include <memory>
#include <vector>

namespace Vesk::Mechanism {

// A runner timeline: entries in time order and the index of the one under way. Entries before
// the index have happened, entries after it are queued. Entries are shared so a runner's send
// list can hold them too.
template <class T>
class RunnerList {
public:
    using Item = std::shared_ptr<T>;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    const Item& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    Item At(int i) const { return Valid(i) ? items_[static_cast<std::size_t>(i)] : nullptr; }
    void Add(Item item) { items_.push_back(std::move(item)); }
    // An index past the end appends.
    void Insert(int index, Item item) {
        if (index < 0 || index >= Count()) {
            Add(std::move(item));
            return;
        }
        items_.insert(items_.begin() + index, std::move(item));
    }
    // Drops the entries from `index` on.
    void RemoveFrom(int index) {
        if (index >= 0 && index < Count()) items_.erase(items_.begin() + index, items_.end());
    }
    void RemoveAt(int index) {
        if (Valid(index)) items_.erase(items_.begin() + index);
    }
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    int LastIdx() const { return Count() - 1; }
    Item LastItem() const { return Empty() ? nullptr : items_.back(); }
    Item CurrentItem() const { return At(currIdx); }
    Item PrevItem() const { return At(PrevIdx()); }
    // Any entry after the current one, the first included: the duplicate test of a new state
    // depends on seeing it.
    Item NextItem() const { return At(NextIdx()); }
    // The same entries without taking a share of them, for the reads of every step; a pointer
    // holds only until the list changes.
    T* CurrentEntry() const { return EntryAt(currIdx); }
    T* PrevEntry() const { return EntryAt(PrevIdx()); }
    T* NextEntry() const { return EntryAt(NextIdx()); }
    T* LastEntry() const { return EntryAt(LastIdx()); }
    // Keeps the first nextIndex entries; negative means everything up to the current one.
    void RemoveReserveItem(int nextIndex) {
        if (nextIndex < 0) nextIndex = currIdx + 1;
        if (Empty() || nextIndex >= Count()) return;
        RemoveFrom(nextIndex);
    }
    void Reset() {
        currIdx = 0;
        items_.clear();
    }

    int currIdx = 0;

private:
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    // -1 (no entry) when the current index has no neighbour on that side.
    int PrevIdx() const { return currIdx < 1 ? -1 : currIdx - 1; }
    int NextIdx() const { return currIdx < 0 ? -1 : currIdx + 1; }
    T* EntryAt(int i) const { return Valid(i) ? items_[static_cast<std::size_t>(i)].get() : nullptr; }

    std::vector<Item> items_;
};

}  // namespace Vesk::Mechanism
