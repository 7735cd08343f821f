/*
 * Exercises the numeric holders of each width through set, add, sub and get. A holder built with
 * true refuses add and sub with a logged error but still accepts set; one built without it does
 * the arithmetic, and the integers wrap at their own width.
 */
#include "base/values/KvSv.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace KvSvTestLocal {

namespace {

// The name is the exact prefix of the logged text, passed in by hand because it can differ from
// the type's spelling, as with KVSvByte.
template <class Holder, class T>
void ExpectRefusals(T stored, const std::string& name) {
    SCOPED_TRACE(name);
    Engine::LogCapture capture;
    Holder holder(true);
    EXPECT_TRUE(holder.set(stored));
    EXPECT_FALSE(holder.add(T(1)));
    EXPECT_FALSE(holder.sub(T(1)));
    EXPECT_EQ(holder.get(), stored);
    // Comparing the whole list also proves that set logged no error and that each refusal logged
    // just one, in call order.
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{name + " : add isn't possible", name + " : sub isn't possible"}));
}

}  // namespace

TEST(KvSv, FlaggedHolderRefusesAddAndSubButTakesSet) {
    ExpectRefusals<Vesk::KvSvByte>(uint8_t{7}, "KVSvByte");
    ExpectRefusals<Vesk::KvSvShort>(int16_t{-7}, "KvSvShort");
    ExpectRefusals<Vesk::KvSvInt>(int32_t{1000}, "KvSvInt");
    ExpectRefusals<Vesk::KvSvLong>(int64_t{1} << 40, "KvSvLong");
    ExpectRefusals<Vesk::KvSvFloat>(2.5f, "KvSvFloat");
    ExpectRefusals<Vesk::KvSvDouble>(-0.25, "KvSvDouble");
}

TEST(KvSv, IntegersWrapAtTheirWidth) {
    Vesk::KvSvByte byte;
    byte.set(250);
    // 250 + 10 is 260, and 260 - 256 leaves 4; below, 0 - 1 wraps to 255.
    EXPECT_TRUE(byte.add(10));
    EXPECT_EQ(byte.get(), 4);
    byte.set(0);
    EXPECT_TRUE(byte.sub(1));
    EXPECT_EQ(byte.get(), 255);

    Vesk::KvSvShort shortHolder;
    shortHolder.set(32767);
    shortHolder.add(1);
    EXPECT_EQ(shortHolder.get(), -32768);
    shortHolder.sub(1);
    EXPECT_EQ(shortHolder.get(), 32767);

    Vesk::KvSvInt intHolder;
    intHolder.set(std::numeric_limits<int32_t>::max());
    intHolder.add(1);
    EXPECT_EQ(intHolder.get(), std::numeric_limits<int32_t>::min());
    intHolder.sub(2);
    // The holder stands at the minimum here: the first step down wraps to the maximum, the second
    // gives one less.
    EXPECT_EQ(intHolder.get(), std::numeric_limits<int32_t>::max() - 1);

    Vesk::KvSvLong longHolder;
    longHolder.set(std::numeric_limits<int64_t>::min());
    longHolder.sub(1);
    EXPECT_EQ(longHolder.get(), std::numeric_limits<int64_t>::max());
}

TEST(KvSv, UnflaggedHoldersAddAndSubtractSilently) {
    Engine::LogCapture capture;
    Vesk::KvSvInt money;
    EXPECT_EQ(money.get(), 0);
    EXPECT_TRUE(money.add(1500));
    EXPECT_TRUE(money.sub(200));
    EXPECT_EQ(money.get(), 1300);

    Vesk::KvSvFloat ratio;
    ratio.add(0.1f);
    ratio.add(0.2f);
    // The expected value is the same float sum, so both sides round alike and exact equality
    // holds.
    EXPECT_EQ(ratio.get(), 0.1f + 0.2f);
    // Entries covers every log type, so even a warning would fail this.
    EXPECT_EQ(capture.Entries().size(), 0u);
}

}  // namespace KvSvTestLocal
