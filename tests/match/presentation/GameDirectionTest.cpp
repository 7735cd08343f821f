/*
 * Plays table-driven cut-scene directions against a fake stage and checks which camera, player and
 * motion they ask for. Load turns rows into the condition table, Play steps one frame and requests
 * a type, and GameDirection filters the rows, draws a group by weight and calls the stage, whose
 * journal keeps those calls in order. A follow-up waits in a queue until Update finds that the
 * running time has passed. The tests force the drawn number, so each result is exact. The table is
 * a singleton, which is why it is destroyed before each load and after each test.
 */
#include "tests/tables/MatchTableFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/hub/MatchUtility.h"
#include "match/presentation/GameDirection.h"
#include "match/presentation/IDirectionStage.h"
#include "match/state/Player.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace GameDirectionTestLocal {

namespace {

using Match::GameDirection;
using Match::Player;
using Vesk::Mechanism::E_PLAYER_POSITION;

// Named players of both sides, their bodies and actors, and a journal of what the direction
// asked of the stage.
class StageFake : public Match::IDirectionStage {
public:
    // Defenders are D1 to D9 by position, D1 being the pitcher, and batters are B0 to B8 by an
    // order counted from 0. AttP is the batting side's pitcher. Each gets a body for cameras to
    // aim at and a separate actor for motions, so the checks can tell the two apart.
    StageFake() {
        for (int i = 1; i <= 9; ++i) Add("D" + std::to_string(i));
        for (int i = 0; i < 9; ++i) Add("B" + std::to_string(i));
        Add("AttP");
        ball = Engine::GameObject::Create("Ball");
    }

    Player* Named(const std::string& name) const { return byName.count(name) ? byName.at(name) : nullptr; }
    // Searches by pointer, since the direction deals in players and not names. A null or unknown
    // player gives "-", which the target tests expect for nobody.
    std::string NameOf(const Player* p) const {
        for (const auto& [name, player] : byName) {
            if (player == p) return name;
        }
        return "-";
    }

    int attackScore() const override { return attack; }
    int defenseScore() const override { return defense; }
    // Passes for one chosen id and records the question; the record is mutable because the method
    // is const. With the starting value of -1 neither of the ids used here, 5 and 7, passes. Rows
    // with situation 0 play all the same, so they do not depend on this answer.
    bool IsEqualSituation(int situationID, int scoreType, int diff) const override {
        situationAsks.emplace_back(situationID, scoreType, diff);
        return situationID == passingSituation;
    }
    float impactDistance() const override { return impact; }
    float LRValue() const override { return lr; }
    int stadiumTID() const override { return stadium; }

    Player* Pitcher(bool battingTeam) const override { return Named(battingTeam ? "AttP" : "D1"); }
    Player* Defender(int position) const override { return Named("D" + std::to_string(position)); }
    Player* Batter(int order) const override { return hasBatters ? Named("B" + std::to_string(order)) : nullptr; }
    int curBattingOrder() const override { return curOrder; }
    int lastBatterOrder() const override { return lastOrder; }
    // Second base is the one occupied place, and its runner is batter 4. BattingOrderAt has to
    // name the same order, or player and order would disagree.
    Player* PlayerAt(E_PLAYER_POSITION position) const override {
        return position == E_PLAYER_POSITION::ePP_RUNNER_2B ? Named("B4") : nullptr;
    }
    std::optional<int> BattingOrderAt(E_PLAYER_POSITION position) const override {
        if (position == E_PLAYER_POSITION::ePP_RUNNER_2B) return 4;
        return std::nullopt;
    }

    // The target may be null and is then written as none.
    void ActiveCamera(CameraType type, Engine::GameObject* target) override {
        journal.push_back("camera " + EnumName(type) + " " + (target ? target->name() : "none"));
    }
    Engine::GameObject* ballObject() const override { return ball; }
    Engine::GameObject* BodyOf(Player& player) const override {
        return noBodies ? nullptr : bodies.at(NameOf(&player));
    }
    void ClearField() override { journal.push_back("clear"); }
    // The request is written down before noActors is looked at, so a refused actor still leaves
    // its line in the journal.
    Engine::GameObject* DirectingActor(Player& player, bool isPitcher) override {
        journal.push_back("actor " + NameOf(&player) + (isPitcher ? " pitcher" : ""));
        return noActors ? nullptr : actors.at(NameOf(&player));
    }
    void UnequipHands(Player& player) override { journal.push_back("unequip " + NameOf(&player)); }
    // One animator serves whichever player is asked for, and it stays null unless a test sets it.
    Engine::Animator* ReplaceDirectingAnimation(Player& player, const std::string& motion) override {
        journal.push_back("motion " + NameOf(&player) + " " + motion);
        return animator;
    }

    int attack = 0;
    int defense = 0;
    int passingSituation = -1;
    mutable std::vector<std::tuple<int, int, int>> situationAsks;
    float impact = 0.0f;
    float lr = 0.0f;
    int stadium = 1;
    int curOrder = 2;
    int lastOrder = 1;
    bool hasBatters = true;
    bool noBodies = false;
    bool noActors = false;
    Engine::Animator* animator = nullptr;
    Engine::GameObject* ball = nullptr;
    std::vector<std::string> journal;
    std::map<std::string, Engine::GameObject*> actors;

private:
    void Add(const std::string& name) {
        players.push_back(std::make_unique<Player>(nullptr));
        byName[name] = players.back().get();
        bodies[name] = Engine::GameObject::Create(name + "_body");
        Engine::GameObject* actor = Engine::GameObject::Create(name + "_actor");
        // Starts inactive so that a test can see the direction switch it on.
        actor->SetActive(false);
        actors[name] = actor;
    }

    // Holding the players by pointer keeps their addresses fixed while the vector grows; byName
    // stores those addresses.
    std::vector<std::unique_ptr<Player>> players;
    std::map<std::string, Player*> byName;
    std::map<std::string, Engine::GameObject*> bodies;
};

// One table row: type, link, stadium, shot, shot target, time, clear, motion player, parts,
// motion, placement, situation, three conditions, next, probability.
struct R {
    std::string type = "Homerun_L";
    // Rows of one type with the same link form a group that is drawn and played as a whole. Link
    // -1 is the common group, which plays ahead of the drawn one.
    int link = 1;
    int stadium = 0;
    std::string cam = "-";
    // A target code as decoded by GetDirectionTargetPlayer; for a shot, 99 also means the ball.
    int camTarget = 0;
    float time = 1.0f;
    int clear = 0;
    int motionPlayer = 0;
    std::string parts = "Default";
    std::string motion;
    std::string place = "Default";
    int situation = 0;
    // Three pairs of condition number and limit, kept in one string because its commas serve as
    // column separators.
    std::string conditions = "0,0,0,0,0,0";
    std::string next = "-";
    // A group takes its weight from its first row, so later rows can stay at 0.
    int probability = 0;

    // Values are joined without quoting, so a comma inside one would shift the columns after it.
    // An empty motion leaves an empty column.
    std::string Line() const {
        return type + "," + std::to_string(link) + "," + std::to_string(stadium) + "," + cam + "," +
               std::to_string(camTarget) + "," + std::to_string(time) + "," + std::to_string(clear) + "," +
               std::to_string(motionPlayer) + "," + parts + "," + motion + "," + place + "," +
               std::to_string(situation) + "," + conditions + "," + next + "," + std::to_string(probability) + "\n";
    }
};

class GameDirectionTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // A frame of 1/64 second is exact in binary, so adding frames up gives no rounding error
        // and the tests can name the very frame on which a time runs out.
        Engine::Application::SetTargetFrameRate(64);
        stage = std::make_unique<StageFake>();
        // The function takes the place of the random source: it notes the bounds it was asked for
        // and returns the number the test has set.
        direction = std::make_unique<GameDirection>(stage.get(), [this](int min, int max) {
            ranges.emplace_back(min, max);
            return forced;
        });
        direction->Callback_PlayDirection = [this](IngameDirectionType t) { callbacks.push_back(t); };
    }
    // Table and frame rate are global and would reach into the next test, so both are put back
    // before the base class cleans up.
    void TearDown() override {
        IngameDirectionConditionTBL::Inst().Destroy();
        Engine::Application::SetTargetFrameRate(-1);
        MatchTableFixture::TearDown();
    }

    // The old table is destroyed first so that a test can load other rows halfway through. A
    // failing ASSERT leaves this function but does not stop the calling test.
    void Load(const std::vector<R>& rows) {
        std::string text;
        for (const R& r : rows) text += r.Line();
        IngameDirectionConditionTBL::Inst().Destroy();
        Provide("IngameDirectionCondition", text);
        ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    }
    // Each request in a frame of its own, as the flow makes them.
    float Play(IngameDirectionType type = IngameDirectionType::Homerun_L,
               E_PLAYER_POSITION pos = E_PLAYER_POSITION::TOTAL, bool link = false) {
        // The journal is emptied first, so afterwards it shows this request alone. The frame step
        // matters: two requests within one frame would put the second into the queue instead of
        // playing it.
        stage->journal.clear();
        Engine::Application::RunFrame();
        return direction->PlayDirection(type, false, pos, link);
    }
    // Frames until the stage is asked for something, at most a hundred and fifty.
    int FramesUntilAsked() {
        // The limit keeps the loop from running forever when nothing is asked. The expected
        // counts, 33 and 65, lie well below it.
        int frames = 0;
        while (stage->journal.empty() && frames < 150) {
            Engine::Application::RunFrame();
            direction->Update();
            ++frames;
        }
        return frames;
    }
    std::string Target(int code, E_PLAYER_POSITION pos = E_PLAYER_POSITION::TOTAL) {
        bool isPitcher = false;
        Player* p = direction->GetDirectionTargetPlayer(code, pos, isPitcher);
        return stage->NameOf(p) + (isPitcher ? " pitcher" : "");
    }

    // Declared before direction, which keeps a plain pointer to it; members are destroyed in
    // reverse order, so the stage outlives its user.
    std::unique_ptr<StageFake> stage;
    std::unique_ptr<GameDirection> direction;
    int forced = 0;
    std::vector<std::pair<int, int>> ranges;
    std::vector<IngameDirectionType> callbacks;
};

// Target 11 is the defending pitcher, so a shot left unchanged appears in the journal as aimed at
// D1_body.
R Shot(int link, int probability, const std::string& cam, float time = 1.0f) {
    R r;
    r.link = link;
    r.probability = probability;
    r.cam = cam;
    r.camTarget = 11;
    r.time = time;
    return r;
}

// Group 1 owns the numbers 0 to 29 and group 2 the numbers 30 to 79. From 80 on nothing is drawn:
// no camera, no callback and a time of 0. When a group is drawn, the common one is asked for
// first, yet the returned time is that of the drawn group and not the sum.
TEST_F(GameDirectionTest, WeightedDrawPlaysCommonGroupFirstAndMayDrawNothing) {
    Load({Shot(1, 30, "HomeRun_L", 2.0f), Shot(-1, 100, "TraceCamera_01"), Shot(2, 50, "HomeRun_R", 3.0f)});
    struct Case {
        int r;
        float seconds;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {0, 2.0f, {"camera TraceCamera_01 D1_body", "camera HomeRun_L D1_body"}},
        {29, 2.0f, {"camera TraceCamera_01 D1_body", "camera HomeRun_L D1_body"}},
        {30, 3.0f, {"camera TraceCamera_01 D1_body", "camera HomeRun_R D1_body"}},
        {79, 3.0f, {"camera TraceCamera_01 D1_body", "camera HomeRun_R D1_body"}},
        {80, 0.0f, {}},  // the rest of the hundred, and the common group stays silent too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        forced = c.r;
        callbacks.clear();
        EXPECT_EQ(Play(), c.seconds);
        EXPECT_EQ(stage->journal, c.journal);
        EXPECT_EQ(direction->directionTime, c.r < 80 ? c.seconds : direction->directionTime);
        EXPECT_EQ(callbacks.size(), c.r < 80 ? 1u : 0u);
    }
    // The bounds stay at 100 although the weights add up to 80, which leaves room for drawing
    // nothing. The common group's own 100 is not part of the sum.
    EXPECT_EQ(ranges.back(), (std::pair<int, int>{0, 100}));
}

// Once the weights exceed a hundred, their sum becomes the upper bound. With 100 and 100 the draw
// runs to 200, and 150 falls into the second group's 100 to 199.
TEST_F(GameDirectionTest, RelativeWeightsAboveAHundred) {
    Load({Shot(1, 100, "HomeRun_L"), Shot(2, 100, "HomeRun_R")});
    forced = 150;
    Play();
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 200}}));
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_R D1_body"}));
    // At exactly a hundred there is no empty rest, so even 99 plays the group.
    Load({Shot(1, 100, "HomeRun_L")});
    forced = 99;
    EXPECT_EQ(Play(), 1.0f);
}

// In each case at most one group meets its stadium, condition and situation, and the forced 0 then
// draws it. An impact of 90 keeps the distance group out of the first two cases.
TEST_F(GameDirectionTest, GroupsDropOnAnyFailingRow) {
    // The first row's weight of 0 rules the group out; the 90 on its second row does not bring it
    // back.
    R zeroFirst = Shot(1, 0, "HomeRun_L");
    R laterWeight = Shot(1, 90, "HomeRun_R");
    R stadium3 = Shot(2, 100, "TraceCamera_01");
    stadium3.stadium = 3;
    R far = Shot(3, 100, "BigHomeRun_L_01");
    // Condition 1 asks for an impact distance of at least the limit, here 100, and the limit
    // itself passes.
    far.conditions = "1,100,0,0,0,0";
    R situation = Shot(4, 100, "ChangeInning");
    situation.situation = 7;
    R common = Shot(-1, 0, "GameStart");  // a common group needs a weight too
    Load({zeroFirst, laterWeight, stadium3, far, situation, common});
    struct Case {
        const char* name;
        int stadiumTID;
        float impact;
        int passing;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {"nothing passes", 1, 90.0f, -1, {}},
        {"stadium 3", 3, 90.0f, -1, {"camera TraceCamera_01 D1_body"}},
        {"110 m hit", 1, 110.0f, -1, {"camera BigHomeRun_L_01 D1_body"}},
        {"100 m is enough", 1, 100.0f, -1, {"camera BigHomeRun_L_01 D1_body"}},
        {"situation row", 1, 0.0f, 7, {"camera ChangeInning D1_body"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->stadium = c.stadiumTID;
        stage->impact = c.impact;
        stage->passingSituation = c.passing;
        Play();
        EXPECT_EQ(stage->journal, c.journal);
    }
}

// The stage gets a score type and the attack score minus the defence score: type 0 for a tie, 1
// when the attack leads and 2 when it trails. For 4 to 1 that is type 1 and 3, for 0 to 2 it is
// type 2 and -2. None of the plays goes ahead, but the questions are recorded.
TEST_F(GameDirectionTest, SituationSeesScoreTypeAndDifferenceOfTheBattingSide) {
    R r = Shot(1, 100, "HomeRun_L");
    r.situation = 5;
    Load({r});
    const std::vector<std::pair<int, int>> scores = {{3, 3}, {4, 1}, {0, 2}};
    for (const auto& [attack, defense] : scores) {
        stage->attack = attack;
        stage->defense = defense;
        Play();
    }
    EXPECT_EQ(stage->situationAsks,
              (std::vector<std::tuple<int, int, int>>{{5, 0, 0}, {5, 1, 3}, {5, 2, -2}}));
}

TEST_F(GameDirectionTest, UnknownConditionLogsAndFailsTheRow) {
    R r = Shot(1, 100, "HomeRun_L");
    // The unknown number 7 stands in the second pair, behind an unused first pair of zeros, so the
    // check has to go on past the first to meet it.
    r.conditions = "0,0,7,1,0,0";
    Load({r});
    Engine::LogCapture log;
    EXPECT_EQ(Play(), 0.0f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"not exist direction condition : 7"}));
    // Condition 4 holds when its limit equals the value of -30, while condition 3 fails for -29,
    // one above that value.
    stage->lr = -30.0f;
    EXPECT_TRUE(direction->isDirectionCondition(4, -30));
    EXPECT_FALSE(direction->isDirectionCondition(3, -29));
    EXPECT_TRUE(direction->isDirectionCondition(2, 0));
}

// Camera and target are searched for separately within the group. The first row names no camera
// but finds D2, and the second names HomeRun_R, so the shot combines the two and the second row's
// target, AttP, is not used.
TEST_F(GameDirectionTest, ShotTakesFirstNamedTypeAimedAtFirstFoundTarget) {
    R first = Shot(1, 100, "-");
    first.camTarget = 102;
    R second = Shot(1, 0, "HomeRun_R");
    second.camTarget = 201;
    R third = Shot(1, 0, "TraceCamera_01");
    Load({first, second, third});
    Play();
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_R D2_body"}));

    R ball = Shot(1, 100, "HomeRun_L");
    // Code 99 yields the ball object here, although it names no player in the target code test.
    ball.camTarget = 99;
    Load({ball});
    Play();
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_L Ball"}));

    // A name that is no camera is passed over; nobody found aims at nothing.
    R unknown = Shot(1, 100, "NoSuchShot");
    unknown.camTarget = 0;
    R nobody = Shot(1, 0, "HomeRun_L");
    nobody.camTarget = 0;
    Load({unknown, nobody});
    Engine::LogCapture log;
    Play();
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_L none"}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

// Codes 101 to 109 are defenders by position, with 11 and 12 as other codes for the first two.
// Code 13 is the current batter, 14 the runner at the given position and 15 the defender at it.
// Codes 202 to 210 count back through the batting order. Whatever lies outside finds nobody.
TEST_F(GameDirectionTest, TargetCodes) {
    struct Case {
        int code;
        int mainBefore;
        E_PLAYER_POSITION pos;
        std::string player;
        int mainAfter;
    };
    const auto T = E_PLAYER_POSITION::TOTAL;
    // Codes 13, 14 and 202 also store the order they found as the main one. Codes 203 to 210 go
    // back by the code minus 202 from that order and leave it alone, unless it is unset: for 203
    // it first becomes 1, the last batter, and one back is B0. For 204 with order 30 the result is
    // 28 modulo 9, which is 1. A lookup that fails, such as 14 for the batter's position, keeps
    // the old value of 6.
    const std::vector<Case> cases = {
        {11, -1, T, "D1 pitcher", -1},
        {101, -1, T, "D1 pitcher", -1},
        {12, -1, T, "D2", -1},
        {102, -1, T, "D2", -1},
        {13, -1, T, "B2", 2},
        {14, -1, E_PLAYER_POSITION::ePP_RUNNER_2B, "B4", 4},
        {14, 6, E_PLAYER_POSITION::ePP_BATTER, "-", 6},
        {15, -1, E_PLAYER_POSITION::ePP_SS, "D6", -1},
        {15, -1, E_PLAYER_POSITION::ePP_BATTER, "-", -1},
        {15, -1, E_PLAYER_POSITION::ePP_NONE, "-", -1},
        {103, -1, T, "D3", -1},
        {109, -1, T, "D9", -1},
        {201, -1, T, "AttP pitcher", -1},
        {202, 5, T, "B1", 1},
        {205, 1, T, "B7", 1},  // 1 - 3 + 9
        {203, -1, T, "B0", 1},  // an unset main order starts from the last batter
        {210, 0, T, "B1", 0},
        {204, 30, T, "B1", 30},  // a true modulo for an order past the nine
        {99, -1, T, "-", -1},
        {0, -1, T, "-", -1},
        {110, -1, T, "-", -1},
        {211, -1, T, "-", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Set anew for each case, because several codes change it and would otherwise affect the
        // next one.
        direction->curDirectionMainBattingOrder = c.mainBefore;
        EXPECT_EQ(Target(c.code, c.pos), c.player);
        EXPECT_EQ(direction->curDirectionMainBattingOrder, c.mainAfter);
    }
}

TEST_F(GameDirectionTest, BattingOrderCodesWithoutABatterFindNobody) {
    // With neither a main order nor a last batter there is nothing to count from. Used as a
    // number, -1 - 3 + 9 would give 5 and wrongly name B5.
    stage->lastOrder = -1;
    direction->curDirectionMainBattingOrder = -1;
    EXPECT_EQ(Target(205), "-");
    EXPECT_EQ(Target(202), "-");
    // Here the orders are valid, 0 for code 205 and 2 for code 13, but the stage has no batter to
    // give for them.
    stage->hasBatters = false;
    direction->curDirectionMainBattingOrder = 3;
    EXPECT_EQ(Target(205), "-");
    EXPECT_EQ(Target(13), "-");
}

// A motion looks up the player, fetches the actor, sets its pose, swaps the clip and fires the
// trigger. The controller leaves Idle only through Directing, so reaching Cut shows that the
// trigger was set.
TEST_F(GameDirectionTest, MotionPlacesThePlayerAndStartsTheClip) {
    auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [ { "name": "Directing", "type": "Trigger" } ],
      "clips": [ { "name": "idle", "length": 1, "loop": true }, { "name": "cut", "length": 2 } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Idle", "clip": "idle", "transitions": [ { "to": "Cut", "duration": 0, "conditions": [ ["Directing"] ] } ] },
        { "name": "Cut", "clip": "cut" } ] } } ] })"),
                                                          "Test");
    ASSERT_NE(controller, nullptr);
    Engine::GameObject* holder = Engine::GameObject::Create("Animated");
    stage->animator = holder->AddComponent<Engine::Animator>();
    stage->animator->SetRuntimeAnimatorController(controller);

    struct Case {
        DirectionSetPositionType place;
        Engine::Vector3 pos;
        float yaw;
    };
    const Case cases[] = {
        {DirectionSetPositionType::Base1, Match::MatchUtility::GetBasePos(1), 0.0f},
        {DirectionSetPositionType::Base2, Match::MatchUtility::GetBasePos(2), 0.0f},
        {DirectionSetPositionType::Base3, Match::MatchUtility::GetBasePos(3), 0.0f},
        {DirectionSetPositionType::BaseH, Engine::Vector3::zero, 0.0f},
        {DirectionSetPositionType::Mound, {0.0f, 0.23f, 18.44f}, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.place));
        Engine::Transform* t = stage->actors.at("D3")->transform();
        // Starts from a pose that matches none of the cases, so position and rotation both have to
        // be written each time.
        t->SetPosition({5.0f, 5.0f, 5.0f});
        t->SetRotation(Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
        direction->PlayDirectionMotion(103, E_PLAYER_POSITION::TOTAL, "cut", c.place, DirectionPlayerPartsType::Default);
        EXPECT_TRUE(stage->actors.at("D3")->activeSelf());
        EXPECT_EQ(t->position(), c.pos);
        EXPECT_EQ(t->rotation(), Engine::Quaternion::Euler(0.0f, c.yaw, 0.0f));
    }
    // The state machine may have finished the change to Cut or still be heading for it, so either
    // counts.
    EXPECT_TRUE(stage->animator->GetCurrentAnimatorStateInfo(0).IsName("Cut") ||
                stage->animator->GetNextAnimatorStateInfo(0).IsName("Cut"));

    // Default leaves the pose; the game-end parts free both hands.
    stage->journal.clear();
    Engine::Transform* t = stage->actors.at("D1")->transform();
    t->SetPosition({1.0f, 2.0f, 3.0f});
    direction->PlayDirectionMotion(11, E_PLAYER_POSITION::TOTAL, "win", DirectionSetPositionType::Default,
                                   DirectionPlayerPartsType::GameEnd);
    EXPECT_EQ(t->position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"actor D1 pitcher", "unequip D1", "motion D1 win"}));

    // Nobody, or no actor to be had: nothing else happens.
    stage->journal.clear();
    // Code 0 finds no player, so the stage is not asked at all. Code 12 finds D2 but gets no
    // actor, so its request is the single journal line and neither hands nor motion follow.
    direction->PlayDirectionMotion(0, E_PLAYER_POSITION::TOTAL, "win", DirectionSetPositionType::Mound,
                                   DirectionPlayerPartsType::GameEnd);
    stage->noActors = true;
    direction->PlayDirectionMotion(12, E_PLAYER_POSITION::TOTAL, "win", DirectionSetPositionType::Mound,
                                   DirectionPlayerPartsType::GameEnd);
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"actor D2"}));
}

// The group plays its shot first and then goes through the rows in table order. The result is 2
// seconds, not the 3.5 that both rows add up to.
TEST_F(GameDirectionTest, RowsClearPlayMotionsAndQueueInOrder) {
    R a = Shot(1, 100, "HomeRun_L", 1.5f);
    a.clear = 1;
    a.motionPlayer = 13;
    a.motion = "trot";
    a.place = "Base2";
    a.next = "HomeRun_Score1";
    R b = Shot(1, 0, "-", 2.0f);
    b.clear = 2;
    // Row a has made B2 the main batter through code 13; code 202 still goes to the last batter,
    // B1.
    b.motionPlayer = 202;
    b.motion = "wave";
    Load({a, b});
    EXPECT_EQ(Play(), 2.0f);
    // The rows carry clear values 1 and 2, and one clear is expected. The stage has no animator in
    // this test, and the second row's motion is asked for all the same.
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_L D1_body", "clear", "actor B2", "motion B2 trot",
                                                        "actor B1", "motion B1 wave"}));
    EXPECT_EQ(direction->nextDirectionType, IngameDirectionType::HomeRun_Score1);
    EXPECT_TRUE(direction->hasNextDirection());
    // A row's follower goes with its state; it holds no play.
    EXPECT_FALSE(direction->holdsPlay());
}

TEST_F(GameDirectionTest, QueuedDirectionWaitsForTheTimeAndClearDropsIt) {
    R a = Shot(1, 100, "HomeRun_L", 0.5f);
    a.next = "HomeRun_Score1";
    R follow = Shot(1, 100, "HomeRun_Score1", 3.0f);
    follow.type = "HomeRun_Score1";
    // Code 203 depends on the main batting order, which makes it visible whether the follower kept
    // that order or started without one.
    follow.camTarget = 203;
    Load({a, follow});
    direction->Initialize();
    Play();
    // Changed by hand after the first shot. An unlinked request would reset it to -1, and code 203
    // would then count from the last batter and find B0 instead of B3.
    direction->curDirectionMainBattingOrder = 4;
    stage->journal.clear();
    // 0.5 s at 64 frames a second: the 33rd frame is the first past it.
    EXPECT_EQ(FramesUntilAsked(), 33);
    // Linked: the main batting order is kept, so 203 is the batter before order 4.
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_Score1 B3_body"}));
    // The follower's own time has replaced the first one's, and taking it from the queue has left
    // the queue empty.
    EXPECT_EQ(direction->directionTime, 3.0f);
    EXPECT_FALSE(direction->hasNextDirection());

    Play();
    // Clear drops the waiting follower but does not undo the shot already made. The 64 frames that
    // follow make one second, twice the running time, so a follower still in the queue would have
    // shown up in the journal.
    direction->Clear();  // a new game state
    for (int i = 0; i < 64; ++i) {
        Engine::Application::RunFrame();
        direction->Update();
    }
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera HomeRun_L D1_body"}));
}

// Ball four while the runner from second steals: the walk's cut-scene and the steal's are asked
// for in one frame. The later one waits in the queue with its own player and plays when the
// first has run its time; a request of a later frame still plays over the running one.
TEST_F(GameDirectionTest, ASecondDirectionAskedInTheSameFrameWaitsForTheFirst) {
    R walk = Shot(1, 100, "B_BaseonBall_R", 1.0f);
    walk.type = "Balls_R";
    // Codes 13 and 14 lead to different batters, B2 and B4, so the journal shows whose scene is
    // playing.
    walk.camTarget = 13;
    R steal = Shot(1, 100, "Steal_Def_03", 2.0f);
    steal.type = "ThrowEnd_Steal3B_Def";
    steal.camTarget = 14;
    Load({walk, steal});
    direction->Initialize();
    using D = IngameDirectionType;
    EXPECT_EQ(Play(D::Balls_R, E_PLAYER_POSITION::ePP_BATTER), 1.0f);
    // Called directly and not through Play, which would step a frame. The returned 0 means that
    // nothing started now; the position is kept with the queued type, since code 14 needs it later
    // to find B4.
    EXPECT_EQ(direction->PlayDirection(D::ThrowEnd_Steal3B_Def, false, E_PLAYER_POSITION::ePP_RUNNER_2B, false), 0.0f);
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera B_BaseonBall_R B2_body"}));
    EXPECT_EQ(direction->nextDirectionType, D::ThrowEnd_Steal3B_Def);
    // The play may not end meanwhile: its end would drop the queue.
    EXPECT_TRUE(direction->holdsPlay());

    stage->journal.clear();
    // 1 s at 64 frames a second: the 65th frame is the first past it.
    EXPECT_EQ(FramesUntilAsked(), 65);
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera Steal_Def_03 B4_body"}));
    EXPECT_EQ(direction->directionTime, 2.0f);
    EXPECT_FALSE(direction->hasNextDirection());
    // ... nor while the one that waited plays its time.
    int frames = 0;
    // The scene that waited runs for 2 seconds, which is 128 frames, and the play is released on
    // the 129th, the first one past it. The limit of 300 ends the loop if it is never released.
    for (; direction->holdsPlay() && frames < 300; ++frames) {
        Engine::Application::RunFrame();
        direction->Update();
    }
    EXPECT_EQ(frames, 129);

    // The same two requests in separate frames: the second plays at once with its own 2 seconds,
    // and nothing is left in the queue.
    EXPECT_EQ(Play(D::Balls_R, E_PLAYER_POSITION::ePP_BATTER), 1.0f);
    EXPECT_EQ(Play(D::ThrowEnd_Steal3B_Def, E_PLAYER_POSITION::ePP_RUNNER_2B), 2.0f);
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"camera Steal_Def_03 B4_body"}));
    EXPECT_FALSE(direction->hasNextDirection());
}

// A request that finds no rows still resets the state. The follower set beforehand is dropped, the
// main batting order goes back to -1 because the request is not linked, and no number is drawn.
TEST_F(GameDirectionTest, TypeWithoutRowsPlaysNothingAndEmptiesTheQueue) {
    Load({Shot(1, 100, "HomeRun_L")});
    direction->nextDirectionType = IngameDirectionType::GameEnd;
    direction->curDirectionMainBattingOrder = 5;
    EXPECT_EQ(Play(IngameDirectionType::Start), 0.0f);
    EXPECT_EQ(direction->nextDirectionType, IngameDirectionType::None);
    EXPECT_EQ(direction->curDirectionMainBattingOrder, -1);
    EXPECT_TRUE(ranges.empty());
    // Without a stage a request returns 0 at once, even for a type that has rows in the table.
    GameDirection stageless(nullptr);
    EXPECT_EQ(stageless.PlayDirection(IngameDirectionType::Homerun_L, false, E_PLAYER_POSITION::TOTAL, false), 0.0f);
}

}  // namespace

}  // namespace GameDirectionTestLocal
