/*
 * Checks how throw and catch settings are packed into one integer word and read back. DThrowInfo
 * supplies the low bits, DThrowCatchInfo::GetFlags adds its own to the word passed in, and
 * ParseFlag restores fields from the result. A missing bit does not clear a field, so a receiver
 * that must match the sender has to start from a fresh object.
 */
#include "mechanism/throwing/DThrowCatchInfo.h"
#include "mechanism/throwing/DThrowInfo.h"

#include <gtest/gtest.h>

namespace DThrowFlagsTestLocal {

namespace {

using namespace Vesk::Mechanism;
using D = DEFENSE_DIRECTION;
using H = HOME_BASE_TAG_TYPE;

// Toss is 1, the left block 2 and the right block 4, so toss with left gives 1 + 2 = 3, and 5 = 1
// + 4 reads as toss with right.
TEST(DThrowInfoFlags, TossWithLeftBlockIsThreeAndParsingOnlySets) {
    DThrowInfo t;
    t.IsToss = true;
    t.IsCatcherNotoutBlockThrow_L = true;
    EXPECT_EQ(t.GetFlags(), 3);

    DThrowInfo parsed;
    parsed.IsCatcherNotoutBlockThrow_L = true;
    parsed.ParseFlag(5);
    EXPECT_TRUE(parsed.IsToss);
    EXPECT_TRUE(parsed.IsCatcherNotoutBlockThrow_R);
    EXPECT_TRUE(parsed.IsCatcherNotoutBlockThrow_L);  // left as it was

    // Shows that the left flag above came from the earlier assignment and not from the word 5.
    DThrowInfo fresh;
    fresh.ParseFlag(5);
    EXPECT_FALSE(fresh.IsCatcherNotoutBlockThrow_L);
}

TEST(DThrowCatchInfoFlags, RoundTripKeepsEverythingButADirWithoutABit) {
    struct Case {
        bool tag, toss;
        H close;
        D dir, detail;
        D dirBack;  // what the receiver reads back
    };
    // In the fifth row Front_ForeHand has no bit as a Dir and is lost, while DetailDir is kept
    // apart from it and carries plain and combined directions alike.
    const Case cases[] = {
        {true, false, H::Home_Base_Tag_Short_1, D::Front, D::Front_ForeHand, D::Front},
        {false, true, H::Home_Base_Tag_Long_3, D::Back, D::Back_BackHand, D::Back},
        {false, false, H::None, D::ForeHand, D::Back_ForeHand, D::ForeHand},
        {true, true, H::Home_Base_Tag_Short_3, D::BackHand, D::Front_BackHand, D::BackHand},
        {false, false, H::Home_Base_Tag_Long_1, D::Front_ForeHand, D::BackHand, D::None},
        {false, false, H::None, D::None, D::None, D::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        DThrowCatchInfo sent;
        sent.IsTagNeed = c.tag;
        sent.IsTossCatch = c.toss;
        sent.BangBangPlayAtHomeType = c.close;
        sent.Dir = c.dir;
        sent.DetailDir = c.detail;
        const int word = sent.GetFlags(DThrowInfo().GetFlags());
        // Must be new for each case: a reused object would still hold the Dir of an earlier row
        // when the last two rows send none.
        DThrowCatchInfo got;
        got.ParseFlag(word);
        EXPECT_EQ(got.IsTagNeed, c.tag);
        EXPECT_EQ(got.IsTossCatch, c.toss);
        EXPECT_EQ(got.BangBangPlayAtHomeType, c.close);
        EXPECT_EQ(got.Dir, c.dirBack);
        EXPECT_EQ(got.DetailDir, c.detail);
    }
}

TEST(DThrowCatchInfoFlags, WordKeepsTheThrowBitsAndTheLongCloseBitWins) {
    DThrowInfo t;
    t.IsToss = true;
    DThrowCatchInfo c;
    c.IsTagNeed = true;
    // The toss bit 1 passes through untouched and the tag need adds 8, giving 9.
    EXPECT_EQ(c.GetFlags(t.GetFlags()), 1 | 8);

    DThrowCatchInfo got;
    // Two close play bits at once: the long type is the one read, whichever order the bits have in
    // the word.
    got.ParseFlag(32 | 512);
    EXPECT_EQ(got.BangBangPlayAtHomeType, H::Home_Base_Tag_Long_2);
    // A word with several side bits takes them in a fixed order: front, back, forehand, backhand.
    got.ParseFlag(4096 | 16384);
    EXPECT_EQ(got.Dir, D::Back);
    // Nothing in the word leaves the fields as they were.
    got.ParseFlag(0);
    EXPECT_EQ(got.Dir, D::Back);
    EXPECT_TRUE(got.IsTagNeed == false);
}

}  // namespace

}  // namespace DThrowFlagsTestLocal
