/*
 * Checks how the facts of one finished play turn into statistics records, in content and in order.
 * Each case fills a Facts value with the hit result, batter, runners, fielders and outs;
 * OnRecording reads it and calls the Journal, which writes every call as a text line for
 * comparison. The fixture owns the players and gives the journal a short name for each, so a line
 * shows who was credited. The table's cases share one Facts and one journal, so both are cleared
 * between them.
 */
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "match/flow/PlayRecording.h"
#include "match/state/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PlayRecordingTestLocal {

namespace {

using Match::HitResult;
using Match::PlayRecording;
using Facts = PlayRecording::Facts;
using Runner = PlayRecording::Runner;

// Every record as "Kind:player[:value]", players named by their part in the play.
class Journal : public Match::IPlayRecordSink {
public:
    // Keyed by address, so a record is matched to the very player object handed in; an address not
    // listed here prints as "?".
    std::map<const Match::Player*, std::string> names;
    std::vector<std::string> lines;

    void OnError(const Match::Player* p, int c) override { Add("Error", p, std::to_string(c)); }
    void OnRunnerOut(const Match::Player* p) override { Add("RunnerOut", p); }
    void OnRunsSocred(const Match::Player* p) override { Add("Run", p); }
    void OnStolenBase(const Match::Player* p, bool ok) override { Add("Steal", p, ok ? "ok" : "fail"); }
    void OnSituation(Match::GameSituationType t, const Match::Player* p, int v) override {
        Add("Sit." + EnumName(t), p, std::to_string(v));
    }
    void OnStrikeOut(const Match::Player* p) override { Add("StrikeOut", p); }
    void OnAtBat(const Match::Player* p) override { Add("AtBat", p); }
    void OnSingleHit(const Match::Player* p) override { Add("Single", p); }
    void OnDoubleHit(const Match::Player* p) override { Add("Double", p); }
    void OnTripleHit(const Match::Player* p) override { Add("Triple", p); }
    void OnHomeRun(const Match::Player* p) override { Add("HomeRun", p); }
    void OnBaseOnBalls(const Match::Player* p) override { Add("Walk", p); }
    void OnHitByPitchedBall(const Match::Player* p) override { Add("HBP", p); }
    void OnSacrificeHit(const Match::Player* p) override { Add("Sacrifice", p); }
    void OnHitOut(const Match::Player* p) override { Add("HitOut", p); }

private:
    // An empty value adds no third part, which is why a failed steal reads "Steal:R1:fail" while a
    // walk is just "Walk:B".
    void Add(const std::string& kind, const Match::Player* p, const std::string& value = "") {
        const auto it = names.find(p);
        std::string line = kind + ":" + (it == names.end() ? "?" : it->second);
        if (!value.empty()) line += ":" + value;
        lines.push_back(line);
    }
};

// The members are public because the case lambdas reach them through a PlayRecordingTest
// reference. The test body belongs to a derived class, and C++ does not let it use protected
// members through a reference to the base.
class PlayRecordingTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* name : {"P", "SS", "B", "R1", "R2", "R3"}) {
            // The size is read before the insertion, so the ids run from 1100 for P to 1105 for
            // R3.
            auto player = std::make_unique<Match::Player>(std::make_shared<PlayerBase>(1100 + static_cast<int>(own.size())));
            // The address is noted before the unique_ptr moves into own. Moving the pointer does
            // not move the player, so the key stays valid.
            journal.names[player.get()] = name;
            own[name] = std::move(player);
        }
        facts.pitcher = P("P");
    }
    // An unknown name makes at() throw, so a misspelt player fails the test instead of yielding
    // null.
    const Match::Player* P(const std::string& name) { return own.at(name).get(); }
    // Base 0 is the batter's starting place and 4 is home. The flags keep their defaults, so a
    // case sets isOut, isForce or isScore itself.
    Runner Run(const std::string& name, int start, int current) {
        Runner r;
        r.player = P(name);
        r.startBase = start;
        r.currentBase = current;
        return r;
    }
    std::vector<std::string> Record() {
        // The journal appends, so a second call without clearing would return the lines of both
        // plays.
        PlayRecording::OnRecording(facts, journal);
        return journal.lines;
    }

    std::map<std::string, std::unique_ptr<Match::Player>> own;
    Journal journal;
    Facts facts;
};

TEST_F(PlayRecordingTest, PlaysBecomeTheirRecords) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(PlayRecordingTest&, Facts&)> play;
        Lines expected;
    };
    const Case cases[] = {
        {"double play: forced at second, batter out at first",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::GroundBall;
             Runner r1 = t.Run("R1", 1, 1);
             // A forced out brings no Sit.OOB for R1, and its RunnerOut is credited to the
             // pitcher. With two outs made on the ground ball, the batter's out is reported as
             // GDP.
             r1.isOut = r1.isForce = true;
             f.runners[0] = r1;
             Runner b = t.Run("B", 0, 0);
             b.isOut = b.isForce = true;
             f.batter = b;
             f.outCount = 2;
         },
         {"RunnerOut:P", "HitOut:B", "Sit.GDP:B:0"}},
        {"bases-loaded walk with a steal flag set: no stolen base",
         [](PlayRecordingTest& t, Facts& f) {
             f.hitResult = HitResult::Balls;
             f.isSteal = true;
             f.stealFlags = {true, false, false};
             // Runner i starts on base i + 1 and ends one further, so R3 goes from 3 to 4 and
             // scores. R1's steal flag is set, but the walk forces the move, so no Steal line
             // follows. The 1 in Sit.BB is the run that came in.
             for (int i = 0; i < 3; ++i) {
                 Runner r = t.Run(std::string("R") + std::to_string(i + 1), i + 1, i + 2);
                 r.isForce = true;
                 r.isScore = i == 2;
                 f.runners[static_cast<size_t>(i)] = r;
             }
             f.scoredRunners = 1;
             f.batter = t.Run("B", 0, 1);
         },
         {"Run:R3", "Walk:B", "Sit.BB:B:1"}},
        {"picked off with no steal running",
         [](PlayRecordingTest& t, Facts& f) {
             f.hitResult = HitResult::Ball;
             // A hold base, an unforced out of the runner from that base and no steal together
             // give PKO.
             f.holdBase = Match::BaseType::Base_1;
             Runner r1 = t.Run("R1", 1, 1);
             r1.isOut = true;
             f.runners[0] = r1;
             f.batter = t.Run("B", 0, 0);
         },
         {"RunnerOut:P", "Sit.PKO:R1:0"}},
        {"thrown out stealing, even after a pick-off throw",
         [](PlayRecordingTest& t, Facts& f) {
             f.hitResult = HitResult::Strike;
             f.isSteal = true;
             f.stealFlags = {true, false, false};
             // The hold base is the same as in the pick-off case, but R1's steal flag is set too.
             // Caught stealing wins, and PKO is not recorded beside it.
             f.holdBase = Match::BaseType::Base_1;
             Runner r1 = t.Run("R1", 1, 1);
             r1.isOut = true;
             f.runners[0] = r1;
             f.outCount = 1;
             f.batter = t.Run("B", 0, 0);
         },
         {"RunnerOut:P", "Steal:R1:fail", "Sit.CS:R1:0"}},
        {"stolen base",
         [](PlayRecordingTest& t, Facts& f) {
             f.hitResult = HitResult::Ball;
             f.isSteal = true;
             // Steal flags are indexed by starting base minus one, so the second flag belongs to
             // R2, who goes from 2 to 3.
             f.stealFlags = {false, true, false};
             f.runners[1] = t.Run("R2", 2, 3);
             f.batter = t.Run("B", 0, 0);
         },
         {"Steal:R2:ok", "Sit.SB:R2:0"}},
        {"two-strike foul bunt is a strikeout",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             // BuntOut marks the strikeout: although isHit is set and the batter is out, no HitOut
             // follows.
             f.hitResult = HitResult::BuntOut;
             Runner b = t.Run("B", 0, 0);
             b.isOut = true;
             f.batter = b;
         },
         {"StrikeOut:B", "Sit.SO:B:0"}},
        {"uncaught third strike is a strikeout",
         [](PlayRecordingTest& t, Facts& f) {
             f.hitResult = HitResult::NotOut;
             // The batter stands on first and is not out, yet a strikeout is recorded. The NotOut
             // result decides it, not the base reached.
             f.batter = t.Run("B", 0, 1);
         },
         {"StrikeOut:B", "Sit.SO:B:0"}},
        {"sacrifice fly scoring one",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::FlyOut;
             Runner r3 = t.Run("R3", 3, 4);
             // The run from third is what makes this a sacrifice. A fly out without a run gives
             // HitOut and Sit.AO, as a later case shows.
             r3.isScore = true;
             f.runners[2] = r3;
             f.scoredRunners = 1;
             Runner b = t.Run("B", 0, 0);
             b.isOut = b.isForce = true;
             f.batter = b;
             f.outCount = 1;
         },
         {"Run:R3", "Sacrifice:B", "Sit.SF:B:1"}},
        {"sacrifice bunt with a runner thrown out is no sacrifice",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.isBuntReady = true;
             f.hitResult = HitResult::GroundBall;
             Runner r1 = t.Run("R1", 1, 2);
             f.runners[0] = r1;
             Runner r2 = t.Run("R2", 2, 2);
             // R2 is out without being forced, which gives Sit.OOB. R1 does move up on the bunt,
             // but with R2 thrown out the batter gets HitOut instead of Sacrifice, and the two
             // outs make it GDP.
             r2.isOut = true;
             f.runners[1] = r2;
             Runner b = t.Run("B", 0, 0);
             b.isOut = b.isForce = true;
             f.batter = b;
             f.outCount = 2;
         },
         {"RunnerOut:P", "Sit.OOB:R2:0", "HitOut:B", "Sit.GDP:B:0"}},
        {"inside-the-park home run counts the batter's run",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::GroundBall;
             Runner r1 = t.Run("R1", 1, 4);
             r1.isScore = true;
             f.runners[0] = r1;
             // The count covers R1 and leaves out the batter, so the home run's value is 1 + 1 =
             // 2. The ground ball becomes a home run because the batter's current base is 4.
             f.scoredRunners = 1;
             Runner b = t.Run("B", 0, 4);
             b.isScore = true;
             f.batter = b;
         },
         {"Run:R1", "HomeRun:B", "Sit.HR:B:2", "Run:B"}},
        {"home run over the fence is recorded once",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::Homerun;
             // For a Homerun result the count is taken as it stands: 2 gives Sit.HR:B:2, with
             // nothing added for the batter as in the preceding case.
             f.scoredRunners = 2;
             Runner b = t.Run("B", 0, 4);
             b.isScore = true;
             f.batter = b;
         },
         {"HomeRun:B", "Sit.HR:B:2", "Run:B"}},
        {"fielder's error, then a single",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::GroundBall;
             f.fielders[5] = PlayRecording::Fielder{t.P("SS"), 1};
             // A fielder entry without a player must be passed over without a line.
             f.fielders[2] = PlayRecording::Fielder{nullptr, 0};
             f.batter = t.Run("B", 0, 1);
         },
         {"Error:SS:1", "Sit.E:SS:1", "Single:B", "Sit.HIT:B:0"}},
        {"fly caught after the batter reached first is a fly out",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::FlyOut;
             Runner b = t.Run("B", 0, 1);
             // On a ground ball a current base of 1 reads as a single, but here the FlyOut result
             // takes precedence: the batter gets HitOut, with neither Single nor RunnerOut.
             b.isOut = true;
             f.batter = b;
             f.outCount = 1;
         },
         {"HitOut:B", "Sit.AO:B:0"}},
        {"batter out stretching a double",
         [](PlayRecordingTest& t, Facts& f) {
             f.isHit = true;
             f.hitResult = HitResult::GroundBall;
             // Reaching second earns the double even though the batter is then out. Both are
             // recorded, first the hit and then the out as a runner.
             Runner b = t.Run("B", 0, 2);
             b.isOut = true;
             f.batter = b;
         },
         {"Double:B", "Sit.HIT_2B:B:0", "RunnerOut:P", "Sit.OOB:B:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Facts drops the runners, flags and outs of the previous case. It drops the
        // pitcher as well, who must be set again so that RunnerOut has someone to name.
        facts = Facts{};
        facts.pitcher = P("P");
        journal.lines.clear();
        c.play(*this, facts);
        EXPECT_EQ(Record(), c.expected);
    }
}

TEST_F(PlayRecordingTest, MissingBatterRecordsTheRestAndLogs) {
    Engine::LogCapture capture;
    facts.fielders[0] = PlayRecording::Fielder{P("P"), 2};
    // The batter is left without a player. Fielder and runner records do not depend on the batter,
    // so the pitcher's errors and R2's run are still written, while the empty runner adds no line.
    Runner r2 = Run("R2", 2, 4);
    r2.isScore = true;
    facts.runners[1] = r2;
    facts.runners[2] = Runner{};  // a runner without a match player
    EXPECT_EQ(Record(), (std::vector<std::string>{"Error:P:2", "Sit.E:P:2", "Run:R2"}));
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, " >> Batter recording failed! : Null-Batter"));
}

}  // namespace

}  // namespace PlayRecordingTestLocal
