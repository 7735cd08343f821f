/*
 * Checks that one GetRating name sums ratings over vectors, arrays and maps, whether they hold
 * values, raw pointers or smart pointers, and that it also rates a single object. Whatever has no
 * rating to give, such as a null or an element of another type, adds zero instead of failing.
 */
#include "club/card/RatingUtility.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace RatingUtilityTestLocal {

namespace {

struct Points : IRating {
    explicit Points(int n) : n(n) {}
    int GetRating() const override { return n; }
    int n;
};

// The virtual destructor makes this type polymorphic, so a run-time cast from it to IRating
// compiles and yields null.
struct NotRating {
    virtual ~NotRating() = default;
};

}  // namespace

TEST(RatingUtility, SumsEveryKindOfContainer) {
    using Manage::Rating::Utility;
    std::vector<Points> values{Points(1), Points(2)};
    std::vector<std::shared_ptr<Points>> shared{std::make_shared<Points>(3), nullptr, std::make_shared<Points>(4)};
    std::array<const IRating*, 2> raw{&values[0], nullptr};
    // Only the mapped values count: 5 + 6 is 11, while adding the keys would give 14.
    std::map<int, Points> byInt{{1, Points(5)}, {2, Points(6)}};
    std::map<std::string, std::unique_ptr<Points>> byText;
    byText["a"] = std::make_unique<Points>(7);
    EXPECT_EQ(Utility::GetRating(values), 3);
    EXPECT_EQ(Utility::GetRating(shared), 7);
    EXPECT_EQ(Utility::GetRating(raw), 1);
    EXPECT_EQ(Utility::GetRating(byInt), 11);
    EXPECT_EQ(Utility::GetRating(byText), 7);
    EXPECT_EQ(Utility::GetRating(values[1]), 2);
}

TEST(RatingUtility, MissingEmptyAndForeignElementsCountZero) {
    using Manage::Rating::Utility;
    const std::vector<Points>* none = nullptr;
    EXPECT_EQ(Utility::GetRating(none), 0);
    EXPECT_EQ(Utility::GetRating(std::vector<Points>{}), 0);
    EXPECT_EQ(Utility::GetRating(std::vector<int>{4, 5}), 0);
    std::vector<std::shared_ptr<NotRating>> foreign{std::make_shared<NotRating>()};
    EXPECT_EQ(Utility::GetRating(foreign), 0);
    EXPECT_EQ(Utility::GetRating(static_cast<const IRating*>(nullptr)), 0);
}

}  // namespace RatingUtilityTestLocal
