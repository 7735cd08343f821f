#include "base/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrderedMapTestLocal {

namespace {

template <class K, class V>
std::vector<std::pair<K, V>> Entries(const OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> out;
    for (const auto& [key, value] : map) out.emplace_back(key, value);
    return out;
}

using IntMap = OrderedMap<int, int>;
using Pairs = std::vector<std::pair<int, int>>;

TEST(OrderedMap, WalksInInsertionOrderAcrossEraseAndReinsert) {
    IntMap map;
    for (int key : {30, 10, 50, 20, 40}) map[key] = key / 10;
    EXPECT_EQ(map.erase(10), 1u);
    EXPECT_EQ(map.erase(40), 1u);
    EXPECT_EQ(map.erase(99), 0u);
    map[10] = 7;   // re-inserted at the end
    map[30] = 33;  // assigning keeps the place
    EXPECT_EQ(Entries(map), (Pairs{{30, 33}, {50, 5}, {20, 2}, {10, 7}}));
    EXPECT_EQ(map.size(), 4u);
    EXPECT_FALSE(map.contains(40));
    EXPECT_EQ(map.find(40), map.end());
}

TEST(OrderedMap, InsertKindsKeepOrOverwriteAsTheirStdNamesakes) {
    IntMap map;
    EXPECT_TRUE(map.insert({1, 10}).second);
    const auto [it, inserted] = map.insert({1, 99});
    EXPECT_FALSE(inserted);
    EXPECT_EQ(it->second, 10);
    EXPECT_FALSE(map.try_emplace(1, 98).second);
    EXPECT_FALSE(map.emplace(1, 97).second);
    EXPECT_TRUE(map.emplace(2, 20).second);
    EXPECT_FALSE(map.insert_or_assign(1, 11).second);
    EXPECT_EQ(map[3], 0);
    EXPECT_EQ(Entries(map), (Pairs{{1, 11}, {2, 20}, {3, 0}}));
    EXPECT_THROW(map.at(4), std::out_of_range);
    EXPECT_EQ(std::as_const(map).at(2), 20);
}

TEST(OrderedMap, StructuredBindingsWriteThroughAndViewsFollowOrder) {
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}};
    for (auto& [key, value] : map) value *= 10;
    std::vector<std::string> keys(map.keys().begin(), map.keys().end());
    std::vector<int> values(map.values().begin(), map.values().end());
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
}

TEST(OrderedMap, TextKeysAreFoundByStringView) {
    OrderedMap<std::string, int> map;
    map["alpha"] = 1;
    map["beta"] = 2;
    const std::string buffer = "xbetax";
    const std::string_view beta = std::string_view(buffer).substr(1, 4);
    EXPECT_EQ(map.find(beta)->second, 2);
    EXPECT_TRUE(map.contains("alpha"));
    EXPECT_EQ(map.count(std::string_view("gamma")), 0u);
    EXPECT_EQ(map.at(beta), 2);
    EXPECT_EQ(map.erase(beta), 1u);
    EXPECT_EQ(Entries(map), (std::vector<std::pair<std::string, int>>{{"alpha", 1}}));
}

TEST(OrderedMap, EraseWhileWalkingLeavesTheOthersInPlace) {
    IntMap map;
    for (int i = 0; i < 10; ++i) map[i * 1000] = i;
    for (auto it = map.begin(); it != map.end();) {
        it = it->second % 3 == 0 ? map.erase(it) : std::next(it);
    }
    EXPECT_EQ(Entries(map), (Pairs{{1000, 1}, {2000, 2}, {4000, 4}, {5000, 5}, {7000, 7}, {8000, 8}}));
}

// Random inserts and erases against a plain list kept in order: covers index growth, the shift
// that closes erased buckets, and the compaction of empty slots.
TEST(OrderedMap, MatchesAnOrderedListUnderRandomChurn) {
    std::mt19937 random(20240611);
    IntMap map;
    Pairs model;
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(random() % 600) * 1024;  // keys that share their low bits
        const auto inModel = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        if (random() % 3 == 0) {
            EXPECT_EQ(map.erase(key), inModel != model.end() ? 1u : 0u);
            if (inModel != model.end()) model.erase(inModel);
        } else {
            const bool inserted = map.try_emplace(key, step).second;
            EXPECT_EQ(inserted, inModel == model.end());
            if (inserted) model.emplace_back(key, step);
        }
        if (step % 997 == 0) {
            ASSERT_EQ(Entries(map), model) << "step " << step;
        }
    }
    EXPECT_EQ(Entries(map), model);
    for (const auto& [key, value] : model) EXPECT_EQ(map.at(key), value);
}

TEST(OrderedMap, CopiesAreIndependentAndMoveOnlyValuesWork) {
    IntMap original{{3, 30}, {1, 10}};
    IntMap copy = original;
    original.erase(3);
    original[2] = 20;
    EXPECT_EQ(Entries(copy), (Pairs{{3, 30}, {1, 10}}));
    copy = original;
    EXPECT_EQ(Entries(copy), (Pairs{{1, 10}, {2, 20}}));

    OrderedMap<int, std::unique_ptr<int>> owners;
    for (int i = 0; i < 100; ++i) owners.emplace(i, std::make_unique<int>(i));
    for (int i = 0; i < 90; ++i) owners.erase(i);
    owners.try_emplace(500, std::make_unique<int>(500));  // compacts the emptied slots
    std::vector<int> seen;
    for (const auto& [key, value] : owners) seen.push_back(*value);
    EXPECT_EQ(seen, (std::vector<int>{90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 500}));
}

TEST(OrderedMap, ValueReferencesSurviveGrowth) {
    OrderedMap<int, std::string> map;
    std::string& first = map[7];
    first = "kept";
    for (int i = 100; i < 5000; ++i) map[i] = "x";
    EXPECT_EQ(&first, &map.at(7));
    EXPECT_EQ(first, "kept");
}

}  // namespace

}  // namespace OrderedMapTestLocal
