// The pitch and play exchange of the versus protocol.
#include "net/MatchProtocol.h"

#include "base/EnumNames.h"
#include "base/net/body/VersusBodies.h"
#include "base/play/FormationEnums.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/acts/Shift.h"
#include "match/acts/Steal.h"
#include "match/data/PlayerRecorder.h"
#include "match/flow/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/player/Player.h"
#include "match/player/PlayerAttribute.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DHitCatchInfo.h"
#include "mechanism/defense/DHitCatchManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "net/IngameReport.h"

#include <cmath>

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Mech = Vesk::Mechanism;

// Packs two flags into one byte: 1 for a steal, 2 for an over-lead, so a runner doing both gives
// 3. Recv_E_MATCH_THROW takes them apart with the same two bits.
std::uint8_t StealCode(bool steal, bool overLead) { return static_cast<std::uint8_t>((steal ? 1 : 0) | (overLead ? 2 : 0)); }

// Stamina used, in hundredths, cut towards zero.
std::int16_t Hundredths(float stamina) { return static_cast<std::int16_t>(std::trunc(stamina * 100.0f)); }

// Gives the concrete defense manager, or null when there is no manager or it is of another kind.
Mech::DefenseManager* Defense() {
    Mech::IDefenseManager* dm = Mech::Instance::DEFENSE_MANAGER();
    return dm ? dm->AsDefenseManager() : nullptr;
}

}  // namespace

// Sends the pitch chosen by the defending side before the throw: type, speed, movement, target,
// release and any pick-off base. The pitch that is then played comes back through
// Recv_E_MATCH_THROW. gameInfo() and gameMgr_ are used without a test after the gate, so it must
// pass only when both exist.
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE)) return;
    const GameInfo* info = gameInfo();
    const GameAct* act = gameMgr_->gameAct();
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE);
    pw.Serialize(static_cast<std::int32_t>(info->pitchTID()));
    pw.Serialize(info->ballReachTime());
    pw.Serialize(info->ballMovement());
    // These two zeros hold fixed places between the movement and the target position; removing
    // them would shift each field after them.
    pw.Serialize(0.0f);
    pw.Serialize(0.0f);
    pw.Serialize(info->pitchPos().x);
    pw.Serialize(info->pitchPos().y);
    pw.Serialize(static_cast<std::uint8_t>(info->carelessPitch()));
    pw.Serialize(static_cast<std::uint8_t>(info->pitchRelease()));
    // Max is sent when there is no pick-off. On receipt, a hold base of Base_H or above means that
    // the pitch is thrown normally.
    pw.Serialize(static_cast<std::uint8_t>(act && act->hold() ? act->hold()->holdBase : BaseType::Max));
    // True when the result is already Balls before the pitch is thrown.
    pw.Serialize(info->hitResult() == HitResult::Balls);
    Queue(pw);
}

// Sends the attacking side's steal and over-lead choices, the counterpart of the pitcher's
// message. Delays come first, then one code byte for each base.
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() {
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    // Runs before the gate, so the steal state is verified even when this client sends nothing,
    // and the flags read below are the verified ones.
    if (act && act->steal()) act->steal()->OnVerifyStealState();
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE)) return;
    const GameAct::Steal* steal = act ? act->steal() : nullptr;
    const GameAct::OverLead* lead = act ? act->overLead() : nullptr;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE);
    // Without a steal act the delays go out as 0, which keeps the packet the same length.
    pw.Serialize(steal ? steal->delayTime1Bto2B : 0.0f);
    pw.Serialize(steal ? steal->delayTime2Bto3B : 0.0f);
    pw.Serialize(steal ? steal->delayTime3BtoHB : 0.0f);
    pw.Serialize(StealCode(steal && steal->isSteal1Bto2B, lead && lead->isOverLead1B));
    pw.Serialize(StealCode(steal && steal->isSteal2Bto3B, lead && lead->isOverLead2B));
    pw.Serialize(StealCode(steal && steal->isSteal3BtoHB, lead && lead->isOverLead3B));
    Queue(pw);
}

// Takes the server's decision for this pitch. Runners, hold base and pitch data are all stored in
// GameInfo first, then the state moves to ThrowStart, or to Hold for a pick-off.
void MatchProtocol::Recv_E_MATCH_THROW(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    const auto body = Net::Versus::Throw::Read(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    const BaseType from[] = {BaseType::Base_1, BaseType::Base_2, BaseType::Base_3};
    const BaseType to[] = {BaseType::Base_2, BaseType::Base_3, BaseType::Base_H};
    // An over-lead is stored under the base the runner stands on, a steal under the base he runs
    // to. For i = 0 a code of 3 sets the over-lead at Base_1 and the steal to Base_2.
    for (int i = 0; i < 3; ++i) {
        info->SetOverLeadBase(from[i], (body->stealCode[i] & 2) != 0);
        info->SetStealBase(to[i], (body->stealCode[i] & 1) != 0, body->stealDelay[i]);
    }
    info->SetHoldBase(body->holdBase);
    const Team* defense = defenseTeam();
    PitchInfo pitch;
    pitch.pitchTID = body->pitchTID;
    pitch.pitchPos = {body->pitchX, body->pitchY};
    // Keeps the position already in GameInfo when the defense is controlled here or is not an AI;
    // otherwise it is zero. It must be read before SetPitchInfo below replaces the pitch.
    pitch.indicatorPos = defense && (!defense->isAI() || defense->isControl()) ? info->pitchPos() : Engine::Vector2{0, 0};
    pitch.indicatorStartPos = {0, 0};
    pitch.pitchRelease = body->pitchRelease;
    pitch.carelessPitch = body->carelessPitch;
    pitch.ballSpeedRatio = 0.0f;
    pitch.ballReachTime = body->ballReachTime;
    pitch.ballMovement = body->ballMovement;
    info->SetPitchInfo(pitch);
    // A walk is decided before the ball is thrown, so the result is set already here.
    if (body->walk) info->SetHitResult(HitResult::Balls);
    // Relies on the order of BaseType: the three bases that can be held lie below Base_H, and
    // anything from there up means no pick-off.
    if (static_cast<int>(body->holdBase) >= static_cast<int>(BaseType::Base_H)) {
        Force(GameStateType::ThrowStart);
        return;
    }
    // Without an EventManager only the pick-off's events are lost; the Hold state below is still
    // entered.
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::HoldBase, static_cast<int>(body->holdBase));
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::HoldBase, static_cast<Mech::MBaseType>(body->holdBase), false);
    } else {
        Engine::Debug::LogError("[MatchProtocol] no mechanism EventManager: the pick-off is not shown");
    }
    Force(GameStateType::Hold);
}

// The message carries nothing that is read; its arrival alone moves play to Ready2Hit.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW(Net::PacketRead&) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW);
    Force(GameStateType::Ready2Hit);
}

// Only logged. The pitch itself is taken from Recv_E_MATCH_THROW.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE(Net::PacketRead&) {
    Engine::Debug::Log("Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE");
}

// Stores the swing zone from the batter's side. Steals and over-leads are not taken from here but
// from the throw message.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE(Net::PacketRead& reader) {
    Engine::Debug::Log("Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE");
    const auto body = Net::Versus::BatterComplete::Read(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    info->swingzoneArea = body->zone;
    Engine::Debug::LogError("[Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE] - SwingzoneArea(" + EnumName(body->zone) + ")");
}

// Reports strikes, balls and the pitcher's used stamina from the defending side. Outs are not part
// of this message, though the server's count brings them back.
void MatchProtocol::OnSend_N_MATCH_BALL_COUNT(int flag) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT)) return;
    const GameInfo* info = gameInfo();
    const Team* defense = defenseTeam();
    const Player* pitcher = defense ? defense->pitcher() : nullptr;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT);
    pw.Serialize(flag != 0);
    pw.Serialize(static_cast<std::uint8_t>(info->strikeCount()));
    pw.Serialize(static_cast<std::uint8_t>(info->ballCount()));
    // Sends 0 without a pitcher. A total of 0.999 is cut to 99, not rounded to 100.
    pw.Serialize(Hundredths(pitcher ? pitcher->useStaminaTotal : 0.0f));
    Queue(pw);
}

// Overwrites the local counts with the server's, then updates the pitcher's pitch count and
// records. The counts are set first, so they are taken over even when no pitcher is found.
void MatchProtocol::Recv_E_MATCH_BALL_COUNT(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT);
    const auto body = Net::Versus::BallCount::Read(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    info->SetOutCount(body->outs);
    info->SetStrikeCount(body->strikes);
    info->SetBallCount(body->balls);
    Team* defense = defenseTeam();
    Player* pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher) return;
    pitcher->pitchCount = body->pitchCount;
    // Follows the new pitch count, so the refresh works with the current value.
    if (PlayerAttribute* attribute = pitcher->playerAttribute()) attribute->RefreshAttributes();
    if (!pitcher->recorder) return;
    // The order here must match the order of the records in the message, since the two are paired
    // by index. A record added to the message needs its type at the same place in this list.
    const PitcherRecord::Type types[] = {PitcherRecord::Type::Outs,  PitcherRecord::Type::ER,
                                         PitcherRecord::Type::PHit,  PitcherRecord::Type::PHomerun,
                                         PitcherRecord::Type::Balls, PitcherRecord::Type::BallD,
                                         PitcherRecord::Type::OpponentBat};
    for (std::size_t i = 0; i < body->records.size(); ++i) pitcher->recorder->SetRecord(types[i], body->records[i], false);
}

// Sends both the pressing and the release of a bunt; isBuntReady tells which of the two it is.
void MatchProtocol::OnSend_N_MATCH_BUNT() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_BUNT)) return;
    const GameInfo* info = gameInfo();
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_BUNT);
    pw.Serialize(info->isBuntReady());
    pw.Serialize(static_cast<std::uint8_t>(info->buntType()));
    Queue(pw);
}

// Shows the other side's bunt through the same interface calls as pressing and releasing it.
void MatchProtocol::Recv_E_MATCH_BUNT(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_BUNT);
    GameInfo* info = gameInfo();
    if (!info) return;
    // A bunt that arrives after the swing is dropped before its body is read, so it can't change a
    // swing already under way.
    if (info->isSwing()) {
        Engine::Debug::LogWarning("already swing");
        return;
    }
    const auto body = Net::Versus::Bunt::Read(reader);
    GameInterface* ui = gameInterface();
    if (!body || !ui) return;
    if (body->pressed) {
        ui->OnPressBunt(body->type);
    } else {
        ui->OnReleaseBunt(body->type);
    }
}

// Sends the whole outcome of a swing from the attacking side: the ball's flight, the result, and
// the catch worked out for it. Recv_E_MATCH_SWING rebuilds the same play from these values.
void MatchProtocol::OnSend_N_MATCH_SWING() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_SWING)) return;
    const GameInfo* info = gameInfo();
    const GameAct* act = gameMgr_->gameAct();
    const Engine::Vector2 indicator = act && act->batting() ? act->batting()->hitIndicatorPos : Engine::Vector2{};
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_SWING);
    pw.Serialize(info->hitPos().x);
    pw.Serialize(info->hitPos().y);
    pw.Serialize(info->hitPos().z);
    pw.Serialize(info->LHValue());
    pw.Serialize(info->LRValue());
    pw.Serialize(info->hitForce());
    pw.Serialize(indicator.x);
    pw.Serialize(indicator.y);
    pw.Serialize(static_cast<std::uint8_t>(info->swingType()));
    pw.Serialize(static_cast<std::uint8_t>(info->strikezoneType()));
    pw.Serialize(info->hitSlice());
    pw.Serialize(info->sliceAngle());
    pw.Serialize(info->slicePoint());
    pw.Serialize(static_cast<std::uint8_t>(info->hitResult()));
    pw.Serialize(info->isFoul());
    Mech::DefenseManager* dm = Defense();
    const Mech::IDHitCatchManager* hc = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    // A catch counts only once its setup is done. Otherwise c is null, and each catch field below
    // is written as 0 or false.
    const Mech::DHitCatchInfo* c = hc && hc->SetupDone ? hc->GetCatchInfo() : nullptr;
    const Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER();
    // The same length with or without a catch: the server reads a fixed block.
    pw.Serialize(std::uint8_t{c ? std::uint8_t{1} : std::uint8_t{0}});
    // Zero is also written when there is no InfoContainer, so this byte alone doesn't tell whether
    // there is a catch; the byte before it does.
    pw.Serialize(static_cast<std::uint8_t>(c && board ? static_cast<int>(board->hitBallCatchType) : 0));
    pw.Serialize(static_cast<std::uint8_t>(c && c->Player ? static_cast<int>(c->Player->DefenseRole()) : 0));
    pw.Serialize(static_cast<std::uint8_t>(c ? static_cast<int>(c->Type) : 0));
    pw.Serialize(static_cast<std::uint8_t>(c ? static_cast<int>(c->CatchSpeedType) : 0));
    pw.Serialize(static_cast<std::uint8_t>(c ? static_cast<int>(c->Dir) : 0));
    pw.Serialize(static_cast<std::uint8_t>(c ? static_cast<int>(c->MoveType) : 0));
    pw.Serialize(c && c->IsFly);
    pw.Serialize(c && c->IsFencePlay);
    // Only x and z of the position are sent; the height is a field of its own.
    pw.Serialize(c ? c->Position.x : 0.0f);
    pw.Serialize(c ? c->Position.z : 0.0f);
    pw.Serialize(c ? c->Height : 0.0f);
    pw.Serialize(c ? c->Time : 0.0f);
    pw.Serialize(c ? c->CatchAngle : 0.0f);
    pw.Serialize(c ? c->BallSpeed : 0.0f);
    pw.Serialize(c ? c->AverageSpeedOfPlayer : 0.0f);
    pw.Serialize(c ? c->RemainTimeWithBestSpeed : 0.0f);
    // Zero stands for a catch without motion info as well as for no catch.
    pw.Serialize(static_cast<std::int32_t>(c && c->MotionInfo ? c->MotionInfo->ParameterValue : 0));
    Queue(pw);
}

// Works in two stages. The swing and its result are first stored in GameInfo, then the mechanism
// is started to play the ball and, if one was sent, the catch. If the mechanism is absent, the
// stored result still stands.
void MatchProtocol::Recv_E_MATCH_SWING(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_SWING);
    const auto body = Net::Versus::Swing::Read(reader);
    GameInfo* info = gameInfo();
    if (!body || !info || !gameMgr_) return;
    if (GameAct* act = gameMgr_->gameAct(); act && act->batting())
        act->batting()->SetHitIndicatorPos(body->indicatorX, body->indicatorY);
    info->SetSwingMotion(body->swingType, body->zone);
    info->SetFoul(body->foul);
    info->SetHitByPitch(body->hitResult == HitResult::HitByPitch);
    info->SetHitResult(body->hitResult);
    HitInfo hit;
    // A ball that hits the batter is never an active hit, even if the swing type and foul flag
    // alone would make it one.
    hit.active = GameInfo::IsHit(body->swingType, body->foul) && body->hitResult != HitResult::HitByPitch;
    hit.hitSlice = body->hitSlice;
    hit.hitPos = {body->hitX, body->hitY, body->hitZ};
    hit.LHValue = body->LHValue;
    hit.LRValue = body->LRValue;
    hit.hitForce = body->hitForce;
    hit.sliceAngle = body->sliceAngle;
    hit.slicePoint = body->slicePoint;
    hit.hitTiming = 0.0f;
    info->SetHitInfo(hit);
    // From here on the batter has swung, the condition under which Recv_E_MATCH_BUNT ignores late
    // bunts. It is set after the hit data.
    info->SetSwing(true);

    Mech::IDefenseManager* dm = Mech::Instance::DEFENSE_MANAGER();
    Mech::IPlayFunctions* play = Mech::Instance::PLAY_FUNCTIONS();
    // Both are needed below, so nothing of the play is started when either is absent.
    if (!dm || !play) {
        Engine::Debug::LogError("[MatchProtocol] no mechanism DefenseManager or PlayFunctions: the swing is not played");
        return;
    }
    dm->OnHit();
    // Without a catch the formation event comes before the hit step. The branch with a catch uses
    // the opposite order.
    if (!body->catchInfo) {
        dm->OnFieldFormationEvent(static_cast<int>(Mech::FIELD_FORMATION_EVENT::Batter_Hit));
        play->SetBatterHitStep(Mech::batter_hitstep::hit, false);
    } else {
        const Net::Versus::Catch& c = *body->catchInfo;
        Mech::DefenseManager* defense = dm->AsDefenseManager();
        // Setup_By_Network belongs to the concrete manager, hence the cast. If it fails, only the
        // catch setup is skipped and the hit is still played.
        auto* hc = defense ? dynamic_cast<Mech::DHitCatchManager*>(defense->HIT_CATCH_MANAGER()) : nullptr;
        if (hc) {
            hc->Setup_By_Network(static_cast<std::uint8_t>(c.hitBallCatchType), static_cast<std::uint8_t>(c.role),
                                 static_cast<std::uint8_t>(c.catchType), static_cast<std::uint8_t>(c.speedType),
                                 static_cast<std::uint8_t>(c.direction), static_cast<std::uint8_t>(c.moveType), c.fly,
                                 c.x, c.z, c.height, c.time, c.catchAngle, c.ballSpeed, c.averageSpeed, c.remainTime,
                                 c.fencePlay, c.motionParameter);
        } else {
            Engine::Debug::LogError("[MatchProtocol] no DHitCatchManager: the received catch is not set up");
        }
        // Runs after the catch has been set up, for the defender in the role that was sent.
        if (Mech::IDTimeExpectManager* expect = defense ? defense->TIME_EXPECT_MANAGER() : nullptr)
            expect->ExpectTime_Simple(defense->GetDPlayer(static_cast<Mech::E_PLAYER_POSITION>(c.role)),
                                      Mech::MBaseType::None);
        play->SetBatterHitStep(Mech::batter_hitstep::hit, false);
        // Comes last in this branch, so the fielders are moved with the catch and its expected
        // time already prepared.
        dm->OnFieldFormationEvent(static_cast<int>(Mech::FIELD_FORMATION_EVENT::Batter_Hit));
    }
    // The offense manager's OnHit and the three HitRewind events follow only when IsNoRewind() is
    // true.
    if (!Mech::Utility::IsNoRewind()) return;
    if (Mech::IOffenseManager* offense = Mech::Instance::OFFENSE_MANAGER()) offense->OnHit();
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::HitRewind, -1);
        events->OnEvent_Offense(Mech::OFFENSE_EVENT_TYPE::HitRewind, -1);
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::HitRewind, Mech::MBaseType::None, false);
    }
}

// Sends just the hit result, as one byte.
void MatchProtocol::OnSend_N_MATCH_HIT() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_HIT)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_HIT);
    pw.Serialize(static_cast<std::uint8_t>(gameInfo()->hitResult()));
    Queue(pw);
}

// Marks the attacking side's part of the throw as ended, without reading a result or changing the
// state.
void MatchProtocol::Recv_E_MATCH_HIT(Net::PacketRead&) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_HIT);
    if (GameInfo* info = gameInfo()) info->SetAttackThrowEnd(true);
}

// Reports how a throw ended, with the wild pitch data. Those fields are written even when
// isWildPitch is false, so the layout stays the same.
void MatchProtocol::OnSend_N_MATCH_THROWEND() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_THROWEND)) return;
    const GameInfo* info = gameInfo();
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_THROWEND);
    pw.Serialize(static_cast<std::uint8_t>(info->hitResult()));
    pw.Serialize(info->isWildPitch());
    pw.Serialize(info->wildPitchStartPos().x);
    pw.Serialize(info->wildPitchStartPos().y);
    pw.Serialize(info->wildPitchLHDegeree());
    pw.Serialize(info->wildPitchLRDegeree());
    pw.Serialize(info->wildPitchPower());
    Queue(pw);
}

// Stores the result and the wild pitch, then moves the state on. The data goes in first because
// the forced states follow directly.
void MatchProtocol::Recv_E_MATCH_THROWEND(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_THROWEND);
    const auto body = Net::Versus::ThrowEnd::Read(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    info->SetHitResult(body->hitResult);
    WildPitchInfo wild;
    wild.active = body->wildPitch;
    // Only x and y are sent, so z is set to 0.
    wild.pos = {body->x, body->y, 0.0f};
    wild.lh = body->lh;
    wild.lr = body->lr;
    wild.power = body->power;
    info->SetWildPitchInfo(wild);
    info->SetAttackThrowEnd(true);
    // ThrowEnd is forced for each result, and a second state may follow it at once. NotOut is
    // tested first, so a wild pitch with that result goes to NotOut and not to ThrowWildPitch.
    Force(GameStateType::ThrowEnd);
    if (body->hitResult == HitResult::NotOut) {
        Force(GameStateType::NotOut);
    } else if (info->isWildPitch()) {
        Force(GameStateType::ThrowWildPitch);
    }
}

// Sends the id of the chosen defensive shift, or 0 when there is no shift act.
void MatchProtocol::OnSend_N_MATCH_SWITCH_DEFFORM() {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_SWITCH_DEFFORM)) return;
    const GameAct* act = gameMgr_->gameAct();
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_SWITCH_DEFFORM);
    pw.Serialize(static_cast<std::int32_t>(act && act->shift() ? act->shift()->shiftFormTID : 0));
    Queue(pw);
}

// Applies the shift the server sent. The old shift is reset before the new id is set, and the
// formation is called only after that, so it works from the new id.
void MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM);
    const auto body = Net::Versus::SwitchDefForm::Read(reader);
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    if (!body || !act || !act->shift()) return;
    act->shift()->Reset();
    act->shift()->SetShiftFormationTID(body->shiftFormTID);
    act->shift()->OnDefenseFormation();
    // Raised after the formation has been changed. Without an EventManager the shift itself still
    // applies.
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::Ready2Hit, -1);
}

// Reports the card of the fielder who made an error. It passes only the defense gate, so the
// attacking side doesn't report it too.
void MatchProtocol::OnSend_N_MATCH_DEFENDER_ERROR(int errorCardTID) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_ERROR)) return;
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_ERROR);
    pw.Serialize(static_cast<std::int32_t>(errorCardTID));
    Queue(pw);
}

// Uses no gate, so the report doesn't depend on which side this client controls. The pattern is
// handed to IngameReport as it is, without a null check here.
void MatchProtocol::OnSend_N_MATCH_PLAYPATTERN(UserPlayPattern* upp) {
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_PLAYPATTERN);
    Net::PacketWriter pw = Body(PROTOCOL_TYPE_AX::N_MATCH_PLAYPATTERN);
    Net::IngameReport::OnPack_USER_PLAYPATTERN(pw, upp);
    Queue(pw);
}

}  // namespace Match
