/*
 * Keeps the rules, counts, score and pitch results of a match and passes many of them on to a
 * shared board, the InfoContainer. Some values, such as the outs, are stored here and copied to
 * the board; others, such as the foul flag, the hit result and the steals, are kept only on the
 * board, and their getters return false, zero or a none value when there is no board. Reset
 * prepares a match, ResetResult puts the pitch and hit values back, and ProcessTurnEnd and
 * ChangeInning restart the counts.
 */
#include "match/state/GameInfo.h"

#include "match/data/SetInfo.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/rules/DefaultPitcherTBL.h"

#include <algorithm>

namespace Match {

namespace Mech = Vesk::Mechanism;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

namespace {

// Looked up on each call instead of being kept, and it may be null, so every caller tests it.
Mech::InfoContainer* Board() { return Mech::Instance::INFO_CONTAINER(); }

// Base 2, 3 and home are the steals that end there; any other base has none.
bool StealOf(BaseType base, Mech::StealType& type) {
    // On false, type is left untouched, so the caller must not read it.
    switch (base) {
    case BaseType::Base_2: type = Mech::StealType::Base1ToBase2; return true;
    case BaseType::Base_3: type = Mech::StealType::Base2ToBase3; return true;
    case BaseType::Base_H: type = Mech::StealType::Base3ToBaseH; return true;
    default: return false;
    }
}

bool OverLeadOf(Role runner) {
    const Mech::InfoContainer* board = Board();
    return board && board->GetIsOverLead(runner);
}

bool StealFlag(Mech::StealType type) {
    const Mech::InfoContainer* board = Board();
    return board && board->GetIsSteal(type);
}

float StealDelay(Mech::StealType type) {
    const Mech::InfoContainer* board = Board();
    return board ? board->GetStealDelayTime(type) : 0.0f;
}

}  // namespace

void GameInfo::Reset(const SetInfo& setInfo) {
    // The rule has to be set before the counts below: under FullCount, SetBallCount(0) stores 3
    // and SetStrikeCount(0) stores 2.
    gameRule = setInfo.gameRule;
    playStyle = setInfo.playStyle;
    isWithDH = setInfo.isWithDH;
    isTieBreaking = setInfo.isTieBreak;
    weatherTID = setInfo.weatherTID;
    timeTID = setInfo.timeTID;

    // The new scoreboard must exist and be reset before TellInning, which sends nothing without
    // one.
    gameScore_ = std::make_unique<GameScoreboard>();
    gameScore_->Reset(setInfo.startInning, setInfo.endInning, setInfo.extendedInning);
    TellInning();

    SetOutCount(0);
    SetStrikeCount(0);
    SetBallCount(0);

    mainClient_ = false;
    ResetResult();
    isOtherPause = false;
    matchStatus = MatchStatus::Max;
    listPitching_.clear();
}

void GameInfo::ResetResult() {
    // Values the board also holds are cleared through their setters, so that it does not keep
    // those of the last pitch.
    PitchInfo pitch;
    pitch.Reset();
    WildPitchInfo wild;
    HitInfo hit;

    isAttackThrowEnd_ = false;
    SetPitchInfo(pitch);
    holdBase_ = BaseType::Max;
    isPitchStart_ = false;

    SetHitByPitch(false);
    SetWildPitchInfo(wild);
    isIBB_ = false;
    SetFoul(false);
    isSwing_ = false;
    SetHitInfo(hit);
    SetHitDistance(0.0f);
    SetBuntReady(false);
    SetSwingMotion(static_cast<int>(Mech::batter_swing::none), static_cast<int>(Mech::strikezoneArea::none));
    SetHitResult(HitResult::None);
    SetTurnResult(TurnResult::Max);
}

void GameInfo::TellOutCount() const {
    if (auto* board = Board()) board->SetOutCount(outCount_);
}
void GameInfo::TellBallCount() const {
    if (auto* board = Board()) board->SetBallCount(ballCount_);
}
void GameInfo::TellStrikeCount() const {
    if (auto* board = Board()) board->SetStrikeCount(strikeCount_);
}
void GameInfo::TellInning() const {
    auto* board = Board();
    if (!board || !gameScore_) return;
    board->SetInning(gameScore_->inning());
    board->SetInningType(static_cast<int>(gameScore_->inningType()));
}

void GameInfo::SetOutCount(int n) {
    outCount_ = n;
    TellOutCount();
}

void GameInfo::SetBallCount(int n) {
    // Under FullCount the argument is ignored, so a reset to 0 starts the batter at 3 balls. The
    // Inc and Dec methods change the field directly and still move from there, for example from 3
    // to 4.
    ballCount_ = gameRule == BallCountRule::FullCount ? 3 : n;
    TellBallCount();
}

void GameInfo::SetStrikeCount(int n) {
    strikeCount_ = gameRule == BallCountRule::FullCount ? 2 : n;
    TellStrikeCount();
}

void GameInfo::IncOutCount() {
    // Stops at 3: 2 becomes 3 and 3 stays 3. The board is told either way.
    if (outCount_ <= 2) ++outCount_;
    TellOutCount();
}
void GameInfo::DecOutCount() {
    if (outCount_ > 0) --outCount_;
    TellOutCount();
}
void GameInfo::IncBallCount() {
    // Lets 3 become 4 and then stops, so a fourth ball shows as a value of its own.
    if (ballCount_ <= 3) ++ballCount_;
    TellBallCount();
}
void GameInfo::DecBallCount() {
    if (ballCount_ > 0) --ballCount_;
    TellBallCount();
}
void GameInfo::IncStrikeCount() {
    if (strikeCount_ <= 2) ++strikeCount_;
    TellStrikeCount();
}
void GameInfo::DecStrikeCount() {
    if (strikeCount_ > 0) --strikeCount_;
    TellStrikeCount();
}

void GameInfo::ProcessTurnEnd() {
    // The answer depends on the hit result on the board, so this has to run before ResetResult
    // sets it to None.
    if (!IsNextBatter()) return;
    SetStrikeCount(0);
    SetBallCount(0);
}

void GameInfo::ChangeInning() {
    // The counts restart even without a scoreboard; only the inning change needs one.
    SetOutCount(0);
    SetStrikeCount(0);
    SetBallCount(0);
    if (!gameScore_) return;
    gameScore_->ChangeInning();
    // The board's inning and half follow, so the fielders never read the finished half.
    TellInning();
}

bool GameInfo::IsNextBatter() const {
    const HitResult result = hitResult();
    // Relies on the order of HitResult: values from HitByPitch upward end the batter's turn, with
    // Foul excluded by name. The place of a new value in the enum therefore decides whether the
    // counts restart after it.
    return static_cast<int>(result) >= static_cast<int>(HitResult::HitByPitch) && result != HitResult::Foul;
}

// Judged with the current outs, which ChangeInning sets to 0. False without a scoreboard.
bool GameInfo::IsGameEnd() const { return gameScore_ && gameScore_->IsGameEnd(outCount_); }

void GameInfo::SetInning(int n) {
    if (!gameScore_) return;
    gameScore_->SetInning(n);
    TellInning();
}

void GameInfo::SetInningType(InningType t) {
    if (!gameScore_) return;
    gameScore_->SetInningType(t);
    TellInning();
}

void GameInfo::AddScore(int runs, InningType type) {
    if (!gameScore_) return;
    // Max means that no half was given and falls back to the current one.
    gameScore_->AddScore(runs, type == InningType::Max ? inningType() : type);
}

void GameInfo::SetPitchInfo(const PitchInfo& info) {
    pitchInfo_ = info;
    // Only the ball's reach time goes to the board; the rest stays in pitchInfo_.
    if (auto* board = Board()) board->SetPitchBallReachTime(info.ballReachTime);
}

void GameInfo::SetHitByPitch(bool b) {
    if (auto* board = Board()) board->SetHitByPitch(b);
}
bool GameInfo::isHitByPitch() const {
    const auto* board = Board();
    return board && board->isHitByPitch;
}

void GameInfo::SetWildPitchInfo(const WildPitchInfo& info) {
    wildPitchInfo_ = info;
    if (auto* board = Board()) board->SetWildPitchInfo(info.pos, info.lh, info.lr, info.power);
}

void GameInfo::SetSwingMotion(int swingType, int zoneType) {
    auto* board = Board();
    if (!board) return;
    board->SetSwingType(static_cast<Mech::batter_swing>(swingType));
    board->SetStrikezoneType(static_cast<Mech::strikezoneArea>(zoneType));
}
int GameInfo::swingType() const {
    const auto* board = Board();
    return board ? static_cast<int>(board->swingType) : static_cast<int>(Mech::batter_swing::none);
}
int GameInfo::strikezoneType() const {
    const auto* board = Board();
    return board ? static_cast<int>(board->strikezoneType) : 0;
}

void GameInfo::SetHitInfo(const HitInfo& info) {
    hitInfo_ = info;
    auto* board = Board();
    if (!board) return;
    board->SetHit(info.active);
    board->SetHitInfo(info.hitPos, info.LHValue, info.LRValue, info.hitForce);
}

void GameInfo::SetFoul(bool b) {
    if (auto* board = Board()) board->SetFoul(b);
}
bool GameInfo::isFoul() const {
    const auto* board = Board();
    return board && board->isFoul;
}

void GameInfo::SetHitDistance(float distance) {
    if (auto* board = Board()) board->SetHitDistance(distance);
}
float GameInfo::impactDistance() const {
    const auto* board = Board();
    return board ? board->impactDistance : 0.0f;
}

void GameInfo::SetBuntReady(bool b) {
    if (auto* board = Board()) board->SetBuntReady(b);
}
bool GameInfo::isBuntReady() const {
    const auto* board = Board();
    return board && board->isBuntReady;
}

void GameInfo::SetHitResult(HitResult result) {
    // Converted by number, so the two HitResult enums must keep the same values; hitResult() casts
    // the other way.
    if (auto* board = Board()) board->SetHitResult(static_cast<Mech::HitResult>(result));
}
HitResult GameInfo::hitResult() const {
    const auto* board = Board();
    return board ? static_cast<HitResult>(board->hitResult) : HitResult::None;
}
bool GameInfo::isHit() const {
    const auto* board = Board();
    return board && board->isHit;
}

void GameInfo::SetTurnResult(TurnResult result) {
    turnResult_ = result;
    if (auto* board = Board()) board->SetTurnResult(static_cast<Mech::TurnResult>(result));
}

bool GameInfo::IsHit(int swingType, bool isFoul) {
    using S = Mech::batter_swing;
    switch (static_cast<S>(swingType)) {
    case S::hit_normal:
    case S::hit_power:
    case S::hit_homerun_1:
    case S::hit_homerun_2:
    case S::foul:
    case S::bunt_swing:
    case S::bunt_foul: return true;
    // A miss counts only when isFoul is set; the swings above count whatever isFoul says.
    case S::miss:
    case S::miss_out: return isFoul;
    default: return false;
    }
}

void GameInfo::SetOverLeadBase(BaseType baseType, bool overLead) {
    const int base = static_cast<int>(baseType);
    if (base < 1 || base > 3) return;
    // Depends on the three runner roles being consecutive: base 1 gives ePP_RUNNER_1B, and base 3
    // gives the role two places later.
    const auto runner = static_cast<Role>(static_cast<int>(Role::ePP_RUNNER_1B) + base - 1);
    if (auto* board = Board()) board->SetRunnerOverLead(runner, overLead);
}
bool GameInfo::isOverLead1B() const { return OverLeadOf(Role::ePP_RUNNER_1B); }
bool GameInfo::isOverLead2B() const { return OverLeadOf(Role::ePP_RUNNER_2B); }
bool GameInfo::isOverLead3B() const { return OverLeadOf(Role::ePP_RUNNER_3B); }

void GameInfo::SetStealBase(BaseType baseType, bool steal, float delayTime) {
    Mech::StealType type;
    if (!StealOf(baseType, type)) return;
    auto* board = Board();
    if (!board) return;
    // For Base_2 this is the flag that steal1Bto2B reads, and the delay goes under the same type.
    board->SetIsSteal(type, steal);
    board->SetStealDelayTime(type, delayTime);
}
bool GameInfo::isSteal() const {
    const auto* board = Board();
    return board && board->IsStealState();
}
bool GameInfo::steal1Bto2B() const { return StealFlag(Mech::StealType::Base1ToBase2); }
bool GameInfo::steal2Bto3B() const { return StealFlag(Mech::StealType::Base2ToBase3); }
bool GameInfo::steal3BtoHB() const { return StealFlag(Mech::StealType::Base3ToBaseH); }
float GameInfo::stealDelayTime1Bto2B() const { return StealDelay(Mech::StealType::Base1ToBase2); }
float GameInfo::stealDelayTime2Bto3B() const { return StealDelay(Mech::StealType::Base2ToBase3); }
float GameInfo::stealDelayTime3BtoHB() const { return StealDelay(Mech::StealType::Base3ToBaseH); }

void GameInfo::ResetHoldCount() {
    // Reset does not reload this limit; it comes back only through this call.
    remainHoldCount_ = static_cast<int>(DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPickOffLimit));
}

// Extra calls at 0 leave the count at 0.
void GameInfo::DecHoldCount() { remainHoldCount_ = std::max(0, remainHoldCount_ - 1); }

// The result is read from the board at this moment, so a pitch must be recorded after its result
// is set and before ResetResult. The list grows until Reset empties it.
void GameInfo::AddPitchingData(float x, float y) { listPitching_.push_back({hitResult(), {x, y}}); }

}  // namespace Match
