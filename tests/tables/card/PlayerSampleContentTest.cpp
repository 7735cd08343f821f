/*
 * Loads the whole sample set and checks that its tables agree with each other, not how a single
 * row is read. SetUp fills the tables in their shared instances, and each test then walks the
 * cards or definitions and follows their ids into other tables. The card ids of PlayerTBL are the
 * reference that the companion tables must match. Text ids are checked against row files read from
 * the source tree.
 */
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/define/PlayerDefineLevelTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tests/tables/PlayerTableFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace PlayerSampleContentTestLocal {

namespace {

// The committed sample set as a whole: every card has all its rows, and the rows point at
// definitions that exist.
class PlayerSampleContentTest : public PlayerTableFixture {
protected:
    // A failed ASSERT here also keeps the test body from running, so the tests can rely on all the
    // listed tables being loaded.
    void SetUp() override {
        PlayerTableFixture::SetUp();
        // Each table is paired with the name its text is provided under. The name need not follow
        // the class: CorrectionStatVSTBL takes "CorrectionStatVs".
        const std::pair<ITable*, std::string_view> tables[] = {
            {&PlayerTBL::Inst(), "Player"},
            {&PlayerStatTBL::Inst(), "PlayerStat"},
            {&PlayerBallStatTBL::Inst(), "PlayerBallStat"},
            {&PlayerBaseRecordTBL::Inst(), "PlayerBaseRecord"},
            {&PlayerPositionTBL::Inst(), "PlayerPosition"},
            {&PlayerSkillTBL::Inst(), "PlayerSkill"},
            {&PlayerReportBatterTBL::Inst(), "PlayerReportBatter"},
            {&PlayerReportPitcherTBL::Inst(), "PlayerReportPitcher"},
            {&PlayerDefineKindTBL::Inst(), "PlayerDefineKind"},
            {&PlayerDefineEmblemTBL::Inst(), "PlayerDefineEmblem"},
            {&PlayerDefineLevelTBL::Inst(), "PlayerDefineLevel"},
            {&PlayerDefineMainPositionTBL::Inst(), "PlayerDefineMainPosition"},
            {&PlayerDefineLineupPositionTBL::Inst(), "PlayerDefineLineupPosition"},
            {&PlayerDefineOverallValueTBL::Inst(), "PlayerDefineOverallValue"},
            {&PlayerDefinePitchTBL::Inst(), "PlayerDefinePitch"},
            {&CorrectionStatValueTBL::Inst(), "CorrectionStatValue"},
            {&CorrectionStatVSTBL::Inst(), "CorrectionStatVs"},
        };
        for (const auto& [table, file] : tables) ASSERT_TRUE(Load(*table, file, SampleText(file))) << file;
    }

    // Sorted, so that the result can be compared with the ids of other tables whatever order their
    // containers walk in.
    static std::vector<int> CardIds() {
        std::vector<int> ids;
        for (const auto& [id, row] : PlayerTBL::GetDicData()) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Works on any container of pairs and sorts the keys, giving a list that compares directly
    // with CardIds.
    template <class Map>
    static std::vector<int> Keys(const Map& map) {
        std::vector<int> ids;
        for (const auto& entry : map) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The first cells of a file of rows that the string tables take.
    static std::set<int> RowIds(const std::string& text) {
        std::set<int> ids;
        std::istringstream lines(text);
        // Every line must begin with a number, since std::stoi throws otherwise, on an empty line
        // too. Ids that repeat collapse in the set.
        for (std::string line; std::getline(lines, line);) ids.insert(std::stoi(line.substr(0, line.find(','))));
        return ids;
    }

    // Reads from the source tree, not through the table loader. A file that cannot be opened is
    // reported, but the test goes on with empty text, so follow-up failures are to be expected.
    static std::string RowsText(std::string_view file) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/tools/genplayers/rows/" + std::string(file), std::ios::binary);
        EXPECT_TRUE(in) << file;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(PlayerSampleContentTest, EveryCardHasEachCompanionRowAndNoOther) {
    const std::vector<int> cards = CardIds();
    ASSERT_FALSE(cards.empty());
    // Comparing full sorted lists catches both directions: a card without a row and a row without
    // a card.
    EXPECT_EQ(Keys(PlayerStatTBL::GetPlayerDataList()), cards);
    EXPECT_EQ(Keys(PlayerBallStatTBL::GetPlayerDataList()), cards);
    EXPECT_EQ(Keys(PlayerBaseRecordTBL::rows()), cards);
    EXPECT_EQ(Keys(PlayerPositionTBL::Inst().dicData()), cards);
    EXPECT_EQ(Keys(PlayerReportBatterTBL::Inst().dicData()), cards);
    EXPECT_EQ(Keys(PlayerReportPitcherTBL::Inst().dicData()), cards);
    // The skill table is a list and not a map, so its ids are gathered by hand. Repeats are kept,
    // which means a second row for one card makes the list longer than the card list and fails.
    std::vector<int> skills;
    for (const PlayerSkillData& row : PlayerSkillTBL::rows()) skills.push_back(row.tID);
    std::sort(skills.begin(), skills.end());
    EXPECT_EQ(skills, cards);
}

TEST_F(PlayerSampleContentTest, ThreeClubsCanEachFillAWholeRoster) {
    // Per club of this season's cards: the fielders, the designated hitters, and the staff.
    std::map<int, std::map<int, int>> positions;
    for (const auto& [id, row] : PlayerTBL::GetDicData()) {
        // Cards outside live play are skipped. The outer key is the club, the inner one the main
        // position, and a new pair starts from 0.
        if (row.isLivePlay) ++positions[row.teamGroupTID][row.mainposition];
    }
    int fullClubs = 0;
    for (const auto& [club, count] : positions) {
        int batters = 0;
        bool everyField = true;
        for (int position = 0; position <= 9; ++position) {
            // Position 1 is left out, so nine positions remain, 0 and 2 to 9. Each needs at least
            // one card, and together they make up the batter count.
            if (position == 1) continue;
            // The map is const and at() throws for a missing key, so contains() has to be asked
            // first.
            const int n = count.contains(position) ? count.at(position) : 0;
            everyField = everyField && n > 0;
            batters += n;
        }
        const auto held = [&](int position) { return count.contains(position) ? count.at(position) : 0; };
        // A club counts as full with all nine positions held, 14 batters in total, five cards at
        // 10, six at 11 and one at 12. Nine batters who cover the field are thus not enough.
        if (everyField && batters >= 14 && held(10) >= 5 && held(11) >= 6 && held(12) >= 1) ++fullClubs;
    }
    EXPECT_GE(fullClubs, 3);
}

TEST_F(PlayerSampleContentTest, RowsPointAtDefinitionsThatExist) {
    Engine::LogCapture log;
    // Set once any player number has more than one card, so the sample keeps at least one case of
    // several cards for one player.
    bool severalCards = false;
    for (const auto& [id, row] : PlayerTBL::GetDicData()) {
        SCOPED_TRACE(id);
        const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(row.cardKind);
        // Must be an ASSERT, because the next line reads the emblem through this pointer.
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(PlayerDefineEmblemTBL::GetData(kind->mainEmblemType), nullptr);
        EXPECT_NE(PlayerDefineOverallValueTBL::GetData(row.mainposition), nullptr);
        EXPECT_NE(PlayerDefineMainPositionTBL::GetData(static_cast<PlayerPosition>(row.mainposition)), nullptr);
        // The list is used without a null check because the card being walked is itself on the
        // list of its player number.
        severalCards = severalCards || PlayerTBL::FindUniqueTID(row.playerNO)->size() > 1;

        // Pitchers throw at least one defined pitch and weigh exactly the slots they hold.
        const PlayerBallStatData* pitches = PlayerBallStatTBL::GetData(id);
        const PlayerReportPitcherData* report = PlayerReportPitcherTBL::GetData(id);
        int held = 0;
        // One index serves both arrays: slot i of the ball stats belongs to pitch weight i of the
        // report.
        for (size_t slot = 0; slot < pitches->ballStat.size(); ++slot) {
            const PlayerPitchStat& pitch = pitches->ballStat[slot];
            if (pitch.isValid()) {
                ++held;
                EXPECT_NE(PlayerDefinePitchTBL::GetData(pitch.pitchTID), nullptr);
                EXPECT_LE(pitch.velocityMin(), pitch.velocityAvg());
                EXPECT_LE(pitch.velocityAvg(), pitch.velocityMax());
            }
            // Compares two truth values, so it fails both for a held pitch with no weight and for
            // a weight on an empty slot.
            EXPECT_EQ(report->pitchWeight[slot] > 0, pitch.isValid()) << "slot " << slot;
        }
        // Holds in both directions: a pitcher needs at least one valid pitch, and a card that is
        // no pitcher may have none.
        EXPECT_EQ(held > 0, row.IsPitcher());
    }
    EXPECT_TRUE(severalCards);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PlayerSampleContentTest, EveryClampedStatisticGapHasACorrectionStep) {
    // Stat_Variation_Max supplies the lower end and Stat_Variation_Min the upper one. The
    // ASSERT_LT below pins that order, so swapping the two by name breaks the test.
    const float low = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Max);
    const float high = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Min);
    ASSERT_LT(low, high);
    // Both ends have a step of their own, hence the + 1: a range from -2 to 2 would need 4 + 1 = 5
    // rows. The difference is rounded, so a small float error cannot lose a step.
    EXPECT_EQ(CorrectionStatVSTBL::rows().size(), static_cast<size_t>(std::lround(high - low)) + 1);
}

TEST_F(PlayerSampleContentTest, TheNamesAndTextsTheTablesUseAreInTheStringRows) {
    // SetUp does not load the names, so they are loaded here from the row file before any name is
    // asked for.
    ASSERT_TRUE(Load(StringPlayerTBL::Inst(), "StringPlayer", RowsText("StringPlayer.rows.csv")));
    for (const auto& [id, row] : PlayerTBL::GetDicData()) {
        // A name without a string row comes back as the digits of its id, so a result that differs
        // from the digits shows that the row was found.
        EXPECT_NE(row.fullName(), std::to_string(row.nameData.stringTID)) << id;
    }
    const std::set<int> texts = RowIds(RowsText("String.rows.csv"));
    std::vector<int> missing;
    // Collects missing ids instead of failing on the first, so the comparison at the end prints
    // all of them in one run.
    const auto need = [&](int stringID) {
        if (!texts.contains(stringID)) missing.push_back(stringID);
    };
    for (const PlayerDefineKindData& kind : PlayerDefineKindTBL::GetDatas()) need(kind.kindString);
    for (const PlayerDefineLevelData& level : PlayerDefineLevelTBL::rows()) need(level.stringID);
    for (const auto& [position, row] : PlayerDefineMainPositionTBL::Inst().dicData()) {
        need(row.stringID);
        need(row.commonStrID);
    }
    for (const auto& [slot, row] : PlayerDefineLineupPositionTBL::Inst().dicData()) {
        need(row.shortStrTID);
        need(row.fullStrTID);
    }
    for (const auto& [id, row] : PlayerDefinePitchTBL::Inst().dicData()) {
        need(row.ballString);
        need(row.commonString);
    }
    EXPECT_EQ(missing, std::vector<int>{});
}

}  // namespace

}  // namespace PlayerSampleContentTestLocal
