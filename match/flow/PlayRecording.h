#pragma once

#include "base/play/MatchTypes.h"
#include "match/data/GameSituation.h"

#include <array>
#include <optional>

namespace Match {

class GameManager;
class Player;

// Where the statistics of one play go. The plain sink forwards to the current match's
// GameRecorder; tests put their own in its place.
class IPlayRecordSink {
public:
    virtual ~IPlayRecordSink() = default;
    virtual void OnError(const Player* defender, int count) = 0;
    virtual void OnRunnerOut(const Player* pitcher) = 0;
    virtual void OnRunsSocred(const Player* runner) = 0;
    virtual void OnStolenBase(const Player* runner, bool isSucceeded) = 0;
    virtual void OnSituation(GameSituationType type, const Player* player, int extraValue) = 0;
    virtual void OnStrikeOut(const Player* batter) = 0;
    virtual void OnAtBat(const Player* batter) = 0;
    virtual void OnSingleHit(const Player* batter) = 0;
    virtual void OnDoubleHit(const Player* batter) = 0;
    virtual void OnTripleHit(const Player* batter) = 0;
    virtual void OnHomeRun(const Player* batter) = 0;
    virtual void OnBaseOnBalls(const Player* batter) = 0;
    virtual void OnHitByPitchedBall(const Player* batter) = 0;
    virtual void OnSacrificeHit(const Player* batter) = 0;
    virtual void OnHitOut(const Player* batter) = 0;

    // The sink of the running match's recorder.
    static IPlayRecordSink& Recorder();
};

// The end of a play turned into statistics: the fielders' errors, the runners' outs, runs,
// steals and pick-offs, and the batter's result. Works on a snapshot of the play so that what it
// records follows from what the play left, and nothing else.
class PlayRecording {
public:
    // One runner (or the batter-runner) as the play left him. Bases 0 to 4, 4 being home.
    struct Runner {
        const Player* player = nullptr;
        int startBase = 0;
        int currentBase = 0;
        bool isOut = false;
        bool isForce = false;
        bool isScore = false;
    };
    struct Fielder {
        const Player* player = nullptr;
        int errorCount = 0;
    };
    struct Facts {
        // Positions 1 to 9; a slot without a fielder actor is empty.
        std::array<std::optional<Fielder>, 9> fielders{};
        // First, second and third; a slot without a player or runner is empty.
        std::array<std::optional<Runner>, 3> runners{};
        std::optional<Runner> batter;
        const Player* pitcher = nullptr;
        int scoredRunners = 0;
        bool isHit = false;
        HitResult hitResult = HitResult::None;
        bool isSteal = false;
        std::array<bool, 3> stealFlags{};  // first to second, second to third, third to home
        BaseType holdBase = BaseType::Max;
        bool isBuntReady = false;
        int outCount = 0;
    };
    // What the runners' step hands to the batter's step.
    struct RunnerResult {
        bool bForceOut = false;
        bool bAdvance = false;
        int runnerOutCount = 0;
        int score = 0;
    };

    // The running match's play, read from the mechanism and the match state.
    static Facts Gather(const GameManager& mgr);

    static void OnRecording(const Facts& facts, IPlayRecordSink& sink);
    static void OnRecording_Defender(const Facts& facts, IPlayRecordSink& sink);
    static RunnerResult OnRecording_Runner(const Facts& facts, IPlayRecordSink& sink);
    static void OnRecording_Batter(const Facts& facts, const RunnerResult& result, IPlayRecordSink& sink);
};

}  // namespace Match
