/*
 * Checks the log of game situations: how entries get their sequence numbers, how they are looked
 * up, and how the log is copied. Entry builds a shared record and Sequences reduces a list to its
 * numbers, so most tests compare plain integers. The log keeps entries in the order they were
 * appended until Sort is called, while the selecting methods return lists ordered by sequence, and
 * the tests append out of order to tell the two apart.
 */
#include "match/data/GameSituation.h"

#include <gtest/gtest.h>

#include <vector>

namespace GameSituationTestLocal {

namespace {

using Match::GameSituation;
using Match::GameSituationInfo;
using Match::GameSituationType;
using Match::InningType;

// Sequence 0 leaves the numbering to the log. The pointer is shared, so a test can keep it and
// compare identity later.
GameSituation::Entry Entry(int sequence, int cardTID = 0, InningType half = InningType::Top, int inning = 1,
                           GameSituationType type = GameSituationType::HIT) {
    auto e = std::make_shared<GameSituationInfo>();
    e->sequence = sequence;
    e->cardTID = cardTID;
    e->inningType = half;
    e->inning = inning;
    e->situation = type;
    return e;
}

std::vector<int> Sequences(const GameSituation::List& list) {
    std::vector<int> seq;
    for (const auto& e : list) seq.push_back(e->sequence);
    return seq;
}

TEST(GameSituation, NumbersUnnumberedEntriesAfterTheHighestSeen) {
    struct Case {
        std::vector<int> appended;  // 0: unnumbered
        std::vector<int> sequences;
        int index;
    };
    // An entry with its own number keeps it, and index follows the highest one. With 7, 3, 0 the 3
    // does not lower the mark, so the last entry becomes 8.
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, 3},
        {{5, 0}, {5, 6}, 6},
        {{7, 3}, {7, 3}, 7},
        {{7, 3, 0}, {7, 3, 8}, 8},
    };
    for (const Case& c : cases) {
        GameSituation log;
        for (int s : c.appended) log.Happend(Entry(s));
        // A null entry is dropped: neither the list nor the index changes.
        log.Happend(nullptr);
        EXPECT_EQ(Sequences(log.lstInfo()), c.sequences);
        EXPECT_EQ(log.index(), c.index);
    }
}

TEST(GameSituation, SortAndIndexerBounds) {
    GameSituation log;
    log.Happend(Entry(7));
    log.Happend(Entry(3));
    log.Happend(Entry(5));
    log.Sort();
    EXPECT_EQ(Sequences(log.lstInfo()), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(log[0]->sequence, 3);
    // Positions before the first and after the last entry give null, so callers can probe without
    // checking count first.
    EXPECT_EQ(log[-1], nullptr);
    EXPECT_EQ(log[log.count()], nullptr);
    log.Initialize();
    EXPECT_EQ(log.count(), 0);
    // Initialize also restarts the numbering: the next entry is 1, not 8.
    log.Happend(Entry(0));
    EXPECT_EQ(log[0]->sequence, 1);
}

TEST(GameSituation, FindFromDescTakesTheLatestAppendedNotTheHighestSequence) {
    GameSituation log;
    auto high = Entry(9, 42, InningType::Top);
    auto late = Entry(4, 42, InningType::Top);
    log.Happend(high);
    log.Happend(late);
    // These two match only the card or only the half, and both come later with higher numbers, so
    // a search that ignored either key would return one of them.
    log.Happend(Entry(10, 42, InningType::Bottom));
    log.Happend(Entry(11, 43, InningType::Top));
    EXPECT_EQ(log.FindFromDesc(42, InningType::Top), late);
    EXPECT_EQ(log.FindFromDesc(42, InningType::Bottom)->sequence, 10);
    EXPECT_EQ(log.FindFromDesc(44, InningType::Top), nullptr);
}

TEST(GameSituation, ListsSelectByInningCardAndTypeInSequenceOrder) {
    GameSituation log;
    // Sequences arrive as 6, 2, 4, 3, 5. The lists come out sorted, yet log[2] is still the third
    // entry appended, so selecting does not reorder the log itself.
    log.Happend(Entry(6, 1, InningType::Top, 2, GameSituationType::HR));
    log.Happend(Entry(2, 1, InningType::Top, 1, GameSituationType::SO));
    log.Happend(Entry(4, 2, InningType::Bottom, 1, GameSituationType::HR));
    log.Happend(Entry(3, 1, InningType::Top, 2, GameSituationType::HR));
    log.Happend(Entry(5, 2, InningType::Top, 2, GameSituationType::BB));

    EXPECT_EQ(Sequences(log.GetListByInning(2, InningType::Top)), (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(Sequences(log.GetListByCardTID(1, InningType::Top)), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(Sequences(log.GetListByType(GameSituationType::HR, InningType::Top)), (std::vector<int>{3, 6}));
    EXPECT_TRUE(log.GetListByType(GameSituationType::TP, InningType::Top).empty());
    // The lists share the log's entries.
    EXPECT_EQ(log.GetListByCardTID(2, InningType::Bottom)[0], log[2]);
}

TEST(GameSituation, CloneIsIndependentAndKeepsNumbering) {
    GameSituation log;
    log.Happend(Entry(0, 1));
    log.Happend(Entry(0, 2));
    auto copy = log.Clone();
    // Entries are held by pointer, so copying only the list would let this 99 show through in the
    // copy.
    log[0]->cardTID = 99;
    log.Happend(Entry(0, 3));
    ASSERT_EQ(copy->count(), 2);
    EXPECT_EQ(copy->index(), 2);
    EXPECT_EQ(copy->lstInfo()[0]->cardTID, 1);
    EXPECT_EQ(Sequences(copy->lstInfo()), (std::vector<int>{1, 2}));
    // The copy goes on from its own index of 2 and gives out 3, although the original has used 3
    // as well.
    copy->Happend(Entry(0));
    EXPECT_EQ(copy->lstInfo().back()->sequence, 3);
}

TEST(GameSituationInfo, TextAndComparison) {
    GameSituationInfo info;
    info.sequence = 12;
    info.inning = 3;
    info.inningType = InningType::Bottom;
    info.cardTID = 1005;
    info.situation = GameSituationType::HIT_2B;
    info.position = PlayerPosition::SS;
    info.index = 4;
    info.overall = 77;
    info.extraValue = 2;
    EXPECT_EQ(info.ToString(), "12 : 3, Bottom, 1005, HIT_2B, SS, 4, 77, 2");
    GameSituationInfo other;
    other.sequence = 13;
    EXPECT_EQ(GameSituationInfo::CompareBySequence(info, other), -1);
    EXPECT_EQ(GameSituationInfo::CompareBySequence(other, info), 1);
    EXPECT_EQ(GameSituationInfo::CompareBySequence(info, info), 0);
}

}  // namespace

}  // namespace GameSituationTestLocal
