/*
 * Exercises the Manage::Utility helpers on small rows written inline: ids, enum values and card
 * lists go in, and names, colours, grades, averages and check codes come out. A table test loads
 * its rows and strings through the fixture, asks for values that exist, then for ids without a
 * row, and pins down the fallback, such as "--", 0, null or an empty optional. Process-wide state
 * such as the language, the resolver, the platform and the preference folder is changed inside a
 * test and put back at its end.
 */
#include "core/app/Utility.h"

#include "engine/platform/Dns.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "tables/card/PlayerTBL.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/content/TeamColorTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tables/presentation/StadiumTBL.h"
#include "tests/core/UtilityFixture.h"
#include "ui/toolkit/ColorRegister.h"

#include <array>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace UtilityGameDataTestLocal {

namespace {

using Manage::OperatorType;
namespace Utility = Manage::Utility;

using UtilityGameDataTest = UtilityFixture;

// A card as the lineup averages read it.
struct Card {
    int overallValue = 0;
    // Indexed by the stat's value, 0 to 9. GetStat uses the value directly, so the stat passed
    // must be one of those ten and not PlayerStat::Max.
    std::array<int, 10> stats{};
    PlayerPosition lineup = PlayerPosition::None;
    struct PositionData {
        // One defence value per position, so the same card can be worth 80 at one position and 0
        // at another.
        std::array<int, 15> position{};
    } positions;

    int overall() const { return overallValue; }
    int GetStat(PlayerStat stat) const { return stats[static_cast<size_t>(stat)]; }
    PlayerPosition lineupPosition() const { return lineup; }
    const PositionData& positionData() const { return positions; }
};

// Fills only the slot of the card's own position and leaves the others at 0. A helper that read
// the wrong slot would therefore get 0 and miss the expected average. The position must be a valid
// index into the 15 slots.
std::shared_ptr<Card> Fielder(PlayerPosition position, int defence, int overall = 0) {
    auto card = std::make_shared<Card>();
    card->lineup = position;
    card->overallValue = overall;
    card->positions.position[static_cast<size_t>(position)] = defence;
    return card;
}

TEST_F(UtilityGameDataTest, PlayerNamesPositionsAndYears) {
    Load(StringPlayerTBL::Inst(), "StringPlayer", "310101,Kim Full,Kim,KIM\n");
    // The row carries 310101, the id of the name row above, so both tables are needed before 10001
    // has a name. Of the three name texts, the helper gives the second one.
    Load(PlayerTBL::Inst(), "Player", "10001,1001,1,1,2019,1,201901,310101,23,6,0,0,1,photo,song,101,1\n");
    EXPECT_EQ(Utility::GetPlayerMainPosition(10001), PlayerPosition::SS);
    EXPECT_EQ(Utility::GetPlayerNameText(10001), "Kim");
    EXPECT_EQ(Utility::GetPlayerYearNameText(10001), "'19 Kim");
    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetPlayerMainPosition(5), PlayerPosition::Max);
    EXPECT_EQ(Utility::GetPlayerNameText(5), "--");
    EXPECT_EQ(Utility::GetPlayerYearNameText(5), "--");
    // Player 10001 does exist, yet the rank form still gives "--": the two rows loaded above are
    // not enough for it.
    EXPECT_EQ(Utility::GetPlayerRankYearNameText(10001), "--");

    struct Case {
        int year;
        std::string_view text;
    };
    // The text is the year's last two digits, padded to two: 2005 leaves 5 and becomes '05, and 1
    // becomes '01. Zero and negative years give no text at all, not even the apostrophe.
    const Case years[] = {{2019, "'19"}, {2005, "'05"}, {2000, "'00"}, {1, "'01"}, {0, ""}, {-7, ""}};
    for (const Case& c : years) EXPECT_EQ(Utility::GetPlayerSubYear(c.year), c.text) << c.year;
}

TEST_F(UtilityGameDataTest, PitcherAndFormationIgnoredPositionSets) {
    std::vector<int> pitchers, ignored;
    // Runs from -1 to 15 so that values on both sides of the expected ones are tried too; a set
    // that wrongly took in an outside value would show it.
    for (int p = -1; p <= 15; ++p) {
        const auto position = static_cast<PlayerPosition>(p);
        if (Utility::IsPitcherPosition(position)) pitchers.push_back(p);
        if (Utility::IsFormationIgnorePosition(position)) ignored.push_back(p);
    }
    // The two sets overlap but neither contains the other: 1 is a pitcher and is not ignored,
    // while 0 and 14 are ignored and are not pitchers.
    EXPECT_EQ(pitchers, (std::vector<int>{1, 10, 11, 12}));
    EXPECT_EQ(ignored, (std::vector<int>{0, 10, 11, 12, 14}));  // BENCH (13) is kept
}

TEST_F(UtilityGameDataTest, PositionNamesAndTheEnglishNameOfMax) {
    Strings({{501, "Catcher"}, {601, "C"}, {514, "None"}, {614, "MAX"}, {700, "1B"}, {800, "First base"}});
    // Each row is a position value, the string id of its name and the string id of its English
    // name.
    Load(PlayerDefineMainPositionTBL::Inst(), "PlayerDefineMainPosition", "2,501,601\n14,514,614\n");
    Load(PlayerDefineLineupPositionTBL::Inst(), "PlayerDefineLineupPosition", "1,700,800\n");
    EXPECT_EQ(Utility::GetPositionName(PlayerPosition::C), "Catcher");
    EXPECT_EQ(Utility::GetPositionNameENG(PlayerPosition::C), "C");
    // For Max the English form gives text 514 from the name column, although the row has 614,
    // "MAX", in its English column. The 614 string is loaded so that a plain column read would
    // fail here.
    EXPECT_EQ(Utility::GetPositionNameENG(PlayerPosition::Max), "None");
    // The flag picks the column: true reads the first string id, 700, and false the second, 800.
    EXPECT_EQ(Utility::GetLineupPositionName(PlayerLineupIndexType::FB, true), "1B");
    EXPECT_EQ(Utility::GetLineupPositionName(PlayerLineupIndexType::FB, false), "First base");
    EXPECT_EQ(Utility::GetLineupPositionStringID(PlayerLineupIndexType::FB, false), 800);

    Engine::LogCapture log;
    // SS has no row here. The result is an empty optional, which differs from a name that is an
    // empty text.
    EXPECT_EQ(Utility::GetPositionName(PlayerPosition::SS), std::nullopt);
    EXPECT_EQ(Utility::GetPositionName(99999), "None");  // a missing card takes Max's row
    EXPECT_EQ(Utility::GetLineupPositionStringID(PlayerLineupIndexType::CP, true), 0);
    // The missing row gives string id 0, and a string id without text comes back as its own
    // digits, hence "0" and not an empty name.
    EXPECT_EQ(Utility::GetLineupPositionName(PlayerLineupIndexType::CP, true), "0");
    EXPECT_EQ(Utility::GetAllStarPositionPitcherName(11), "--");
    EXPECT_EQ(Utility::GetAllStarPositionPitcherName(-1), "--");
    // No string is loaded for this id, so its digits are the result. That still shows that 10 is
    // accepted, while 11 and -1 end in "--".
    EXPECT_EQ(Utility::GetAllStarPositionPitcherName(10), "1000153");
}

TEST_F(UtilityGameDataTest, StatisticNameIdsPutThrowBeforeDefense) {
    std::vector<int> ids;
    for (int s = 0; s <= 10; ++s) ids.push_back(Utility::GetPlayerStatString(static_cast<PlayerStat>(s)));
    // The ids are 1002001 plus the stat's value, except that values 3 and 4 are swapped: 3 gives
    // 1002005 and 4 gives 1002004. Computing the id by plain addition would put the Throw label on
    // Defense and the other way round. The last entry, for value 10, is 0 because no stat name
    // belongs to it.
    EXPECT_EQ(ids, (std::vector<int>{1002001, 1002002, 1002003, 1002005, 1002004, 1002006, 1002007, 1002008,
                                     1002009, 1002010, 0}));
    EXPECT_EQ(Utility::GetPlayerStatString(AddStatType::AllStat), 1002011);
    EXPECT_EQ(Utility::GetPlayerStatString(static_cast<AddStatType>(10)), 0);
    EXPECT_EQ(Utility::GetPlayerStatString(AddStatType::None), 0);
    EXPECT_EQ(Utility::GetPlayerStatString(AddStatType::B_Throw), 1002004);

    Strings({{1002004, "Throw"}, {1002005, "Defense"}, {1002010, "Mental"}});
    EXPECT_EQ(Utility::GetPlayerStatName(UnitEnum::PlayerStat::B_Defense), "Defense");
    EXPECT_EQ(Utility::GetPlayerStatName(UnitEnum::PlayerStat::B_Throw), "Throw");
    EXPECT_EQ(Utility::GetPlayerStatName(UnitEnum::PlayerStat::P_Mental), "Mental");
    EXPECT_EQ(Utility::GetPlayerStatName(UnitEnum::PlayerStat::None), "");
    // The two enums end differently: None of UnitEnum::PlayerStat gives an empty text, while Max
    // of PlayerStat resolves to string id 0 and shows as "0".
    EXPECT_EQ(Utility::GetPlayerStatName(PlayerStat::Max), "0");

    // Max and AllStat stand for each other in both directions. A value past Max, such as 11,
    // becomes None.
    EXPECT_EQ(Utility::ConvertToPlayerAddStat(PlayerStat::Max), AddStatType::AllStat);
    EXPECT_EQ(Utility::ConvertToPlayerAddStat(static_cast<PlayerStat>(11)), AddStatType::None);
    EXPECT_EQ(Utility::ConvertToPlayerAddStat(PlayerStat::P_Stuff), AddStatType::P_Stuff);
    EXPECT_EQ(Utility::ConvertToPlayerStat(AddStatType::AllStat), PlayerStat::Max);
    EXPECT_EQ(Utility::ConvertToPlayerStat(AddStatType::B_Power), PlayerStat::B_Power);
}

TEST_F(UtilityGameDataTest, PitchNamesReleasesAndGrades) {
    Strings({{1900101, "Fastball"}, {1900121, "4FB"}, {910256, "Bad"}, {910253, "Perfect"}});
    Load(PlayerDefinePitchTBL::Inst(), "PlayerDefinePitch",
         "1,1,4FB,1900101,1900121,P_throw_4FB,0,40,50,60,70,80,90,0.50,0.20,0.60,0.25,0.10\n");
    // The second and third fields bound a grade, both ends included: 85 lies in 80 to 89 and gives
    // "A", 95 lies in 90 to 999 and gives colour 301. A value in no row, such as 10, gives an
    // empty text and colour 0.
    Load(PlayerDefinePitchGradeTBL::Inst(), "PlayerDefinePitchGrade", "1,90,999,S,301\n2,80,89,A,302\n");
    EXPECT_EQ(Utility::GetPitchTypeString(1), "Fastball");
    EXPECT_EQ(Utility::GetPitchTypeEngString(1), "4FB");
    EXPECT_EQ(Utility::GetPitchTypeString(0), "");
    EXPECT_EQ(Utility::GetPitchReleaseResultString(Match::PitchRelease::Bad), "Bad");
    EXPECT_EQ(Utility::GetPitchReleaseResultString(Match::PitchRelease::Perfect), "Perfect");
    EXPECT_EQ(Utility::GetPitchReleaseResultString(Match::PitchRelease::Max), "0");
    EXPECT_EQ(Utility::GetPitchGradeString(85), "A");
    EXPECT_EQ(Utility::GetPitchGradeColorID(95), 301);
    EXPECT_EQ(Utility::GetPitchGradeString(10), "");
    EXPECT_EQ(Utility::GetPitchGradeColorID(10), 0);
}

// The slot forms read the pitcher on the mound (the census match reads them live): with no
// match running they say so and grade a value of 0.
TEST_F(UtilityGameDataTest, PitchSlotFormsWithoutAMatchGradeNothing) {
    // The first row must start at 0, since that is the value graded without a match; D and 305
    // then show that the lookup took place. The slot forms use this position grade table, not the
    // pitch grade table of the test above.
    Load(PlayerDefinePositionGradeTBL::Inst(), "PlayerDefinePositionGrade", "1,0,49,D,305\n2,50,999,S,301\n");
    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetPitchTypeEngString(PitchType::Pitch01), "");
    EXPECT_EQ(Utility::GetPitchGradeEngString(PitchType::Pitch02), "D");
    EXPECT_EQ(Utility::GetPitchGradeColorID(PitchType::Pitch03), 305);
    // Three calls, three errors: each slot form reports the missing match once.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no match is running"));
}

TEST_F(UtilityGameDataTest, StadiumNamesAreTheFirstLanguageWhateverTheSettings) {
    Strings({{1194001, "Vesk Park"}});
    // The two rows differ in what matters here: 1194001 has a string and 1194999 has none.
    Load(StadiumTBL::Inst(), "Stadium",
         "220001,Vesk Park,Seoha,1194001,VS_Stadium01,Icon_VS,24500,99.5,122,99.5,122,0,vs,1,0,a,b,c,d,e,f,6\n"
         "220002,Nameless,Seoha,1194999,VS_Stadium02,Icon_VS,24500,99.5,122,99.5,122,0,vs,1,0,a,b,c,d,e,f,6\n");
    // The language is shared by all tests in the process, so the old value is kept and restored in
    // the last line.
    const auto language = GameSetting::Language;
    GameSetting::Language = GameSetting::LANGUAGE::CHI;
    ASSERT_NE(Utility::GetStadiumData(220001), nullptr);
    EXPECT_EQ(Utility::GetStadiumData(220001)->resource, "VS_Stadium01");
    EXPECT_EQ(Utility::GetStadiumName(220001), "Vesk Park");
    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetStadiumName(220002), "");  // no text, and no digits in its place
    EXPECT_EQ(Utility::GetStadiumData(5), nullptr);
    EXPECT_EQ(Utility::GetStadiumName(5), "");
    GameSetting::Language = language;
}

// Sets up one team group, 7, with two yearly teams, 2019 and 2023, their stadiums and their
// colours, so that the tests can follow the links between them.
class UtilityTeamTest : public UtilityFixture {
protected:
    void SetUp() override {
        // Runs first because the strings and table loads below depend on the base fixture.
        UtilityFixture::SetUp();
        Strings({{11, "Harbor Seagulls"}, {12, "Seagulls"}, {13, "Harbor"}, {14, "Gulls"}});
        // After the group id come the string ids of the full name, short name, home town and team
        // name, then the main, sub and symbol colour ids 5, 8 and 9.
        Load(TeamGroupTBL::Inst(), "TeamGroup", "7,11,12,13,14,5,8,9,0,large,small\n");
        // A team id is the year times 100 plus the group id: 2019 * 100 + 7 = 201907. The two rows
        // have different stadiums, 3 and 4, so a test can tell which year was used.
        Load(TeamListTBL::Inst(), "TeamList",
             "201907,7,1982,101,a,b,c,d,e,badge,1,3,t,b,e\n202307,7,1982,101,a,b,c,d,e,badge,1,4,t,b,e\n");
        // Row 7 supplies the main colour of group 7, while the sub colour comes from the register
        // entry 8 set below.
        Load(TeamColorTBL::Inst(), "TeamColor", "7,Blue,0,0.5,1\n");
        ColorRegister::Initialize();
        ColorRegister::SetColor(8, Engine::Color(0.25f, 0.5f, 0.75f, 1));
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the colour register goes before the base fixture takes down its
        // part.
        ColorRegister::Destroy();
        UtilityFixture::TearDown();
    }
};

TEST_F(UtilityTeamTest, TeamIdsYearsAndStadiums) {
    EXPECT_EQ(Utility::GetTeamTID(7, 2019), 201907);
    // With no year given, the group resolves to its 2023 team, the later of the two. The stadium
    // lookup by group below does the same and gives 4, not 3.
    EXPECT_EQ(Utility::GetTeamTIDFromTeamGroupTID(7), 202307);
    EXPECT_EQ(Utility::GetTeamGroupTIDFromTeamTID(201907), 7);
    EXPECT_EQ(Utility::GetStadiumTIDFromTeamTID(201907), 3);
    EXPECT_EQ(Utility::GetStadiumIDFromTeamID(7), 4);
    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetTeamTID(7, 2020), 0);
    // A year this large times 100 does not fit in an int, so the result must be 0 and not some id
    // made by wrapping.
    EXPECT_EQ(Utility::GetTeamTID(7, std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(Utility::GetTeamListData(0), nullptr);
    EXPECT_EQ(Utility::GetTeamGroupTIDFromTeamTID(-1), 0);
    EXPECT_EQ(Utility::GetStadiumIDFromTeamID(8), 0);
}

TEST_F(UtilityTeamTest, TeamNamesAndColours) {
    EXPECT_EQ(Utility::GetTeamName(7, UnitEnum::Length::Full), "Harbor Seagulls");
    EXPECT_EQ(Utility::GetTeamName(7, true), "Seagulls");
    // Length 2 is neither Full nor Short. It gives an empty name and does not fall back to one of
    // them.
    EXPECT_EQ(Utility::GetTeamName(7, static_cast<UnitEnum::Length>(2)), "");
    EXPECT_EQ(Utility::GetTeamNameFromTeamTID(202307, false), "Harbor Seagulls");
    EXPECT_EQ(Utility::GetTeamNameFromTeamTID(0, UnitEnum::Length::Short), "");
    EXPECT_EQ(Utility::GetHometownString(7), "Harbor");
    EXPECT_EQ(Utility::GetTeamnameString(7), "Gulls");
    EXPECT_EQ(Utility::GetTeamColorTID(7), 5);
    EXPECT_EQ(Utility::GetTeamSubColorTID(7), 8);
    EXPECT_EQ(Utility::GetTeamColor(7), Engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(Utility::GetTeamSubColor(7), Engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(Utility::GetTeamSymbolColor(7), Engine::Color::white);  // 9 is not in the theme

    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetTeamName(0, true), "");
    EXPECT_EQ(Utility::GetTeamColorTID(0), 0);
    EXPECT_EQ(Utility::GetTeamColor(0), Engine::Color::white);
    // Id 0 means no team and must stay silent. The check stands before the lookups of 3, an id
    // without a row, because this test promises nothing about what those log.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Utility::GetTeamColor(3), Engine::Color::white);
    EXPECT_EQ(Utility::GetHometownString(3), "");
}

TEST_F(UtilityGameDataTest, AveragesCutTheQuotientBeforeRounding) {
    using Cards = std::vector<std::shared_ptr<Card>>;
    const Cards empty;
    // The sum is 145 and the quotient 72.5, which must come out as 72; rounding would give 73. The
    // three cards below give 221 / 3 = 73.67 and so 73.
    const Cards two = {Fielder(PlayerPosition::C, 0, 72), Fielder(PlayerPosition::SS, 0, 73)};
    const Cards three = {Fielder(PlayerPosition::C, 0, 70), Fielder(PlayerPosition::SS, 0, 75),
                         Fielder(PlayerPosition::CF, 0, 76)};
    // The card type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Utility::GetAVGOverall<Card>(nullptr), 0);
    EXPECT_EQ(Utility::GetAVGOverall(&empty), 0);
    EXPECT_EQ(Utility::GetAVGOverall(&two), 72);
    EXPECT_EQ(Utility::GetAVGOverall(&three), 73);
    // The list is const but the cards it points to are not. The third card keeps 0 and still
    // counts in the divisor: (50 + 51 + 0) / 3 = 33.67, cut to 33.
    three[0]->stats[static_cast<size_t>(PlayerStat::B_Power)] = 50;
    three[1]->stats[static_cast<size_t>(PlayerStat::B_Power)] = 51;
    EXPECT_EQ(Utility::GetAVGOverall(&three, PlayerStat::B_Power), 33);
    EXPECT_EQ(Utility::GetAVGOverall(&three, PlayerStat::P_Mental), 0);
}

TEST_F(UtilityGameDataTest, FormationDefenceLeavesOutIgnoredPositions) {
    using Cards = std::vector<std::shared_ptr<Card>>;
    // DH and SP must be missing from both the sum and the count. If they were counted, the result
    // would be (80 + 75 + 10 + 10 + 60) / 5 = 47.
    const Cards lineup = {Fielder(PlayerPosition::C, 80), Fielder(PlayerPosition::SS, 75),
                          Fielder(PlayerPosition::DH, 10), Fielder(PlayerPosition::SP, 10),
                          Fielder(PlayerPosition::BENCH, 60)};
    EXPECT_EQ(Utility::GetFormationDefence(&lineup), 71);  // (80 + 75 + 60) / 3 = 71.67
    const Cards ignoredOnly = {Fielder(PlayerPosition::DH, 90), Fielder(PlayerPosition::CP, 90)};
    // With every position ignored the count is zero, and the result is 0 instead of a division by
    // zero. No list at all gives -1, so a caller can tell the two apart.
    EXPECT_EQ(Utility::GetFormationDefence(&ignoredOnly), 0);
    EXPECT_EQ(Utility::GetFormationDefence<Card>(nullptr), -1);
    EXPECT_EQ(Utility::GetPlayerDefence<Card>(nullptr, PlayerPosition::C), 0);
    EXPECT_EQ(Utility::GetPlayerDefence(lineup[0].get(), PlayerPosition::C), 80);
}

TEST_F(UtilityGameDataTest, RoundToIntTakesHalvesAwayFromZero) {
    struct Case {
        double value;
        int rounded;
    };
    // The halves separate this rule from its neighbours: rounding to even would turn 2.5 into 2,
    // and adding 0.5 and taking the floor would turn -2.5 into -2.
    const Case cases[] = {{2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {1.49, 1}, {-1.6, -2}, {3.0, 3}};
    for (const Case& c : cases) EXPECT_EQ(Utility::RoundToInt(c.value), c.rounded) << c.value;
}

TEST_F(UtilityGameDataTest, NameChecksOverHangulLatinBlanksAndLength) {
    struct Case {
        std::string_view name;
        int code;
    };
    // Code 0 accepts two to seven Hangul syllables, 1 is an empty name, 2 a single character, 3 a
    // blank, lone jamo or emoji, 4 Latin letters and 5 more than seven syllables. Where two
    // reasons apply the order counts: "a" gives 2 and not 4, and "ab cd" gives 3 and not 4.
    const Case cases[] = {{"가나다라마바사", 0}, {"가나다라마바사아", 5}, {"가나", 0},  {"abcde", 4},
                          {"가나ab", 4},        {"ab cd", 3},         {"가 나", 3}, {"ㄱㄴㄷ", 3},
                          {"가😀", 3},          {"a", 2},             {"가", 2},    {"", 1}};
    for (const Case& c : cases) EXPECT_EQ(Utility::OnCheckName(c.name), c.code) << c.name;

    // An empty text holds no character that could fail, so it passes. Lone jamo pass here too,
    // although OnCheckName turns them down.
    EXPECT_TRUE(Utility::IsKorean(""));
    EXPECT_TRUE(Utility::IsKorean("ㄱ가"));
    EXPECT_FALSE(Utility::IsKorean("가a"));
    // The upper edge of the jamo range: U+318E is still accepted and U+318F, the next value, is
    // not.
    EXPECT_TRUE(Utility::IsKoreanChar(u'\u318E'));
    EXPECT_FALSE(Utility::IsKoreanChar(u'\u318F'));
    // True means that a special character was found. The syllables used are the first and last of
    // the Hangul syllable range, which checks both of its ends; an underscore counts as special.
    EXPECT_FALSE(Utility::IsCheckSpecialText("Abc가힣09"));
    EXPECT_TRUE(Utility::IsCheckSpecialText("abc_"));
}

TEST_F(UtilityGameDataTest, DisplayLengthsAndNumberTests) {
    struct Case {
        std::string_view text;
        int length;
    };
    // Hangul, lone jamo included, counts 2, a Latin letter or digit 1, and blanks, punctuation and
    // emoji 0. So "a가1" is 1 + 2 + 1 = 4.
    const Case cases[] = {{"a가1", 4}, {"ㄱ", 2}, {" !_", 0}, {"", 0}, {"😀a", 1}};
    for (const Case& c : cases) EXPECT_EQ(Utility::GetTextLength(c.text), c.length) << c.text;
    // The result is -1 below the range, 0 inside it and 1 above it, measured in display length.
    // Three syllables are 6 wide and still fit a maximum of 6; four are 8 wide and do not.
    EXPECT_EQ(Utility::IsCheckTextLength("ab", 3, 10), -1);
    EXPECT_EQ(Utility::IsCheckTextLength("가나다", 3, 6), 0);
    EXPECT_EQ(Utility::IsCheckTextLength("가나다라", 3, 6), 1);
    // One digit anywhere in the text is enough for true.
    EXPECT_TRUE(Utility::IsNumberString("ab3cd"));
    EXPECT_FALSE(Utility::IsNumberString("abcd"));
}

TEST_F(UtilityGameDataTest, NameComparedWithTheAccountIgnoringCase) {
    UserInfo::SetAccountName("Seagulls");
    // True means the name differs from the account's, so the same name in other case gives false.
    // The whole name is compared: "Seagull", one letter short, counts as different.
    EXPECT_FALSE(Utility::CheckUserEqualsName("seaGULLS"));
    EXPECT_TRUE(Utility::CheckUserEqualsName("Seagull"));
    EXPECT_TRUE(Utility::CheckUserRegexName("갈매기Gulls7"));
    EXPECT_FALSE(Utility::CheckUserRegexName("Gulls!"));
}

TEST_F(UtilityGameDataTest, OperatorsWrapAndGuardDivision) {
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        OperatorType op;
        int a, b, result;
    };
    // Div cuts toward zero, so 7 / -2 is -3, and a zero divisor gives 0. The quotient of Min and
    // -1 does not fit in an int and is expected to be Min again. Max + 1 must wrap to Min, which
    // plain signed addition does not guarantee in C++. An unknown operator gives 0.
    const Case cases[] = {{OperatorType::Sum, 2, 3, 5},    {OperatorType::Sub, 2, 3, -1},
                          {OperatorType::Mul, -4, 3, -12}, {OperatorType::Div, 7, -2, -3},
                          {OperatorType::Div, 7, 0, 0},    {OperatorType::Div, Min, -1, Min},
                          {OperatorType::Sum, Max, 1, Min}, {static_cast<OperatorType>(9), 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.op) << " " << c.a << " " << c.b);
        EXPECT_EQ(Utility::GetOperatorValue(c.op, c.a, c.b), c.result);
    }
}

TEST_F(UtilityGameDataTest, PowerOfTwoHelpers) {
    struct Case {
        int value;
        bool isPow;
        int pow, powEx;
    };
    // PowTwo is the exponent rounded down and PowTwoEx the exponent rounded up: 5 lies between 4
    // and 8 and gives 2 and 3, while 8 gives 3 for both. Zero and negative values give 0, the same
    // as 1, so only IsPowTwo tells them apart.
    const Case cases[] = {{0, false, 0, 0}, {1, true, 0, 0}, {2, true, 1, 1},  {5, false, 2, 3},
                          {8, true, 3, 3},  {9, false, 3, 4}, {-4, false, 0, 0},
                          {std::numeric_limits<int>::max(), false, 30, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utility::IsPowTwo(c.value), c.isPow);
        EXPECT_EQ(Utility::PowTwo(c.value), c.pow);
        EXPECT_EQ(Utility::PowTwoEx(c.value), c.powEx);
    }
}

TEST_F(UtilityGameDataTest, ScrollPositionsStayInsideZeroToOne) {
    struct Case {
        int count, index;
        float width, view, spacing, position;
    };
    // The position is index * (width + spacing) / (count * (width + spacing) - view), held between
    // 0 and 1. For index 2 that is 220 / (1100 - 300) = 0.275; index 9 gives 990 / 800 and is cut
    // to 1. Content shorter than the view, an empty list and all-zero sizes have nothing to scroll
    // and give 0.
    const Case cases[] = {{10, 2, 100, 300, 10, 0.275f}, {10, 9, 100, 300, 10, 1.0f}, {10, -1, 100, 300, 10, 0.0f},
                          {2, 1, 100, 300, 10, 0.0f},    {0, 0, 100, 300, 10, 0.0f},  {5, 2, 0, 0, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.index);
        EXPECT_FLOAT_EQ(Utility::ScrollByIndex(c.count, c.index, c.width, c.view, c.spacing), c.position);
    }
}

TEST_F(UtilityGameDataTest, FilterGivesNothingForNoListAndForNoMatch) {
    const std::vector<int> values = {5, 2, 8, 3};
    const Manage::Filtering<int> big = [](const int& v) { return v > 4; };
    // Matches keep the order of the source list. The two cases below both give an empty optional,
    // so a caller cannot tell a missing list from one without matches.
    EXPECT_EQ(Utility::Filter(&values, big), (std::vector<int>{5, 8}));
    EXPECT_EQ(Utility::Filter<int>(nullptr, big), std::nullopt);
    EXPECT_EQ(Utility::Filter<int>(&values, [](const int& v) { return v > 10; }), std::nullopt);
}

TEST_F(UtilityGameDataTest, ClientAddressAndMarket) {
    // Replaces the real name lookup with a fixed list, so the result does not depend on the
    // machine. The last entry is the one expected.
    Engine::Dns::SetResolver([](std::string_view) { return std::vector<std::string>{"10.0.0.1", "192.168.1.9"}; });
    EXPECT_EQ(Utility::GetClientIP(), "192.168.1.9");
    Engine::Dns::SetResolver([](std::string_view) { return std::vector<std::string>{}; });
    EXPECT_EQ(Utility::GetClientIP(), "");
    Engine::Dns::SetResolver(nullptr);

    struct Case {
        Engine::RuntimePlatform platform;
        int market;
    };
    // IPhonePlayer and Android have their own market numbers; the desktop player and the editor
    // tried here share 9.
    const Case cases[] = {{Engine::RuntimePlatform::IPhonePlayer, 1}, {Engine::RuntimePlatform::Android, 2},
                          {Engine::RuntimePlatform::WindowsEditor, 9}, {Engine::RuntimePlatform::LinuxPlayer, 9}};
    for (const Case& c : cases) {
        Engine::Platform::SetPlatform(c.platform);
        EXPECT_EQ(Utility::GetClientMarketType(), c.market);
    }
    Engine::Platform::Reset();
}

TEST_F(UtilityGameDataTest, TheGuideNumberLivesInThePreferenceStore) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vesk-guide-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The folder must be set before DeleteAll, or the wipe would go to whatever store was in use
    // before.
    Engine::PlayerPrefs::SetFolder(folder);
    Engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(Utility::guideNumber(), 0);
    Utility::SetGuideNumber(3);
    // Read straight from the store, to show that the setter writes the value there under this key.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("CreateGuideNo"), 3);
    EXPECT_EQ(Utility::guideNumber(), 3);
    EXPECT_EQ(Utility::today(), -1);
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Reload();
    // Points the store away from the folder before the folder is removed.
    Engine::PlayerPrefs::SetFolder({});
    std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace UtilityGameDataTestLocal
