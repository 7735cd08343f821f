/*
 * Checks the main card table: which column fills which field, what is derived from a row, and the
 * lists that group cards by player number. Most tests build rows with Card, load them, and look
 * them up by card id or player number. The lists hold pointers to rows, so the load, duplicate and
 * Destroy tests check the card count and the lists together. Names need StringPlayerTBL as well,
 * which only the last test loads.
 */
#include "tables/card/PlayerTBL.h"

#include "base/TableLoadError.h"
#include "tables/card/StringPlayerTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <string>
#include <vector>

namespace PlayerTBLTestLocal {

namespace {

using PlayerTBLTest = PlayerTableFixture;

// A card row with the given id, player number, main position, hands and live-play cell.
std::string Card(int id, int number, int position = 2, int hit = 0, int thrown = 0, std::string_view live = "1") {
    // Cells without a parameter are the same on each card. The name id is always 3001, so a card
    // with another name id has to be written out by hand.
    return std::to_string(id) + "," + std::to_string(number) + ",1,1,2023,1,202301,3001,7," + std::to_string(position) +
           "," + std::to_string(hit) + "," + std::to_string(thrown) + ",2,photo,song,101," + std::string(live) + "\n";
}

std::vector<int> CardIds(const PlayerTBL::UniqueList* list) {
    std::vector<int> ids;
    // A null list gives an empty result, so a missing player shows as a failed comparison and does
    // not crash the test.
    if (list) {
        for (const PlayerData* row : *list) ids.push_back(row->playerTID);
    }
    return ids;
}

TEST_F(PlayerTBLTest, ReadsEachColumnIntoItsField) {
    // Neighbouring number cells differ, so two swapped columns show up in the comparison below.
    ASSERT_TRUE(Load(PlayerTBL::Inst(), "Player", "101,9,3,4,2021,5,202105,3007,27,11,4,3,6,p101,Sound/c101,201,2\n"));
    const PlayerData* row = PlayerTBL::GetData(101);
    ASSERT_NE(row, nullptr);
    const std::vector<int> numbers = {row->playerTID, row->playerNO,  row->cardKind,     row->cardEmblem,
                                      row->year,      row->teamGroupTID, row->teamTID,   row->nameData.stringTID,
                                      row->backNO,    row->mainposition, row->hithand,   row->throwhand,
                                      row->skin,      row->tendencyID};
    EXPECT_EQ(numbers, (std::vector<int>{101, 9, 3, 4, 2021, 5, 202105, 3007, 27, 11, 4, 3, 6, 201}));
    // No cell of the row sets the name type; a loaded card starts with ShortName.
    EXPECT_EQ(row->nameData.nameType, StringPlayerType::ShortName);
    EXPECT_EQ(row->playerPhoto, "p101");
    EXPECT_EQ(row->cheersongPath, "Sound/c101");
    EXPECT_TRUE(row->isLivePlay);
}

TEST_F(PlayerTBLTest, LivePlayIsAnyCellAboveZero) {
    struct Case {
        std::string_view cell;
        bool live;
    };
    // The cell is tested for above zero, not for being nonzero: 2 counts as live and -1 does not.
    const Case cases[] = {{"2", true}, {"1", true}, {"0", false}, {"-1", false}};
    std::string text;
    // Card ids and player numbers start at 1, so case i is read back as card i + 1.
    for (int i = 0; i < 4; ++i) text += Card(i + 1, i + 1, 2, 0, 0, cases[i].cell);
    ASSERT_TRUE(Load(PlayerTBL::Inst(), "Player", text));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].cell);
        EXPECT_EQ(PlayerTBL::GetData(i + 1)->isLivePlay, cases[i].live);
    }
}

TEST_F(PlayerTBLTest, PitcherAndLeftHandFollowThePositionThenTheArmOrTheBat) {
    struct Case {
        int position, hit, thrown;
        bool pitcher, left;
    };
    // Positions 10, 11 and 12 are the pitchers. Among the values tried, a pitcher is left-handed
    // with arm 3 or 5 and not with 0 or 2. Other cards go by the bat: 1, 3, 4 and 5 are left, 0
    // and 2 are not. The case {10, 1, 0} has a left bat and still gives false.
    const Case cases[] = {
        {1, 1, 3, false, true},   // P is not a pitcher here: the bat decides
        {10, 1, 0, true, false},  // a pitcher's arm decides, whatever the bat
        {11, 0, 2, true, false},  {12, 0, 3, true, true},  {10, 0, 5, true, true},
        {2, 0, 3, false, false},  {2, 2, 0, false, false}, {2, 1, 0, false, true},
        {9, 3, 0, false, true},   {0, 4, 0, false, true},  {13, 5, 0, false, true},
    };
    std::string text;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The cards share player number 1 but have their own card ids, which is all the lookup
        // below needs.
        text += Card(static_cast<int>(i) + 1, 1, cases[i].position, cases[i].hit, cases[i].thrown);
    }
    ASSERT_TRUE(Load(PlayerTBL::Inst(), "Player", text));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "position " << c.position << " hit " << c.hit << " throw " << c.thrown);
        const PlayerData* row = PlayerTBL::GetData(static_cast<int>(i) + 1);
        EXPECT_EQ(row->IsPitcher(), c.pitcher);
        EXPECT_EQ(row->IsLeftHand(), c.left);
    }
}

TEST_F(PlayerTBLTest, CardsOfOnePlayerAreListedInFileOrder) {
    // The ids run 30, 10, 20 so that file order and sorted order differ: player 7 must list 30
    // before 20.
    ASSERT_TRUE(Load(PlayerTBL::Inst(), "Player", Card(30, 7) + Card(10, 8) + Card(20, 7)));
    Engine::LogCapture log;
    EXPECT_EQ(CardIds(PlayerTBL::FindUniqueTID(7)), (std::vector<int>{30, 20}));
    EXPECT_TRUE(PlayerTBL::IsHasUniqueTID(7));
    // Asking whether a player exists is silent, while fetching the list of an unknown one, as
    // below, returns nullptr and logs an error.
    EXPECT_FALSE(PlayerTBL::IsHasUniqueTID(9));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    EXPECT_EQ(PlayerTBL::FindUniqueTID(9), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PlayerTBL(3) : playerTID(9) is not exists!"});
}

TEST_F(PlayerTBLTest, ARepeatedCardIdFailsTheLoadAndJoinsNoList) {
    // The load stops at the second card 1, so card 3 behind it is never taken in.
    Provide("Player", Card(1, 5) + Card(2, 5) + Card(1, 5) + Card(3, 5));
    EXPECT_THROW(PlayerTBL::Inst().Initialize(), TableLoadError);
    EXPECT_EQ(PlayerTBL::GetCount(), 2);
    // The repeated card must not reach the list either, or it would read 1, 2, 1. What was read
    // before the throw stays in place.
    EXPECT_EQ(CardIds(PlayerTBL::FindUniqueTID(5)), (std::vector<int>{1, 2}));
}

TEST_F(PlayerTBLTest, ALoadAfterDestroyHoldsTheFileOnce) {
    Provide("Player", Card(1, 5) + Card(2, 5));
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    // Destroy has to empty the player lists as well as the rows. Lists left behind would show up
    // as extra entries after the second load.
    PlayerTBL::Inst().Destroy();
    EXPECT_FALSE(PlayerTBL::IsHasUniqueTID(5));
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    EXPECT_EQ(PlayerTBL::GetCount(), 2);
    EXPECT_EQ(CardIds(PlayerTBL::FindUniqueTID(5)), (std::vector<int>{1, 2}));
}

TEST_F(PlayerTBLTest, NamesResolveByTypeAndFallBackToTheDigits) {
    // After the id come the full name, the short name and the name for the uniform, in that order.
    ASSERT_TRUE(Load(StringPlayerTBL::Inst(), "StringPlayer", "3001,김하람,하람,KIM H\n"));
    // The second card is written out because it needs name id 3999, for which no string row is
    // given.
    ASSERT_TRUE(Load(PlayerTBL::Inst(), "Player", Card(1, 1) + "2,2,1,1,2023,1,202301,3999,7,2,0,0,2,p,s,101,1\n"));
    const PlayerData* named = PlayerTBL::GetData(1);
    // name() follows the card's name type, ShortName by default, while fullName() and
    // uniformBackName() pick their own column.
    EXPECT_EQ(named->name(), "하람");
    EXPECT_EQ(named->fullName(), "김하람");
    EXPECT_EQ(named->uniformBackName(), "KIM H");
    const PlayerData* unnamed = PlayerTBL::GetData(2);
    // With no string row, both calls return the id itself as text.
    EXPECT_EQ(unnamed->name(), "3999");
    EXPECT_EQ(unnamed->fullName(), "3999");
}

}  // namespace

}  // namespace PlayerTBLTestLocal
