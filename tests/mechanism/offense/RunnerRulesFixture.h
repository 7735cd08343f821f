#pragma once

#include "engine/math/Random.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/builder/OffenseFunctions.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace OffenseTest {

// A defence whose expected times, catch plan and tag a test sets. Times not set are far off, so
// nobody is thrown out unless a test says so.
class TimedDefense : public FakeDefense {
public:
    float GetExpectTimeFromNow(int base, bool force) const override {
        const auto it = times.find({base, force});
        return it == times.end() ? fallback : it->second;
    }
    float GetCatchRemainTime() const override { return catchRemain; }
    TagAttempt GetTagAttempt() const override { return tag; }

    // Both the force and the tag time of a base.
    void SetTime(MBaseType base, float t) {
        times[{static_cast<int>(base), true}] = t;
        times[{static_cast<int>(base), false}] = t;
    }

    std::map<std::pair<int, bool>, float> times;
    float fallback = 100.0f;
    float catchRemain = -1.0f;
    TagAttempt tag;
};

// Every base-reach report to the match, as "role".
class ReachReports : public CallBackManager::Action {
public:
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION role, MBaseType) override {
        if (report == AI_REPORT::eAR_ATTACKER_BASE_REACH) reached.push_back(EnumName(role));
    }
    std::vector<std::string> reached;
};

// The offence fixture with the real decision functions installed, a timed defence, a batted
// ball whose flight times a test sets, and a recorder of reach reports. The offence is run by
// AI on this client.
class RunnerRulesFixture : public OffenseFixture {
protected:
    void SetUp() override {
        OffenseFixture::SetUp();
        Instance::Destroy();
        Instance::ManagerFactories factories;
        factories.offense = [] { return std::unique_ptr<IOffenseManager>(std::make_unique<OffenseManager>()); };
        factories.defense = [this]() -> std::unique_ptr<IDefenseManager> {
            auto made = std::make_unique<TimedDefense>();
            defense = made.get();
            return made;
        };
        factories.playFunctions = realPlay ? nullptr : &play;
        factories.ball = [this] { return std::unique_ptr<IBallManager>(std::make_unique<TimedBall>(*this)); };
        Instance::Initialize({}, WithFakeTimelines(std::move(factories)));
        Instance::CALLBACK_MANAGER()->SetSender(&sender);
        Instance::CALLBACK_MANAGER()->SetAction(&reports);
        info().SetOffenseControlType(MControlType::AI);
        Engine::Random::InitState(7);
        TakeJournal();
    }
    // The real ball manager with the batted ball's flight times and landing the test sets.
    class TimedBall : public BallManager {
    public:
        explicit TimedBall(const RunnerRulesFixture& f) : f_(f) {}
        float BallDistanceTime(float d) const override { return d == 50.0f ? f_.hitTime : f_.homeRunTime; }
        bool BallImpacted() const override { return f_.impacted; }

    private:
        const RunnerRulesFixture& f_;
    };

    // A fresh hub, table and board, for a test that walks several situations.
    void Again() {
        TearDown();
        SetUp();
    }
    // A runner of the role standing on `on` (or heading from it to `target`) at the base's
    // spot, with a speed of 8 m/s and no bonuses.
    RunnerAI* On(E_PLAYER_POSITION role, MBaseType on, RunnerState state = RunnerState::Wait,
                 MBaseType target = MBaseType::None) {
        RunnerAI* r = Placed(role, on, target == MBaseType::None ? on : target, state);
        r->GetActor()->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, 8.0f);
        PlaceAt(r, Utility::GetBasePos(on));
        return r;
    }
    static void PlaceAt(RunnerAI* r, Engine::Vector3 pos) { r->GetModel()->SetPosition(pos, true); }
    static void Attrib(RunnerAI* r, ActorAttributeType t, float v) { r->GetActor()->actorAttrib.SetPositionStat(t, v); }
    // His expected time from where he is to the base.
    static float TimeTo(const RunnerAI* r, MBaseType base, bool isNextBase = false) {
        return RunnerAIFunc::CalcExpectedRunTime(r, r->GetPosition(), Utility::GetBasePos(base), isNextBase, false);
    }
    // The board after contact with a batted ball of the class.
    void Contact(HITBALL_CATCH_TYPE type, int outs = 0, HitResult result = HitResult::GroundBall) {
        info().SetHit(true);
        info().SetFoul(false);
        info().SetOutCount(outs);
        info().SetHitResult(result);
        info().SetHitBallCatchType(type, type);
    }
    void PlanCatch(float time, bool isFly, float remain) {
        defense->hitPlan = IDefenseManager::CatchPlan{Engine::Vector3{0, 0, 60}, time, time, isFly};
        defense->catchRemain = remain;
    }

    TimedDefense* defense = nullptr;
    ReachReports reports;
    float hitTime = 0.3f;       // for the expected-hit distance
    float homeRunTime = 2.5f;   // for the home-run distance
    bool impacted = false;
    // The hub's own play functions instead of the recording ones, from the next SetUp on.
    bool realPlay = false;
};

}  // namespace OffenseTest
