/*
 * Runs match players against small design tables written by the tests themselves, checking how
 * statistics, fatigue, stamina cost, pitch draws and lineup places come out. A test first adjusts
 * the rule maps, weights or hand in the fixture, then calls Load, which turns them into table
 * text, and then builds players with Make. Changes to those inputs after Load have no effect until
 * it is called again. Actors live in the fixture and are lent to the players by pointer, and the
 * role of the actor decides whether a player tires and which lineup place he reports.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "mechanism/actors/Actor.h"
#include "tables/ball/BallDataFormat.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace PlayerTestLocal {

namespace {

using Match::Player;
using Match::PlayerAttribute;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

constexpr int PitcherCard = 2114;  // slot 1 a fastball (1), slot 2 a slider (7)
constexpr int BatterCard = 2100;   // no pitches, no report row
constexpr int FastBall = 1;
constexpr int Slider = 7;
constexpr int Unthrown = 9;  // a ball path the pitcher does not have

// Statistics run from 1 to 101, so a statistic of 51 is a ratio of one half. Condition
// effects differ per state; Normal is not 0. Stamina bands lie at 75, 50, 25, 12.5 and 6.25 of
// a maximum of 92.
class PlayerFixture : public MatchFixture {
protected:
    // The base set-up comes first because it resets the asset loader and creates the hub whose
    // board Load writes to. The values set here are defaults that a test may overwrite before
    // Load.
    void SetUp() override {
        MatchFixture::SetUp();
        // A fixed seed makes the random draws below repeat from run to run.
        Engine::Random::InitState(46222);
        dc[int(DefaultCommonData::Stat_Min)] = 1.0f;
        dc[int(DefaultCommonData::Stat_Max)] = 101.0f;
        dc[int(DefaultCommonData::CONDITION_EFFECT_WORST)] = -8.0f;
        dc[int(DefaultCommonData::CONDITION_EFFECT_BAD)] = -3.0f;
        dc[int(DefaultCommonData::CONDITION_EFFECT_NORMAL)] = 1.0f;
        dc[int(DefaultCommonData::CONDITION_EFFECT_GOOD)] = 4.0f;
        dc[int(DefaultCommonData::CONDITION_EFFECT_BEST)] = 9.0f;
        dp[int(DefaultPitcherData::Stamina_MAX_Value)] = 92.0f;
        const float areas[] = {0.75f, 0.5f, 0.25f, 0.125f, 0.0625f};
        for (int k = 0; k < 5; ++k) {
            // The five areas and their penalties are consecutive rule lines, so adding k to the
            // first one reaches the others. Penalties are 1 to 5 for stuff, 11 to 15 for movement
            // and 21 to 25 for control, so a mixed-up column or band shows in the number.
            dp[int(DefaultPitcherData::Stamina_Panelty_1_Area) + k] = areas[k];
            dp[int(DefaultPitcherData::Stamina_Panelty_1_Area_Stuff) + k] = float(1 + k);
            dp[int(DefaultPitcherData::Stamina_Panelty_1_Area_Move) + k] = float(11 + k);
            dp[int(DefaultPitcherData::Stamina_Panelty_1_Area_Con) + k] = float(21 + k);
        }
        // Starter: fast 2..1, slow 1..0.5; relief: fast 4..3, slow 2..1 (low to high stat).
        ap[int(AddPitcherData::Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX)] = 2.0f;
        ap[int(AddPitcherData::Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX)] = 1.0f;
        ap[int(AddPitcherData::Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN)] = 1.0f;
        ap[int(AddPitcherData::Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN)] = 0.5f;
        ap[int(AddPitcherData::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX)] = 4.0f;
        ap[int(AddPitcherData::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX)] = 3.0f;
        ap[int(AddPitcherData::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN)] = 2.0f;
        ap[int(AddPitcherData::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN)] = 1.0f;
    }

    // Hides the base class's Load(ITable&), which is why that one is called by its qualified name
    // below. It may run several times in a test, since the base version destroys a table before
    // initializing it again.
    void Load() {
        AssetLoader::Destroy();  // the loader keeps the first text given under a name
        Provide("DefaultCommon", RuleText(DefaultCommonTBL::Count, dc));
        Provide("DefaultPitcher", RuleText(DefaultPitcherTBL::Count, dp));
        Provide("AddPitcher", RuleText(AddPitcherTBL::Count, ap));
        std::string players;
        std::string stats;
        // Both cards get the same ten statistics, so tests can use either one where only a
        // statistic matters.
        for (int tid : {BatterCard, PitcherCard}) {
            players += std::to_string(tid) + "," + std::to_string(tid - 600) + ",1,1,2023,1,202301,310101,7,6," +
                       std::to_string(hitHand) + ",0,0,photo,cheer,11,1\n";
            stats += std::to_string(tid) + ",0,0";
            for (int s = 0; s < 10; ++s) stats += "," + std::to_string(40 + s);  // B_Contact 40 .. P_Mental 49
            stats += "\n";
        }
        Provide("Player", players);
        Provide("PlayerStat", stats);
        // A slot is seven fields: the pitch id and its six statistics. Two slots are filled, and
        // the remaining six are padded with 6 * 7 zeros to complete the row.
        Provide("PlayerBallStat", std::to_string(PitcherCard) + ",1,60,61,62,140,145,150,7,70,71,72,120,125,130" +
                                      Repeat(",0", 6 * 7) + "\n");
        std::string report = std::to_string(PitcherCard);
        // The report row holds the card, nine course weights, four zeros and eight pitch weights.
        // The batter card gets no row, which the draw test relies on.
        for (int w : courseWeight) report += "," + std::to_string(w);
        report += ",0,0,0,0";
        for (int w : pitchWeight) report += "," + std::to_string(w);
        Provide("PlayerReportPitcher", report + "\n");
        const std::vector<BallData> paths{Path(FastBall), Path(Slider), Path(Unthrown)};
        Provide("BallData", BallDataFormat::Write(paths));
        Provide("BallData_zero", BallDataFormat::Write(paths));
        for (ITable* table : std::initializer_list<ITable*>{
                 &DefaultCommonTBL::Inst(), &DefaultPitcherTBL::Inst(), &AddPitcherTBL::Inst(), &PlayerTBL::Inst(),
                 &PlayerStatTBL::Inst(), &PlayerBallStatTBL::Inst(), &PlayerReportPitcherTBL::Inst(),
                 &BallDataTBL::Inst()}) {
            MatchFixture::Load(*table);
        }
        // Left edge -0.3, lower edge 0.5, width 0.6 and height 0.9. Expected pitch positions are
        // worked out from these numbers.
        board().SetStrikeZoneSize({-0.3f, 0.5f, 0.6f, 0.9f});
    }

    // A tool player (no match manager) of the card, bound to an actor in `role` unless None.
    std::unique_ptr<Player> Make(int tid, Role role = Role::ePP_NONE) {
        auto player = std::make_unique<Player>(std::make_shared<PlayerBase>(tid), true);
        if (role != Role::ePP_NONE) {
            // The player keeps a pointer to this actor, so the element must not move when later
            // calls add more.
            actors.emplace_back();
            actors.back().SetPlayerPosition(role);
            EXPECT_TRUE(player->Initialize(&actors.back(), false));
        } else {
            player->SetPlayerDefault();
        }
        return player;
    }

    // A pitcher record of that appearance order.
    static void GiveRecord(Player& player, int order) {
        // Order 1 stands for a starter and 2 for a reliever in the stamina test. A player without
        // this call has no pitcher record.
        player.recorder = std::make_shared<Match::PlayerRecorder>();
        player.recorder->pitcherRecord = std::make_shared<PitcherRecord>();
        player.recorder->pitcherRecord->SetGamePlay(static_cast<std::uint8_t>(order));
    }

    // Builds a straight path of five evenly spaced points from the origin to (0.1, -0.2, 17), the
    // same for the fastest and slowest throw.
    static BallData Path(int tid) {
        BallData data;
        data.TID = tid;
        data.dataName = "P" + std::to_string(tid);
        data.count = 5;
        for (int i = 0; i < 5; ++i) {
            const float f = static_cast<float>(i) / 4.0f;
            data.SPMax->push_back(Engine::Vector3{0.1f, -0.2f, 17.0f} * f);
            data.SPMin->push_back(Engine::Vector3{0.1f, -0.2f, 17.0f} * f);
        }
        data.inTime = 0.5f;
        data.outTime = 0.4f;
        data.minSpeed = 120.0f;
        data.maxSpeed = 150.0f;
        data.throwSpeedRatio = 0.001f;
        return data;
    }

    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }

    // Sparse rule values by line number; RuleText writes 0 for the lines not present.
    std::map<int, float> dc, dp, ap;
    std::vector<int> courseWeight = std::vector<int>(9, 0);  // courses 0..8, the report's entries 1..9
    std::vector<int> pitchWeight = std::vector<int>(8, 0);
    int hitHand = 0;
    // A deque keeps references to its elements valid when it grows at the end; a vector could
    // reallocate and leave the players with dangling pointers.
    std::deque<Vesk::Mechanism::Actor> actors;
};

TEST_F(PlayerFixture, ConditionShiftsEveryStatisticAndPitchStatistic) {
    Load();
    const struct {
        ConditionState state;
        float effect;
    } cases[] = {{ConditionState::Worst, -8}, {ConditionState::Bad, -3}, {ConditionState::Normal, 1},
                 {ConditionState::Good, 4},   {ConditionState::Best, 9}};
    auto player = Make(PitcherCard, Role::ePP_C);  // not pitching: no fatigue
    // All stamina is spent, so if the catcher were treated as pitching, the fatigue penalties
    // would spoil the sums below.
    player->useStaminaTotal = 92.0f;
    for (const auto& c : cases) {
        player->playerBase()->SetCondition(c.state);
        std::vector<float> got, want;
        for (int s = 0; s < int(PlayerStat::Max); ++s) {
            got.push_back(player->GetStat(PlayerStat(s)));
            want.push_back(float(40 + s) + c.effect);
        }
        const int fast[] = {60, 61, 62, 140, 145, 150};
        // The velocity entries shift too: under Worst the fastball's 140 is expected as 132, just
        // as its 60 becomes 52.
        for (int t = 0; t < 6; ++t) {
            got.push_back(player->playerAttribute()->GetPitchStat(FastBall, PitchStatType(t)));
            want.push_back(float(fast[t]) + c.effect);
        }
        EXPECT_EQ(got, want) << EnumName(c.state);
    }
    // The sentinels answer the lower limit, whatever the condition.
    EXPECT_FLOAT_EQ(player->GetStat(PlayerStat::Max), 1.0f);
    // The lower limit is Stat_Min, 1. With the last state, Best, still set, an added effect would
    // have given 10.
    EXPECT_FLOAT_EQ(player->playerAttribute()->GetPitchStat(FastBall, PitchStatType::Max), 1.0f);
}

TEST_F(PlayerFixture, UnknownConditionCountsAsNoEffectAndIsLogged) {
    Load();
    auto player = Make(BatterCard);
    player->playerBase()->SetCondition(ConditionState::Max);
    Engine::LogCapture log;
    // The answer is the card's plain 41. Falling back to Normal would give 42, because its effect
    // is 1 in these tables.
    EXPECT_FLOAT_EQ(player->GetStat(PlayerStat::B_Power), 41.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Max. 0"));
}

TEST_F(PlayerFixture, FatigueBandsByStaminaLeft) {
    // With no condition effect, the pitch statistic checked at the end differs from the card by
    // fatigue alone.
    dc[int(DefaultCommonData::CONDITION_EFFECT_NORMAL)] = 0.0f;
    Load();
    auto pitcher = Make(PitcherCard, Role::ePP_P);
    const struct {
        float left;
        // Areas count as points out of 100, not as shares of the maximum: 0.75 means 75 stamina
        // left, whereas 0.75 of 92 would be 69 and leave 75 untired. A value exactly on an edge
        // already belongs to the more tired band, so 75.5 gives none and 75 gives band 1.
        int band;  // 0: none
    } cases[] = {{92, 0}, {75.5f, 0}, {75, 1}, {50.5f, 1}, {50, 2}, {25, 3}, {12.5f, 4}, {6.5f, 4}, {6.25f, 5}, {0, 5}};
    for (const auto& c : cases) {
        pitcher->useStaminaTotal = 92.0f - c.left;
        const PlayerAttribute& a = *pitcher->playerAttribute();
        const std::vector<float> got{a.GetReduceStatByStamina(PitchStatType::Control),
                                     a.GetReduceStatByStamina(PitchStatType::Stuff),
                                     a.GetReduceStatByStamina(PitchStatType::Movement),
                                     a.GetReduceStatByStamina(PitchStatType::Velocity_Min),
                                     a.GetReduceStatByStamina(PitchStatType::Velocity_Max)};
        // Band 2, for example, takes 22 from control, 2 from stuff and 12 from movement. Velocity
        // is not reduced in any band.
        const std::vector<float> want = c.band == 0 ? std::vector<float>{0, 0, 0, 0, 0}
                                                    : std::vector<float>{float(20 + c.band), float(c.band),
                                                                         float(10 + c.band), 0, 0};
        EXPECT_EQ(got, want) << "left " << c.left;
    }
    pitcher->useStaminaTotal = 92.0f;  // band 5
    EXPECT_FLOAT_EQ(pitcher->playerAttribute()->GetPitchStat(Slider, PitchStatType::Stuff), 71.0f - 5.0f);
}

TEST_F(PlayerFixture, OnlyThePitchingActorTires) {
    Load();
    std::vector<std::unique_ptr<Player>> players;
    players.push_back(Make(PitcherCard));                     // no actor
    players.push_back(Make(PitcherCard, Role::ePP_C));        // a pitcher card catching
    players.push_back(Make(PitcherCard, Role::ePP_BATTER));   // at bat
    // With nothing left, a pitching actor would be in band 5; these three must still lose nothing,
    // so the role counts and not the card.
    for (const auto& p : players) {
        p->useStaminaTotal = 92.0f;
        for (int t = 0; t < 6; ++t) {
            EXPECT_EQ(p->playerAttribute()->GetReduceStatByStamina(PitchStatType(t)), 0.0f);
        }
    }
}

TEST_F(PlayerFixture, IncPitchCountChargesByOrderAndSpeed) {
    // An effect of 1 would make P_Physical 49 and the ratio 0.48, shifting the expected costs.
    dc[int(DefaultCommonData::CONDITION_EFFECT_NORMAL)] = 0.0f;
    // P_Physical 48 on a 1..101 range: ratio 0.47.
    Load();
    // (48 - 1) / (101 - 1) = 0.47. Interpolating between the low and high rows gives a starter
    // 1.53 fast and 0.765 slow, and a reliever 3.53 fast and 1.53 slow.
    const float r = 0.47f;
    const float spFast = 2.0f - r, spSlow = 1.0f - 0.5f * r;
    const float rpFast = 4.0f - r, rpSlow = 2.0f - r;
    // A count with pitch id 0 charges that many pitches at the mean of fast and slow: three by a
    // starter cost 3 * (1.53 + 0.765) / 2 = 3.4425. A pitch id with count 0 is one real pitch,
    // priced between slow and fast by its speed ratio, with the ratio held to 0..1.
    const struct {
        int order;
        int count;
        int pitchTID;
        float speedRatio;
        int pitches;
        float stamina;
    } cases[] = {
        {1, 3, 0, 0.0f, 3, 3.0f * (spFast + spSlow) / 2.0f},
        {2, 3, 0, 0.0f, 3, 3.0f * (rpFast + rpSlow) / 2.0f},
        {0, 2, 0, 0.0f, 2, 2.0f * (rpFast + rpSlow) / 2.0f},  // no record: relief rows
        {1, 0, FastBall, 0.0f, 1, spSlow},
        {1, 0, FastBall, 0.5f, 1, spSlow + (spFast - spSlow) * 0.5f},
        {1, 0, Slider, 1.7f, 1, spFast},   // clamped
        {2, 0, Slider, -1.0f, 1, rpSlow},  // clamped
    };
    for (const auto& c : cases) {
        // A new player on a new card each time, so no stamina or count carries over between cases.
        auto p = Make(PitcherCard, Role::ePP_P);
        if (c.order > 0) GiveRecord(*p, c.order);
        p->IncPitchCount(c.count, c.pitchTID, c.speedRatio);
        EXPECT_EQ(p->pitchCount, c.pitches) << c.order << "/" << c.count;
        EXPECT_NEAR(p->useStaminaInGame, c.stamina, 1e-4f) << c.order << "/" << c.count;
        EXPECT_NEAR(p->useStaminaTotal, c.stamina, 1e-4f);
        // The case with order 0 has no record to compare; where there is one, it must agree with
        // the player's own count.
        if (p->pitcherRec()) {
            EXPECT_EQ(p->pitcherRec()->pitchCount(), c.pitches);
        }
    }
}

TEST_F(PlayerFixture, OneRealPitchIsCountedInItsSlot) {
    Load();
    auto p = Make(PitcherCard, Role::ePP_P);
    // Stops the test here if there is no use record, since the lines below dereference it.
    ASSERT_NE(p->pitchUseRate(), nullptr);
    p->IncPitchCount(0, Slider, 0.5f);
    p->IncPitchCount(0, Slider, 0.5f);
    p->IncPitchCount(0, FastBall, 0.5f);
    // Counts go by the slot holding the pitch, not by its id: the slider, id 7, sits in slot 2.
    EXPECT_EQ(p->pitchUseRate()->GetPitchUseCount(PitchType::Pitch01), 1);
    EXPECT_EQ(p->pitchUseRate()->GetPitchUseCount(PitchType::Pitch02), 2);
    EXPECT_EQ(p->pitchCount, 3);
}

TEST_F(PlayerFixture, PitchWithoutBallRowOrStatChangesNothing) {
    Load();
    // 42 has no ball path; Unthrown has one, but the card has no statistics for it.
    for (int tid : {42, Unthrown}) {
        // The pitch must be rejected before anything is counted. A record is given so that its
        // count can be checked along with the player's totals and the slot counts.
        auto p = Make(PitcherCard, Role::ePP_P);
        GiveRecord(*p, 1);
        p->IncPitchCount(0, tid, 0.5f);
        EXPECT_EQ(p->pitchCount, 0) << tid;
        EXPECT_EQ(p->useStaminaInGame, 0.0f) << tid;
        EXPECT_EQ(p->useStaminaTotal, 0.0f) << tid;
        EXPECT_EQ(p->pitcherRec()->pitchCount(), 0) << tid;
        EXPECT_EQ(p->pitchUseRate()->GetAllPitchCount(), 0) << tid;
    }
}

TEST_F(PlayerFixture, StaminaUseIsCappedSoRemainingNeverDropsBelowZero) {
    Load();
    auto card = std::make_shared<PlayerBase>(PitcherCard);
    // Set before the player is built, because the constructor takes it over as the starting total.
    // That leaves 92 - 90 = 2.
    card->useStamina = 90;  // carried into the match
    Player p(card, true);
    EXPECT_FLOAT_EQ(p.useStaminaTotal, 90.0f);
    EXPECT_NEAR(p.remainStaminaRate(), 2.0f / 92.0f, 1e-6f);
    // Without a record the relief costs apply, so five pitches need roughly 12.6 stamina while 2
    // remain. The total stops at 92, and the in-game use keeps the whole amount.
    p.IncPitchCount(5, 0, 0.0f);
    EXPECT_FLOAT_EQ(p.useStaminaTotal, 92.0f);
    EXPECT_FLOAT_EQ(p.remainStaminaRate(), 0.0f);
    EXPECT_GT(p.useStaminaInGame, 2.0f);  // the match's own use is kept uncapped
}

TEST_F(PlayerFixture, PitchDrawsFollowTheReportAndFallBackToTheFirstPitch) {
    const struct {
        const char* name;
        std::vector<int> weights;
        std::vector<int> allowed;
    } cases[] = {
        {"all zero", {0, 0, 0, 0, 0, 0, 0, 0}, {FastBall}},
        {"slider only", {0, 5, 0, 0, 0, 0, 0, 0}, {Slider}},
        {"empty slots ignored", {0, 0, 9, 9, 9, 9, 9, 9}, {FastBall}},
        {"negative counts as none", {-50, 3, 0, 0, 0, 0, 0, 0}, {Slider}},
        {"both", {1, 1, 0, 0, 0, 0, 0, 0}, {FastBall, Slider}},
    };
    for (const auto& c : cases) {
        pitchWeight = c.weights;
        // The weights reach the player through the report table, so it has to be written and
        // loaded again for each case.
        Load();
        auto p = Make(PitcherCard, Role::ePP_P);
        std::map<int, int> seen;
        // With equal weights the chance that 200 draws miss one of two pitches is negligible, so
        // the set of ids seen can be compared exactly.
        for (int i = 0; i < 200; ++i) ++seen[p->playerAttribute()->GetRandomPitchTID()];
        std::vector<int> keys;
        // A map iterates in key order, so the allowed lists must be written in ascending order.
        for (const auto& [tid, n] : seen) keys.push_back(tid);
        EXPECT_EQ(keys, c.allowed) << c.name;
    }
}

TEST_F(PlayerFixture, CourseDrawsAndTheirFallback) {
    const struct {
        const char* name;
        // Courses run row by row from the top left, three to a row, which makes 4 the middle and
        // the fallback.
        std::vector<int> weights;  // courses 0..8
        std::vector<int> allowed;
    } cases[] = {
        {"all zero: middle", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {4}},
        {"top left only", {3, 0, 0, 0, 0, 0, 0, 0, 0}, {0}},
        {"bottom right only", {0, 0, 0, 0, 0, 0, 0, 0, 2}, {8}},
        {"negative ignored", {-9, 0, 1, 0, 0, 0, 0, 0, 0}, {2}},
        {"two courses", {0, 0, 0, 5, 0, 5, 0, 0, 0}, {3, 5}},
    };
    for (const auto& c : cases) {
        courseWeight = c.weights;
        Load();
        auto p = Make(PitcherCard, Role::ePP_P);
        std::map<int, int> seen;
        for (int i = 0; i < 100; ++i) ++seen[p->playerAttribute()->GetRandomPitchCourse()];
        std::vector<int> keys;
        for (const auto& [course, n] : seen) keys.push_back(course);
        EXPECT_EQ(keys, c.allowed) << c.name;
    }
    // No report row at all: the middle, and no pitch to throw.
    Load();
    // An actor in the pitcher's role does not help a card without a repertoire: the id is 0 and
    // the type is the Max sentinel, which callers have to expect.
    auto batter = Make(BatterCard, Role::ePP_P);
    EXPECT_EQ(batter->playerAttribute()->GetRandomPitchCourse(), 4);
    EXPECT_EQ(batter->playerAttribute()->GetRandomPitchTID(), 0);
    EXPECT_EQ(batter->playerAttribute()->GetRandomPitchType(), PitchType::Max);
}

TEST_F(PlayerFixture, PitchPositionsLieInTheirNinthOfTheZone) {
    courseWeight = {1, 0, 0, 0, 0, 0, 0, 0, 0};  // would always pick the top left
    Load();
    // Zone 0.6 wide, 0.9 high, lower edge 0.5: ninths 0.2 by 0.3.
    const struct {
        // Column is course % 3 and row is course / 3 from the top, while v grows upwards. Course 8
        // at u = v = 1 starts at (0.1, 0.5) and ends at (0.3, 0.8), its upper right corner.
        int course;
        float u, v;
        Engine::Vector2 want;
    } corners[] = {{0, 0, 0, {-0.3f, 1.1f}}, {0, 1, 1, {-0.1f, 1.4f}}, {4, 0, 0, {-0.1f, 0.8f}},
                   {8, 1, 1, {0.3f, 0.8f}},  {6, 0, 0, {-0.3f, 0.5f}}, {2, 1, 0, {0.3f, 1.1f}}};
    for (const auto& c : corners) {
        const Engine::Vector2 got = PlayerAttribute::CoursePoint(c.course, c.u, c.v);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.course;
        EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.course;
    }
    auto p = Make(PitcherCard, Role::ePP_P);
    for (int i = 0; i < 200; ++i) {
        // Passing true aims at the middle ninth, x -0.1 to 0.1 and y 0.8 to 1.1, even though the
        // report allows only the top left. Passing false follows the report.
        const Engine::Vector2 penalty = p->playerAttribute()->GetRandomPitchPos(true);
        EXPECT_TRUE(penalty.x >= -0.1f - 1e-5f && penalty.x <= 0.1f + 1e-5f) << penalty.x;
        EXPECT_TRUE(penalty.y >= 0.8f - 1e-5f && penalty.y <= 1.1f + 1e-5f) << penalty.y;
        const Engine::Vector2 drawn = p->playerAttribute()->GetRandomPitchPos(false);
        EXPECT_TRUE(drawn.x >= -0.3f - 1e-5f && drawn.x <= -0.1f + 1e-5f) << drawn.x;
        EXPECT_TRUE(drawn.y >= 1.1f - 1e-5f && drawn.y <= 1.4f + 1e-5f) << drawn.y;
    }
}

TEST_F(PlayerFixture, RepertoireLookups) {
    Load();
    auto p = Make(PitcherCard, Role::ePP_P);
    const PlayerAttribute& a = *p->playerAttribute();
    // Ids and slots are looked up in both directions. A miss gives PitchType::Max, id 0 or a null
    // pointer, depending on what is returned.
    EXPECT_EQ(a.GetFirstPitchTID(), FastBall);
    EXPECT_EQ(a.GetPitchTypeByID(Slider), PitchType::Pitch02);
    EXPECT_EQ(a.GetPitchTypeByID(Unthrown), PitchType::Max);
    EXPECT_EQ(a.GetPitchTID(PitchType::Max), 0);
    EXPECT_EQ(a.GetPitch(PitchType::Max), nullptr);
    ASSERT_NE(a.GetPitch(Slider), nullptr);
    // The cache carries the card's values, without condition.
    EXPECT_EQ(a.GetPitch(Slider)->stats, (std::array<int, 6>{70, 71, 72, 120, 125, 130}));
    // Starts capturing just before the lookup by an id that is not held, which returns null and
    // also logs an error.
    Engine::LogCapture log;
    EXPECT_EQ(a.GetPitch(Unthrown), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Not Exist Pitch : 9"));
    // The use record lists exactly the held pitches.
    ASSERT_EQ(p->pitchUseRate()->pitchData.size(), 2u);
    EXPECT_EQ(p->pitchUseRate()->pitchData[1].pitchTID, Slider);
}

TEST_F(PlayerFixture, SubstituteIndices) {
    Load();
    const struct {
        int batterIdx, pitcherIdx;
        bool sub;
    } cases[] = {{0, -1, false}, {8, -1, false}, {9, -1, true}, {-1, 4, false}, {-1, 5, true}, {8, 4, false}};
    // Batter index 9 and pitcher index 5 start the substitutes, and either one is enough. An index
    // of -1 means no place on that side and does not count; 8 with 4 is the last regular on both.
    auto p = Make(BatterCard);
    for (const auto& c : cases) {
        p->batterIdx(c.batterIdx);
        p->pitcherIdx(c.pitcherIdx);
        EXPECT_EQ(p->isLineupSubPlayer(), c.sub) << c.batterIdx << "/" << c.pitcherIdx;
    }
}

TEST_F(PlayerFixture, LineupPositionFollowsThePitchingRole) {
    Load();
    auto p = Make(BatterCard, Role::ePP_CF);
    p->batterPos(PlayerPosition::CF);
    p->batterIdx(3);
    p->pitcherPos(PlayerPosition::Max);
    p->pitcherIdx(-1);
    EXPECT_EQ(p->position(), PlayerPosition::CF);
    EXPECT_EQ(p->slotIndex(), 3);
    // Changing the actor's role moves the answer from the batter side to the pitcher side. The
    // batter values CF and 3 are still set, yet RP and 6 are reported.
    p->SetActorPosition(Role::ePP_P);  // takes the mound
    p->pitcherPos(PlayerPosition::RP);
    p->pitcherIdx(6);
    EXPECT_EQ(p->position(), PlayerPosition::RP);
    EXPECT_EQ(p->slotIndex(), 6);
    EXPECT_EQ(p->realOverall(), 99);
}

TEST_F(PlayerFixture, SwitchHittersByHand) {
    const struct {
        int hand;
        bool sw;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, true}, {5, true}};
    for (const auto& c : cases) {
        hitHand = c.hand;
        // The hand is a column of the player table, so a new value needs a reload.
        Load();
        EXPECT_EQ(Make(BatterCard)->IsSwitchBatter(), c.sw) << c.hand;
    }
}

TEST_F(PlayerFixture, BindingAndHandPositionWithoutModel) {
    Load();
    Player p(std::make_shared<PlayerBase>(BatterCard), true);
    // Without an actor binding fails and the player stays unbound, but he can still be asked for a
    // hand position and answers a fixed default.
    EXPECT_FALSE(p.Initialize(nullptr, true));
    EXPECT_EQ(p.GetActor(), nullptr);
    EXPECT_EQ(p.GetPitchHandPos(), (Engine::Vector3{0.0f, 1.7f, 18.44f}));
    actors.emplace_back();
    actors.back().SetPlayerPosition(Role::ePP_P);
    EXPECT_TRUE(p.Initialize(&actors.back(), true));  // no model: bound, nothing dressed
    EXPECT_TRUE(p.isLeftHand);
    EXPECT_EQ(p.playerObject(), nullptr);
    EXPECT_TRUE(actors.back().actorAttrib.IsDefenseRefresh());
    EXPECT_EQ(p.GetPitchHandPos(), (Engine::Vector3{0.0f, 1.7f, 18.44f}));
    // Without a model the appearance calls do nothing.
    p.ActiveErrorMark(1);
    p.RefreshShadow();
    p.LateUpdate();
    p.Destroy();
    // Destroy lets go of the actor and the card, after which the card id reads 0.
    EXPECT_EQ(p.GetActor(), nullptr);
    EXPECT_EQ(p.cardTID(), 0);
}

}  // namespace

namespace {

TEST_F(PlayerFixture, InMatchAdditionsCountInTheStatistics) {
    dc[int(DefaultCommonData::CONDITION_EFFECT_NORMAL)] = 0.0f;
    Load();
    auto p = Make(PitcherCard, Role::ePP_P);
    ASSERT_NE(p->playerBase()->addStatus(), nullptr);
    ASSERT_NE(p->playerBase()->skillStatus(), nullptr);
    // Both layers add to the card's own value: 41 + 5 + 2 = 48.
    p->playerBase()->addStatus()->Set(PlayerStat::B_Power, 5);
    p->playerBase()->skillStatus()->Set(PlayerStat::B_Power, 2);
    EXPECT_FLOAT_EQ(p->GetStat(PlayerStat::B_Power), 41.0f + 7.0f);
    // The layers keep the repertoire's ids, so pitch statistics still find their slot.
    EXPECT_FLOAT_EQ(p->playerAttribute()->GetPitchStat(Slider, PitchStatType::Control), 70.0f);
}

}  // namespace

namespace {

// The card outlives its match players (the collection, a roster): what a match added to it,
// in-match additions and skill effects, goes with the player, whether the team destroys him or
// only drops him.
TEST_F(PlayerFixture, TheMatchLayersLeaveTheCardWithItsPlayer) {
    Load();
    auto card = std::make_shared<PlayerBase>(PitcherCard);
    // Held by reference through both passes, so the card has to keep this same status object while
    // players come and go.
    const PlayerBase::Status& status = *card->playerStatus();
    // Taken before any player exists. The flags and the dictionary size are included so that a
    // leftover layer is noticed even if the statistic itself returns to its old value.
    const auto before = std::make_tuple(card->GetStat(PlayerStat::B_Power), card->overall(), status.statusFlag().value,
                                        status.overallFlag().value, status.dicStatus.size());
    for (bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed);
        auto p = std::make_unique<Player>(card, true);
        // The second pass needs the layers again on the same card, so building a player must
        // create them anew after the previous one removed them.
        card->addStatus()->Set(PlayerStat::B_Power, 5);
        card->skillStatus()->Set(PlayerStat::B_Power, 20);
        EXPECT_EQ(card->GetStat(PlayerStat::B_Power), std::get<0>(before) + 25);
        // In this pass the destructor runs after Destroy, so cleaning up twice must be harmless.
        // The other pass leaves all the work to the destructor.
        if (destroyed) p->Destroy();
        p.reset();
        EXPECT_EQ(card->addStatus(), nullptr);
        EXPECT_EQ(card->skillStatus(), nullptr);
        EXPECT_EQ(std::make_tuple(card->GetStat(PlayerStat::B_Power), card->overall(), status.statusFlag().value,
                                  status.overallFlag().value, status.dicStatus.size()),
                  before);
    }
}

}  // namespace

}  // namespace PlayerTestLocal
