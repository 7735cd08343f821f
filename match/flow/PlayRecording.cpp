/*
 * Turns the outcome of one play into statistics. Gather copies the live state of fielders,
 * runners, batter and game info into Facts, and OnRecording then works from that copy alone,
 * sending each entry to a sink. Defenders come first, then runners, then the batter, whose
 * classification depends on what the runner pass found. The sink from Recorder() forwards the
 * entries to GameRecorder.
 */
#include "match/flow/PlayRecording.h"

#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"

namespace Match {

namespace {

using G = GameSituationType;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// Adapts the sink interface to GameRecorder's static calls. It has no state of its own, so one
// shared instance is enough.
class RecorderSink : public IPlayRecordSink {
public:
    void OnError(const Player* p, int count) override { GameRecorder::OnError(p, count); }
    void OnRunnerOut(const Player* p) override { GameRecorder::OnRunnerOut(p); }
    void OnRunsSocred(const Player* p) override { GameRecorder::OnRunsSocred(p); }
    void OnStolenBase(const Player* p, bool ok) override { GameRecorder::OnStolenBase(p, ok); }
    void OnSituation(GameSituationType type, const Player* p, int extra) override {
        GameRecorder::OnSituation(type, p, extra);
    }
    void OnStrikeOut(const Player* p) override { GameRecorder::OnStrikeOut(p); }
    void OnAtBat(const Player* p) override { GameRecorder::OnAtBat(p); }
    void OnSingleHit(const Player* p) override { GameRecorder::OnSingleHit(p); }
    void OnDoubleHit(const Player* p) override { GameRecorder::OnDoubleHit(p); }
    void OnTripleHit(const Player* p) override { GameRecorder::OnTripleHit(p); }
    void OnHomeRun(const Player* p) override { GameRecorder::OnHomeRun(p); }
    void OnBaseOnBalls(const Player* p) override { GameRecorder::OnBaseOnBalls(p); }
    void OnHitByPitchedBall(const Player* p) override { GameRecorder::OnHitByPitchedBall(p); }
    void OnSacrificeHit(const Player* p) override { GameRecorder::OnSacrificeHit(p); }
    void OnHitOut(const Player* p) override { GameRecorder::OnHitOut(p); }
};

// Needs both the match's player and the mechanism's runner for the role; with either missing the
// slot stays empty and nothing is recorded for it.
std::optional<PlayRecording::Runner> RunnerOf(const IPlayerManager* players, Role role) {
    const Player* player = players ? players->GetPlayer(role) : nullptr;
    const Vesk::Mechanism::IOffenseManager* offense = Vesk::Mechanism::Instance::OFFENSE_MANAGER();
    const Vesk::Mechanism::RunnerAI* runner = offense ? offense->GetRunnerAI(role) : nullptr;
    if (!player || !runner) return std::nullopt;
    PlayRecording::Runner out;
    out.player = player;
    out.startBase = runner->startBase();
    // Kept as a number so that it can be compared with startBase and, for the batter, with 4 for
    // home.
    out.currentBase = static_cast<int>(runner->currentBase());
    out.isOut = runner->isOut();
    out.isForce = runner->isForce();
    out.isScore = runner->isScore();
    return out;
}

// The hit of the base the batter reached, with its situation; false for any other base.
bool RecordHitByBase(int base, const Player* batter, int extra, IPlayRecordSink& sink) {
    switch (base) {
        case 1:
            sink.OnSingleHit(batter);
            sink.OnSituation(G::HIT, batter, extra);
            return true;
        case 2:
            sink.OnDoubleHit(batter);
            sink.OnSituation(G::HIT_2B, batter, extra);
            return true;
        case 3:
            sink.OnTripleHit(batter);
            sink.OnSituation(G::HIT_3B, batter, extra);
            return true;
        default: return false;
    }
}

}  // namespace

IPlayRecordSink& IPlayRecordSink::Recorder() {
    static RecorderSink sink;
    return sink;
}

// Reads live state, so it has to run while the play's runners, error counts and hit result still
// stand. Parts that are missing leave their facts at the defaults.
PlayRecording::Facts PlayRecording::Gather(const GameManager& mgr) {
    Facts facts;
    const IPlayerManager* players = mgr.playerMgr();
    for (int pos = 1; pos <= 9; ++pos) {
        const auto* fielder = dynamic_cast<const Vesk::Mechanism::DPlayer*>(Vesk::Mechanism::Instance::GetDPlayer(pos));
        if (!fielder) continue;
        // Position 1 goes to slot 0 and position 9 to slot 8. The slot is filled even if the match
        // has no player there, so its player can be null.
        facts.fielders[static_cast<size_t>(pos - 1)] =
            Fielder{players ? players->GetPlayer(static_cast<Role>(pos)) : nullptr, fielder->ErrorCount()};
    }
    const Role runnerRoles[] = {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B};
    for (size_t i = 0; i < 3; ++i) facts.runners[i] = RunnerOf(players, runnerRoles[i]);
    facts.batter = RunnerOf(players, Role::ePP_BATTER);
    if (const Team* defense = mgr.defenseTeam()) facts.pitcher = defense->pitcher();
    if (const Vesk::Mechanism::IPlayFunctions* f = Vesk::Mechanism::Instance::PLAY_FUNCTIONS())
        facts.scoredRunners = f->GetRunnerCount(Vesk::Mechanism::RunnerCountType::score);
    if (const GameInfo* info = mgr.gameInfo()) {
        facts.isHit = info->isHit();
        facts.hitResult = info->hitResult();
        facts.isSteal = info->isSteal();
        // In the same order as the runners array: index 0 is the runner from first going to
        // second, and the runner pass uses one index for both.
        facts.stealFlags = {info->steal1Bto2B(), info->steal2Bto3B(), info->steal3BtoHB()};
        facts.holdBase = info->holdBase();
        facts.isBuntReady = info->isBuntReady();
        facts.outCount = info->outCount();
    }
    return facts;
}

void PlayRecording::OnRecording(const Facts& facts, IPlayRecordSink& sink) {
    OnRecording_Defender(facts, sink);
    // The batter pass needs this result to tell a hit from a force-out, a sacrifice or a double
    // play, so the runners must be handled before him.
    const RunnerResult result = OnRecording_Runner(facts, sink);
    OnRecording_Batter(facts, result, sink);
}

void PlayRecording::OnRecording_Defender(const Facts& facts, IPlayRecordSink& sink) {
    for (const std::optional<Fielder>& fielder : facts.fielders) {
        if (!fielder || fielder->errorCount <= 0) continue;
        // One call carries the fielder's whole count: two errors give a single OnError with 2, not
        // two calls.
        sink.OnError(fielder->player, fielder->errorCount);
        sink.OnSituation(G::E, fielder->player, fielder->errorCount);
    }
}

// Records each runner's out, run, steal and loss on the bases, and sums up for the batter pass
// whether anyone advanced or was forced out and how many runners were put out.
PlayRecording::RunnerResult PlayRecording::OnRecording_Runner(const Facts& facts, IPlayRecordSink& sink) {
    RunnerResult result;
    result.score = facts.scoredRunners;
    for (size_t i = 0; i < facts.runners.size(); ++i) {
        const std::optional<Runner>& slot = facts.runners[i];
        if (!slot || !slot->player) continue;
        const Runner& r = *slot;
        const int base = static_cast<int>(i) + 1;
        const bool advanced = r.startBase < r.currentBase;
        // Set even for a runner who is put out afterwards, since it asks only whether he got past
        // his starting base.
        if (advanced) result.bAdvance = true;
        if (r.isOut) {
            // The out is credited to the pitcher, not charged to the runner. Because this branch
            // comes first, a runner marked both out and scored gets no run.
            sink.OnRunnerOut(facts.pitcher);
            if (r.isForce) result.bForceOut = true;
            ++result.runnerOutCount;
            // A pickoff: no steal was on, and the hold was aimed at the base this runner started
            // from, for example hold base 1 and slot 0.
            if (!facts.isSteal && static_cast<int>(facts.holdBase) == base) sink.OnSituation(G::PKO, r.player, 0);
        } else if (r.isScore) {
            sink.OnRunsSocred(r.player);
        }
        // A runner pushed on by ball four did not steal, whatever his flag says.
        const bool forcedByWalk = r.isForce && facts.hitResult == HitResult::Balls;
        // A steal counts only if the movement had no other cause, so a hit, a NotOut result, a hit
        // batter and a forced walk are ruled out before the runner's own flag is looked at.
        if (!facts.isHit && facts.hitResult != HitResult::NotOut && facts.hitResult != HitResult::HitByPitch &&
            !forcedByWalk && facts.stealFlags[i]) {
            // Start 1 and current 2 is a stolen base; start 1 and current 1 is a failed steal. The
            // failure is not charged when the inning ended on someone else's out, that is with
            // three outs and this runner not out.
            if (r.currentBase > r.startBase) {
                sink.OnStolenBase(r.player, true);
                sink.OnSituation(G::SB, r.player, 0);
            } else if (facts.outCount < 3 || r.isOut) {
                sink.OnStolenBase(r.player, false);
                sink.OnSituation(G::CS, r.player, 0);
            }
        }
        // Out on the bases, outside a hold play: either put out without a force on a hit, or put
        // out after gaining a base. A runner from first forced at second with currentBase still 1
        // meets neither condition.
        if (r.isOut && facts.holdBase == BaseType::Max && ((facts.isHit && !r.isForce) || advanced))
            sink.OnSituation(G::OOB, r.player, 0);
    }
    return result;
}

// The checks run from the most specific to the most general and the first match decides, so their
// order is part of the rules. With no batter only an error is logged; the defender and runner
// entries already sent remain.
void PlayRecording::OnRecording_Batter(const Facts& facts, const RunnerResult& result, IPlayRecordSink& sink) {
    if (!facts.batter || !facts.batter->player) {
        Engine::Debug::LogError(" >> Batter recording failed! : Null-Batter");
        return;
    }
    const Runner& b = *facts.batter;
    const Player* batter = b.player;
    const HitResult hit = facts.hitResult;
    // Recorded as a strikeout whether or not the batter is out, which is why it is tested before
    // isOut.
    if (hit == HitResult::NotOut) {
        sink.OnStrikeOut(batter);
        sink.OnSituation(G::SO, batter, 0);
        return;
    }
    if (!b.isOut) {
        // Tested before the hits: a batter standing on first because another runner was forced out
        // gets an at-bat and a ground out, not a single.
        if (result.bForceOut) {
            sink.OnAtBat(batter);
            sink.OnSituation(G::GO, batter, result.score);
        } else if (hit == HitResult::Homerun) {
            sink.OnHomeRun(batter);
            sink.OnSituation(G::HR, batter, result.score);
        } else if (hit == HitResult::Balls) {
            sink.OnBaseOnBalls(batter);
            sink.OnSituation(G::BB, batter, result.score);
        } else if (hit == HitResult::HitByPitch) {
            sink.OnHitByPitchedBall(batter);
            sink.OnSituation(G::HBP, batter, result.score);
        } else if (b.currentBase == 4) {
            // Round the bases inside the park: the batter's own run counts too.
            sink.OnHomeRun(batter);
            sink.OnSituation(G::HR, batter, result.score + 1);
        } else if (!RecordHitByBase(b.currentBase, batter, result.score, sink) && hit == HitResult::GroundDouble) {
            // Reached only when his base is not 1, 2 or 3, so a GroundDouble still counts as a
            // double. With any other result nothing is recorded for the hit.
            sink.OnDoubleHit(batter);
            sink.OnSituation(G::HIT_2B, batter, result.score);
        }
        // The batter's own run is a separate entry, added to whichever result was recorded above.
        if (b.isScore) sink.OnRunsSocred(batter);
        return;
    }
    // A BuntOut is recorded exactly as a strikeout, and leaves before the sacrifice test can see
    // it.
    if (hit == HitResult::StrikeOut || hit == HitResult::BuntOut) {
        sink.OnStrikeOut(batter);
        sink.OnSituation(G::SO, batter, 0);
        return;
    }
    // Needs an advance without a force-out, plus either a bunt with no runner out and fewer than
    // three outs, or a fly that scored someone. A runner from third scoring on a caught fly gives
    // score 1 with FlyOut, so it qualifies.
    const bool sacrifice = !result.bForceOut && result.bAdvance &&
                           ((result.runnerOutCount == 0 && facts.isBuntReady && facts.outCount < 3) ||
                            (result.score >= 1 && hit == HitResult::FlyOut));
    if (sacrifice) {
        // Returns before the fly and force branch below, which would otherwise record the same
        // play as an ordinary out.
        sink.OnSacrificeHit(batter);
        sink.OnSituation(facts.isBuntReady ? G::SAC : G::SF, batter, result.score);
        return;
    }
    // A caught fly puts the batter out wherever he stands; he may have reached first before the catch.
    if (b.isForce || hit == HitResult::FlyOut) {
        sink.OnHitOut(batter);
        // A fly is settled first. For the rest the number of runners put out besides the batter
        // decides: none is a ground out, one a double play, two or more a triple play.
        if (hit == HitResult::FlyOut) sink.OnSituation(G::AO, batter, 0);
        else if (result.runnerOutCount == 0) sink.OnSituation(G::GO, batter, result.score);
        else if (result.runnerOutCount == 1) sink.OnSituation(G::GDP, batter, 0);
        else sink.OnSituation(G::TP, batter, 0);
        return;
    }
    // What remains is a batter put out on the bases without a force. If he had reached first and
    // was thrown out going for second, he keeps the single, and the out is recorded after it. On a
    // base outside 1 to 3 no hit is added.
    RecordHitByBase(b.currentBase, batter, result.score, sink);
    sink.OnRunnerOut(facts.pitcher);
    sink.OnSituation(G::OOB, batter, result.score);
}

}  // namespace Match
