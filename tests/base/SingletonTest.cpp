#include "base/Singleton.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace SingletonTestLocal {

namespace {

int madeCount = 0;

class CountedManager : public Singleton<CountedManager> {
public:
    int value = 0;

protected:
    CountedManager() { ++madeCount; }
};

}  // namespace

// Only Inst may make a singleton; anyone else is refused by the build.
static_assert(!std::is_default_constructible_v<CountedManager>);
static_assert(!std::is_copy_constructible_v<CountedManager>);

TEST(Singleton, OneInstanceSharedByEveryUse) {
    CountedManager& first = CountedManager::Inst();
    first.value = 42;
    CountedManager& second = CountedManager::Inst();
    EXPECT_EQ(madeCount, 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.value, 42);
}

}  // namespace SingletonTestLocal
