/*
 * Checks which part id a player wears for each parts type. A PartsSource joins a card's own parts
 * row, the uniform's row, the player's row and name, a body type and, when built from a card, its
 * equipment. GetPartsID looks at equipment first, then at the card's own part and then at the
 * team's, with style choices for sleeves, pants, helmet and cap. Analyst answers from the same
 * source without the equipment, and leaves parts that come in variants to separate calls. All five
 * tables must be loaded before a source is built.
 */
#include "appearance/PartsSource.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <vector>

namespace PartsSourceTestLocal {

using PartsSource = PlayerParts::PartsSource;
using CardInfo = PlayerParts::CardInfo;
using Analyst = PlayerParts::Analyst;

namespace {

// Player parts rows (one per card), one uniform, the cards' player rows and names, and a scale.
class PartsSourceTest : public AppearanceTableFixture {
protected:
    static constexpr int Batter = 101;   // right-handed batter, long sleeves but no left one
    static constexpr int Lefty = 102;    // left-handed batter, over-socks, face guard, snapback
    static constexpr int Pitcher = 103;  // left-handed pitcher, long left sleeve only
    // Has a parts row but no player row, for a source that is only partly filled.
    static constexpr int NoPlayerRow = 104;
    // The only uniform that SetUp provides. A test that needs another one loads the table again.
    static constexpr int Uniform = 1001;

    void SetUp() override {
        AppearanceTableFixture::SetUp();
        // Player: TID, NO, kind, emblem, year, group, team, name, backNO, position, hit, throw, skin, ...
        Provide("Player",
                "101,1,1,1,2023,1,202301,300001,23,2,0,0,4,p,s,101,1\n"
                "102,2,1,1,2023,1,202301,300002,7,6,1,0,2,p,s,101,1\n"
                "103,3,1,1,2023,1,202301,300003,51,10,0,4,1,p,s,101,1\n");
        // The last cell is the name that gets printed, such as KIM D for card 101.
        Provide("StringPlayer", "300001,김도윤,도윤,KIM D\n300002,이서준,서준,LEE S\n300003,박하람,하람,PARK H\n");
        // Player parts: arm, pants, helmet, cap; then own parts by column.
        Provide("PlayerParts",
                Line(48, {{0, "101"},  {1, "11"},   {2, ""},     {3, ""},     {4, "0"},    {5, "0"},    {6, "0"},
                          {7, "0"},    {8, "801"},  {9, "804"},  {10, "803"}, {11, "810"}, {12, "811"}, {15, "0"},
                          {16, "816"}, {19, "802"}, {20, "805"}, {21, "806"}, {22, "0"},   {23, "0"},   {24, "824"},
                          {25, "825"}, {27, "827"}, {28, "828"}, {29, "829"}, {31, "831"}, {32, "832"}, {33, "833"},
                          {35, "0"},   {39, "839"}, {43, "0"},   {44, "844"}}) +
                    Line(48, {{0, "102"},
                              {1, "12"},
                              {2, ""},
                              {3, ""},
                              {4, "2"},
                              {5, "1"},
                              {6, "2"},
                              {7, "1"},
                              {17, "917"},
                              {18, "0"}}) +
                    Line(48, {{0, "103"},
                              {1, "0"},
                              {2, ""},
                              {3, ""},
                              {4, "10"},
                              {5, "0"},
                              {6, "1"},
                              {7, "2"},
                              {14, "0"},
                              {15, "915"},
                              {35, "935"},
                              {36, "0"}}) +
                    Line(48, {{0, "104"}, {1, "0"}, {2, ""}, {3, ""}}));
        // Column 58 switches the name on the back on, and column 59 leaves the front number off.
        // The font cells 55 to 57 hold plain words, so they are easy to see in the texture keys.
        std::map<size_t, std::string> team{{0, "1001"},       {1, "TeamA"},     {4, ""},   {55, "NameFont"},
                                           {56, "FrontFont"}, {57, "BackFont"}, {58, "1"}, {59, "0"}};
        // Gives each team part an id that names its column. Own parts have ids below 1000, so an
        // expected value shows at once which table it came from.
        for (size_t col = 5; col <= 54; ++col) team[col] = std::to_string(2000 + col);
        Provide("TeamParts", Line(60, team));
        // Rows 11 and 12 are reached through column 1 of a parts row. Row 102 has the TID of a
        // card as its key and so applies to that card directly.
        Provide("PlayerScale", "11,1,fat,0\n12,2,buff,0\n102,0,by card,0\n");
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
        ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerScaleTBL::Inst().Initialize());
    }
    void TearDown() override {
        // These are singletons, so each one is emptied, or its rows would reach the next test.
        PlayerTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        PlayerPartsTBL::Inst().Destroy();
        TeamPartsTBL::Inst().Destroy();
        PlayerScaleTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }

    // Makes one piece of equipment with separate ids for the left and the right side.
    static StuffData Piece(StuffKind kind, int left, int right) {
        StuffData piece;
        piece.kind = kind;
        piece.partsItem_L = left;
        piece.partsItem_R = right;
        return piece;
    }

    // Makes a card whose duty and hands are set by the test and not read from the Player table, so
    // the same TID can serve as batter or pitcher.
    static CardInfo Card(int tid, bool pitcher, bool leftThrow, bool leftHit, std::vector<StuffData> stuff = {}) {
        CardInfo card;
        card.playerTID = tid;
        card.isPitcher = pitcher;
        card.isLeftThrowHand = leftThrow;
        card.isLeftHit = leftHit;
        card.stuffSlots = std::move(stuff);
        // One TID with different flags therefore keeps the same own and team parts.
        return card;
    }

    // The team's value of a TeamParts column (each cell holds 2000 + its column).
    static int T(int col) { return 2000 + col; }
};

TEST_F(PartsSourceTest, PartsIDRulesWithoutEquipment) {
    // The parts row of card 101 names scale 11, and row 11 gives fat. That choice decides the
    // jersey and the undershirt below.
    const PartsSource s(Batter, Uniform);  // body fat through the parts row's scale 11
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(s.body, bodyType::fat);
    struct Case {
        partsType type;
        int id;
    };
    // An own id above 0 is used as it is, such as 824 for the right bat. An own 0 falls back to
    // the team where the team has such a part: the left bat gives column 23 and the left pitcher
    // glove column 27.
    const Case cases[] = {
        {partsType::face, 801},
        {partsType::hair, 805},
        {partsType::beard, 802},
        {partsType::neck, 804},
        {partsType::goggle, 803},
        {partsType::neckless, 806},
        {partsType::jersey, T(45)},
        {partsType::pants, -1},    // normal pants come from GetPantsID
        {partsType::arm_L, T(9)},  // sleeveL 0: the team's long undershirt for fat
        {partsType::arm_R, 816},
        {partsType::hand_L, 810},
        {partsType::hand_R, 811},
        {partsType::spike, T(17)},
        {partsType::helmet, T(19)},  // normal, right-handed: helmetNormalR
        {partsType::bat_L, T(23)},
        {partsType::bat_R, 824},
        {partsType::arm_band_L, 825},
        {partsType::elbow_guard_L, 827},
        {partsType::foot_guard_L, 829},
        {partsType::glove_batter_R, 832},
        {partsType::glove_runner_L, 833},
        {partsType::cap, T(25)},
        {partsType::glove_pitcher_L, T(27)},
        {partsType::glove_infield_L, 839},
        {partsType::glove_outfield_R, T(34)},
        {partsType::catcher_helmet, T(35)},
        {partsType::catcher_chest_guard, 844},
        {partsType::catcher_glove_R, T(39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(s.GetPartsID(c.type), c.id);
        // Analyst gives the same ids except for the normal helmet, which has a left and a right
        // variant and must be asked for through GetHelmetPartsID.
        EXPECT_EQ(Analyst::GetPartsID(c.type, s), c.type == partsType::helmet ? -1 : c.id);
    }
}

TEST_F(PartsSourceTest, StylesChooseHelmetCapPantsAndSleeves) {
    const PartsSource lefty(Lefty, Uniform);                // short sleeves, over-socks, face guard, snapback; buff
    EXPECT_EQ(lefty.body, bodyType::normal);                // the card's own scale row comes first
    // Helmet style 2 is the face guard, and left-handed batting picks column 21. Cap style 1 leads
    // to column 26 below, where the first card's style 0 gave column 25.
    EXPECT_EQ(lefty.GetPartsID(partsType::helmet), T(21));  // face guard, left-handed: helmetGuardL
    EXPECT_EQ(lefty.GetPartsID(partsType::cap), T(26));
    EXPECT_EQ(lefty.GetPartsID(partsType::pants), T(42));
    // Over-socks pants have no cut for a foot guard, so an argument of 1 changes nothing.
    EXPECT_EQ(lefty.GetPantsID(1), T(42));
    // Short sleeves read another pair of columns: 17 for the left arm, and 18 for the right.
    EXPECT_EQ(lefty.GetPartsID(partsType::arm_L), 917);
    EXPECT_EQ(lefty.GetPartsID(partsType::arm_R), T(8));  // own half sleeve 0: team's for normal
    // The variants off, left and right belong to normal pants, so over-socks pants answer -1.
    EXPECT_EQ(Analyst::GetPantsPartsID(pantsVar::off, lefty), -1);
    // The variant side is opposite to the batting side: left gives column 22, and right gives
    // column 21, the helmet this left-handed batter wears.
    EXPECT_EQ(Analyst::GetHelmetPartsID(helmetVar::left, lefty), T(22));
    EXPECT_EQ(Analyst::GetHelmetPartsID(helmetVar::right, lefty), T(21));

    const PartsSource pitcher(Pitcher, Uniform);  // long left sleeve only, both-flap helmet, cap total
    // Sleeve style 10 treats the arms apart: the left one takes the long sleeve 915, the right one
    // stays bare.
    EXPECT_EQ(pitcher.GetPartsID(partsType::arm_L), 915);
    EXPECT_EQ(pitcher.GetPartsID(partsType::arm_R), -1);  // own bare arm 0 and the team is bare
    EXPECT_EQ(pitcher.GetPartsID(partsType::helmet), T(20));
    // A both-flap helmet has no sides, so here Analyst does answer the plain call, and the call by
    // side below gives -1.
    EXPECT_EQ(Analyst::GetPartsID(partsType::helmet, pitcher), T(20));
    // Cap style 2 means no separate cap.
    EXPECT_EQ(pitcher.GetPartsID(partsType::cap), -1);
    EXPECT_EQ(Analyst::GetHelmetPartsID(helmetVar::left, pitcher), -1);

    const PartsSource batter(Batter, Uniform);
    // For the right-handed batter the left variant is column 19, the same helmet that GetPartsID
    // gives.
    EXPECT_EQ(Analyst::GetHelmetPartsID(helmetVar::left, batter), T(19));
    EXPECT_EQ(Analyst::GetHelmetPartsID(helmetVar::right, batter), T(18));
    EXPECT_EQ((std::vector<int>{Analyst::GetPantsPartsID(pantsVar::off, batter),
                                Analyst::GetPantsPartsID(pantsVar::left, batter),
                                Analyst::GetPantsPartsID(pantsVar::right, batter)}),
              (std::vector<int>{T(46), T(48), T(49)}));
    // Pants for the cache: normal without a foot guard, else cut for the guard of the batting side.
    EXPECT_EQ(batter.GetPantsID(0), T(46));
    // This batter hits right-handed, so the guard is on the left leg, and the result equals the
    // left variant above.
    EXPECT_EQ(batter.GetPantsID(1), T(48));
}

TEST_F(PartsSourceTest, UnknownTypesLogAndGiveMinusOne) {
    const PartsSource s(Batter, Uniform);
    Engine::LogCapture log;
    // Neither type is a part that can be worn. The call is logged as an error and gives -1, as a
    // missing part does.
    EXPECT_EQ(s.GetPartsID(partsType::socks), -1);
    EXPECT_EQ(Analyst::GetPartsID(partsType::total, s), -1);
    EXPECT_TRUE(log.Contains("[ERROR] parts type : socks"));
    EXPECT_TRUE(log.Contains("[ERROR] parts type : total"));
}

TEST_F(PartsSourceTest, EquipmentOverridesByDuty) {
    // The list mixes pieces for batters and for pitchers, and each card must take only those of
    // its own duty.
    const std::vector<StuffData> stuff{
        Piece(StuffKind::Bat, 61, 62),
        Piece(StuffKind::BatterGoggles, 63, 64),
        Piece(StuffKind::PitcherGoggles, 65, 66),
        Piece(StuffKind::PitcherGlove, 67, 0),
        Piece(StuffKind::PitcherNecklace, 68, 69),
        Piece(StuffKind::BatterGuard, 70, 71),
        Piece(StuffKind::Bat, 90, 91),  // a second piece of a kind is never seen
    };
    struct Case {
        partsType type;
        int batter;   // right-handed batter card
        int pitcher;  // left-handed pitcher card
    };
    // The goggles are one part with two ids, and the hand picks the side: the right-handed batter
    // gets 64, the left-handed pitcher 65. A 0 in a fitting piece counts as an answer: the
    // pitcher's right glove is 0 and does not fall back to column 28, which the batter gets.
    const Case cases[] = {
        {partsType::bat_L, 61, T(23)},
        {partsType::bat_R, 62, 824},
        {partsType::goggle, 64, 65},
        {partsType::neckless, 806, 68},
        {partsType::elbow_guard_R, 71, 828},
        {partsType::glove_batter_L, 831, 831},
        {partsType::glove_pitcher_L, T(27), 67},
        {partsType::glove_pitcher_R, T(28), 0},
        {partsType::spike, T(17), T(17)},
        {partsType::face, 801, 801},
    };
    // Both cards have the TID of the first batter, so their own and team parts are equal, and any
    // difference comes from duty and hands.
    const PartsSource batter(Card(Batter, false, false, false, stuff), Uniform);
    const PartsSource pitcher(Card(Batter, true, true, false, stuff), Uniform);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(batter.GetPartsID(c.type), c.batter);
        EXPECT_EQ(pitcher.GetPartsID(c.type), c.pitcher);
        // The analyst never looks at equipment.
        EXPECT_EQ(Analyst::GetPartsID(c.type, batter), PartsSource(Batter, Uniform).GetPartsID(c.type));
    }
    // Left-hitting batter: the left goggle.
    EXPECT_EQ(PartsSource(Card(Batter, false, false, true, stuff), Uniform).GetPartsID(partsType::goggle), 63);
}

TEST_F(PartsSourceTest, TextureKeysAndToString) {
    const PartsSource s(Batter, Uniform);
    EXPECT_EQ(s.skin, 4);
    EXPECT_EQ(s.playerNo, "23");
    EXPECT_EQ(s.playerName, "KIM D");
    // A key is the text, a plus sign and the font cell of the uniform. It exists only when the
    // uniform prints that text.
    EXPECT_EQ(s.backName(), std::optional<std::string>("KIM D+NameFont"));
    EXPECT_EQ(s.backNumber(), std::optional<std::string>("23+BackFont"));
    EXPECT_EQ(s.frontNumber(), std::nullopt);  // the uniform prints no front number
    // The order is player, uniform, body, skin, number and name.
    EXPECT_EQ(s.ToString(), "101, 1001, fat, 4, 23, KIM D");

    // This form takes body, skin and texts from the caller. The given buff replaces the fat that
    // scale 11 would give, so the jersey moves from column 45 to column 50.
    const PartsSource given(Batter, Uniform, bodyType::buff, 9, "", "");
    EXPECT_EQ(given.backName(), std::nullopt);
    EXPECT_EQ(given.backNumber(), std::nullopt);
    EXPECT_EQ(given.GetPartsID(partsType::jersey), T(50));
}

TEST_F(PartsSourceTest, FrontNumberWhenTheUniformPrintsIt) {
    // The two switches are the reverse of the first uniform: no name on the back, but a number on
    // the front.
    std::map<size_t, std::string> team{{0, "1002"}, {1, "TeamB"}, {4, ""},   {55, "N"},
                                       {56, "F"},   {57, "B"},    {58, "0"}, {59, "1"}};
    Provide("TeamParts", Line(60, team));
    // SetUp has already loaded the table, so it is emptied before the new text is read.
    TeamPartsTBL::Inst().Destroy();
    ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
    const PartsSource s(Batter, 1002);
    EXPECT_EQ(s.frontNumber(), std::optional<std::string>("23+F"));
    EXPECT_EQ(s.backName(), std::nullopt);
    // The back number is printed under both uniforms, whatever these two switches say.
    EXPECT_EQ(s.backNumber(), std::optional<std::string>("23+B"));
}

TEST_F(PartsSourceTest, SourcesWithoutRows) {
    Engine::LogCapture log;
    const PartsSource noPlayer(NoPlayerRow, Uniform);
    // Validity rests on the parts row, not on the player row, so skin, number and name can be
    // unset in a valid source.
    EXPECT_TRUE(noPlayer.isValid());  // the parts row is there
    EXPECT_EQ(noPlayer.skin, -1);
    EXPECT_EQ(noPlayer.playerNo, "");
    EXPECT_EQ(noPlayer.playerName, "");
    EXPECT_EQ(noPlayer.backNumber(), std::nullopt);
    EXPECT_EQ(noPlayer.body, bodyType::normal);
    EXPECT_TRUE(log.Contains("[TBL] PlayerTBL(3) : player(104) is not exists!"));

    // Neither id has a row. Lookups must still answer -1, and ToString must write null for both
    // ids and not read through a missing row.
    const PartsSource nothing(555, 9999);
    EXPECT_FALSE(nothing.isValid());
    EXPECT_EQ(nothing.GetPartsID(partsType::face), -1);
    EXPECT_EQ(nothing.GetPantsID(0), -1);
    EXPECT_EQ(Analyst::GetPartsID(partsType::face, nothing), -1);
    EXPECT_EQ(nothing.ToString(), "null, null, normal, -1, , ");
    // The number in brackets is the row count, so four parts rows and one uniform were loaded.
    EXPECT_TRUE(log.Contains("[TBL] PlayerPartsTBL(4) : parts(555) is not exists!"));
    EXPECT_TRUE(log.Contains("[TBL] TeamPartsTBL(1) : parts(9999) is not exists!"));

    // The id forms: rows by the card TID, body by the player TID.
    const PartsSource byIds(Lefty, Batter, Uniform);
    EXPECT_EQ(byIds.player->TID, Batter);
    // The parts row of card 101 would give fat through scale 11, so normal proves that the other
    // id chose the body.
    EXPECT_EQ(byIds.body, bodyType::normal);  // scale row 102 by the player key
    // Built from ids alone, the source holds no player object.
    EXPECT_FALSE(byIds.playerBase.has_value());
}

}  // namespace

}  // namespace PartsSourceTestLocal
