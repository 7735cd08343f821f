/*
 * Tests three small containers: a chain of comparison functions, a keyed cache and a list of
 * observers. The chain asks its functions in order until one returns non-zero, the cache keeps one
 * value per key, and the observer list keeps duplicates and calls each entry.
 */
#include "base/values/Cache.h"
#include "base/values/ListSort.h"
#include "base/values/Observer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ListSortCacheObserverTestLocal {

namespace {

struct Card {
    int id = 0;
    int rating = 0;
    int GetRating() const { return rating; }
};
using CardPtr = std::shared_ptr<Card>;

// Compares instead of subtracting, since a difference of two ints can overflow. Both handles must
// be non-null.
int CompareByUniqueID(const CardPtr& l, const CardPtr& r) { return l->id < r->id ? -1 : (l->id > r->id ? 1 : 0); }

TEST(ListSort, FirstDecidingComparisonWinsAndAllTiesGiveZero) {
    auto zero = [](const int&, const int&) { return 0; };
    auto one = [](const int&, const int&) { return 1; };
    auto minus = [](const int&, const int&) { return -1; };
    EXPECT_EQ(ListSort<int>({zero, one}).Compare(1, 2), 1);
    EXPECT_EQ(ListSort<int>({minus, one}).Compare(1, 2), -1);
    EXPECT_EQ(ListSort<int>({zero, zero}).Compare(1, 2), 0);
    EXPECT_EQ(ListSort<int>().Compare(1, 2), 0);

    ListSort<int> added({zero});
    added.Add({one, minus});
    // Add appends, so the order is zero, one, minus: the first ties and the second decides.
    EXPECT_EQ(added.Compare(1, 2), 1);
}

TEST(ListSort, RatingChainWithUniqueIdTieBreakOrdersCards) {
    std::vector<CardPtr> cards = {std::make_shared<Card>(Card{5, 70}), std::make_shared<Card>(Card{2, 80}),
                                  std::make_shared<Card>(Card{9, 70}), std::make_shared<Card>(Card{1, 70}),
                                  nullptr};
    // The order matters: the id comparison runs only for equal ratings, and the rating comparison
    // has to settle null handles before it.
    ListSort<CardPtr> chain({ListSort<CardPtr>::CompareByRating_Sum<CardPtr>, CompareByUniqueID});
    // A null handle must never reach the tie-break, which would dereference it.
    EXPECT_EQ(chain.Compare(cards[4], cards[0]), 1);
    // Drops the null card, because the loop that collects the ids dereferences every handle.
    cards.pop_back();
    // The 80 rating puts id 2 first; the three cards rated 70 then follow by id as 1, 5, 9.
    std::sort(cards.begin(), cards.end(), chain.AsLess());
    std::vector<int> ids;
    for (const CardPtr& c : cards) ids.push_back(c->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 5, 9}));
    EXPECT_EQ(ListSort<Card>::CompareByRating_Sum(Card{1, 70}, Card{2, 70}), 0);
}

TEST(Cache, AddReplacesAndFindOfAMissingKeyAddsNothing) {
    Cache<int, std::string> cache(4);
    cache.Add(1, "a");
    cache.Add(2, "b");
    cache.Add(1, "c");
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_EQ(cache.Find(1), "c");
    // A miss returns a default value, here the empty string, and unlike a map's operator[] must
    // not insert the key.
    EXPECT_EQ(cache.Find(7), "");
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_TRUE(cache.Remove(2));
    EXPECT_FALSE(cache.Remove(2));
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

struct Counter : IObserver {
    void Update() override { ++calls; }
    int calls = 0;
};

TEST(Observer, DuplicatesAreCalledPerEntryAndRemoveTakesOne) {
    Observer list;
    Counter a, b;
    list.AddObserver(&a);
    list.AddObserver(&b);
    list.AddObserver(&a);
    list.NotifyToObserver();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
    list.RemoveObserver(&a);
    list.RemoveObserver(nullptr);
    // Of the entries a, b, a one a is gone and the null removal changed nothing, so the next
    // notification calls a just once more.
    EXPECT_EQ(list.observerCount(), 2);
    list.NotifyToObserver();
    EXPECT_EQ(a.calls, 3);
    list.ClearObservers();
    EXPECT_EQ(list.observerCount(), 0);
}

}  // namespace

}  // namespace ListSortCacheObserverTestLocal
