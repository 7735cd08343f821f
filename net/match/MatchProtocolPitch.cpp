// The pitch and play exchange of the versus protocol.
#include "net/match/MatchProtocol.h"

#include "base/EnumNames.h"
#include "base/play/FormationEnums.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "match/acts/Batting.h"
#include "match/acts/GameAct.h"
#include "match/acts/Hold.h"
#include "match/acts/OverLead.h"
#include "match/acts/Shift.h"
#include "match/acts/Steal.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/IDefenseManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "net/match/MatchReportBlocks.h"

#include <cmath>

namespace Match {

namespace {

using Net::PROTOCOL_TYPE_AX;
namespace Ax = Net::BodyAx;
namespace Mech = Vesk::Mechanism;

// Packs two flags into one byte: bit 0 for a steal, bit 1 for an over-lead. Both give 3, an
// over-lead alone gives 2 and neither gives 0. Recv_E_MATCH_THROW takes them apart with the masks
// 1 and 2, so both ends must change together.
std::uint8_t StealCode(bool steal, bool overLead) { return static_cast<std::uint8_t>((steal ? 1 : 0) | (overLead ? 2 : 0)); }

// Stamina used, in hundredths, cut towards zero.
std::int16_t Hundredths(float stamina) { return static_cast<std::int16_t>(std::trunc(stamina * 100.0f)); }

// Steps from the interface to the concrete manager, through which the catch manager is reached.
// The result is null when there is no manager, so a caller has to test it.
Mech::DefenseManager* Defense() {
    Mech::IDefenseManager* dm = Mech::Instance::DEFENSE_MANAGER();
    return dm ? dm->AsDefenseManager() : nullptr;
}

}  // namespace

// Copies the pitch already stored in GameInfo into the message and changes nothing in the match.
// BeginSend must pass first; after it, gameInfo() and gameMgr_ are expected to exist.
void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE)) return;
    const GameInfo* info = gameInfo();
    const GameAct* act = gameMgr_->gameAct();
    Ax::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE pitch;
    pitch.pitchTID = info->pitchTID();
    pitch.ballReachTime = info->ballReachTime();
    pitch.ballMovement = info->ballMovement();
    pitch.pitchX = info->pitchPos().x;
    pitch.pitchY = info->pitchPos().y;
    pitch.carelessPitch = info->carelessPitch();
    pitch.pitchRelease = info->pitchRelease();
    // Max means that no base is being held. Recv_E_MATCH_THROW compares holdBase with Base_H to
    // tell a pick-off from a pitch, so Max must not sort below Base_H.
    pitch.holdBase = act && act->hold() ? act->hold()->holdBase : BaseType::Max;
    // Tells the other end that the result is already Balls before the ball is thrown.
    pitch.walk = info->hitResult() == HitResult::Balls;
    Queue(pitch);
}

void MatchProtocol::OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() {
    // The manager is tested here because this part runs ahead of BeginSend.
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    // The steal state is verified before the flags and delays are read, so the message carries
    // what the check leaves behind. It also runs when the gate then refuses the send.
    if (act && act->steal()) act->steal()->OnVerifyStealState();
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE)) return;
    const GameAct::Steal* steal = act ? act->steal() : nullptr;
    const GameAct::OverLead* lead = act ? act->overLead() : nullptr;
    Ax::N_MATCH_PREPARE2THROW_BATTER_COMPLETE runners;
    // With no steal act the delays keep the message's own defaults, while the codes below are
    // still filled in.
    if (steal) runners.stealDelay = {steal->delayTime1Bto2B, steal->delayTime2Bto3B, steal->delayTime3BtoHB};
    // Slot i pairs the steal from a base with the over-lead on that same base, in the order first,
    // second, third. A runner on first who both leads and steals, with nobody else moving, gives
    // {3, 0, 0}. The receiving arrays follow the same order.
    runners.stealCode = {StealCode(steal && steal->isSteal1Bto2B, lead && lead->isOverLead1B),
                         StealCode(steal && steal->isSteal2Bto3B, lead && lead->isOverLead2B),
                         StealCode(steal && steal->isSteal3BtoHB, lead && lead->isOverLead3B)};
    Queue(runners);
}

// Writes runners, hold, pitch and walk into GameInfo before any Force call, so the state entered
// next finds them in place. The hold base then decides between a pitch (ThrowStart) and a pick-off
// (Hold).
void MatchProtocol::Recv_E_MATCH_THROW(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_THROW);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_THROW>(reader);
    GameInfo* info = gameInfo();
    // An unreadable body or a missing GameInfo ends the call before anything has been changed.
    if (!body || !info) return;
    // An over-lead is stored under the base the runner stands on and a steal under the base he
    // runs for, hence two arrays. A code of 3 in slot 0 sets the over-lead on Base_1 and the steal
    // on Base_2, with stealDelay[0].
    const BaseType from[] = {BaseType::Base_1, BaseType::Base_2, BaseType::Base_3};
    const BaseType to[] = {BaseType::Base_2, BaseType::Base_3, BaseType::Base_H};
    for (int i = 0; i < 3; ++i) {
        info->SetOverLeadBase(from[i], (body->stealCode[i] & 2) != 0);
        info->SetStealBase(to[i], (body->stealCode[i] & 1) != 0, body->stealDelay[i]);
    }
    info->SetHoldBase(body->holdBase);
    const Team* defense = defenseTeam();
    PitchInfo pitch;
    pitch.pitchTID = body->pitchTID;
    pitch.pitchPos = {body->pitchX, body->pitchY};
    // This is the position GameInfo holds before SetPitchInfo below, not the one just received. It
    // is used when the defending team is not AI, or is AI but under control; otherwise, or with no
    // team, the indicator sits at the origin.
    pitch.indicatorPos = defense && (!defense->isAI() || defense->isControl()) ? info->pitchPos() : Engine::Vector2{0, 0};
    pitch.indicatorStartPos = {0, 0};
    pitch.pitchRelease = body->pitchRelease;
    pitch.carelessPitch = body->carelessPitch;
    pitch.ballSpeedRatio = 0.0f;
    pitch.ballReachTime = body->ballReachTime;
    pitch.ballMovement = body->ballMovement;
    info->SetPitchInfo(pitch);
    // A false walk leaves the current hit result as it is instead of clearing it.
    if (body->walk) info->SetHitResult(HitResult::Balls);
    // The order of the enum matters here: Base_H and anything above it mean a pitch, and lower
    // values name the base of a pick-off. A new base value placed on the wrong side would pick the
    // wrong state.
    if (static_cast<int>(body->holdBase) >= static_cast<int>(BaseType::Base_H)) {
        Force(GameStateType::ThrowStart);
        return;
    }
    // The events go out before the state changes. Without an EventManager they are lost and
    // logged, but the game still enters Hold, so the flow goes on.
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::HoldBase, static_cast<int>(body->holdBase));
        // The base is cast by number from one enum to the other, so BaseType and MBaseType must
        // agree on the values of the bases.
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::HoldBase, static_cast<Mech::MBaseType>(body->holdBase), false);
    } else {
        Engine::Debug::LogError("[MatchProtocol] no mechanism EventManager: the pick-off is not shown");
    }
    Force(GameStateType::Hold);
}

// The body is not read; the arrival of the message is itself the signal to enter Ready2Hit.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW(Net::PacketRead&) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW);
    Force(GameStateType::Ready2Hit);
}

void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE(Net::PacketRead&) {
    Engine::Debug::Log("Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE");
}

// Stores the swing zone and leaves the game state alone; Recv_E_MATCH_PREPARE2THROW is what moves
// the game on.
void MatchProtocol::Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE(Net::PacketRead& reader) {
    Engine::Debug::Log("Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE");
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_PREPARE2THROW_BATTER_COMPLETE>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    info->swingzoneArea = body->swingzoneArea;
    Engine::Debug::LogError("[Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE] - SwingzoneArea(" + EnumName(body->swingzoneArea) +
                            ")");
}

void MatchProtocol::OnSend_N_MATCH_BALL_COUNT(int flag) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT)) return;
    const GameInfo* info = gameInfo();
    const Team* defense = defenseTeam();
    const Player* pitcher = defense ? defense->pitcher() : nullptr;
    // Any nonzero flag becomes true. Stamina goes as a 16-bit count of hundredths, so 12.5 is sent
    // as 1250 and the largest value that fits is 327.67. With no pitcher the stamina is 0, but the
    // counts are still sent.
    Queue(Ax::N_MATCH_BALL_COUNT{flag != 0, static_cast<std::uint8_t>(info->strikeCount()),
                                 static_cast<std::uint8_t>(info->ballCount()),
                                 Hundredths(pitcher ? pitcher->useStaminaTotal : 0.0f)});
}

void MatchProtocol::Recv_E_MATCH_BALL_COUNT(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_BALL_COUNT>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    // The three counts are set before the pitcher is looked up, so a missing pitcher costs only
    // his own figures.
    info->SetOutCount(body->outs);
    info->SetStrikeCount(body->strikes);
    info->SetBallCount(body->balls);
    Team* defense = defenseTeam();
    Player* pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher) return;
    pitcher->pitchCount = body->pitchCount;
    // The pitch count is stored first, so the attributes are refreshed with the new value already
    // in place.
    if (PlayerAttribute* attribute = pitcher->playerAttribute()) attribute->RefreshAttributes();
    if (!pitcher->recorder) return;
    // The records carry no type of their own: records[0] is Outs and records[6] is OpponentBat
    // purely by position. The order must match the sender's, and the message may not hold more
    // records than this table.
    const PitcherRecord::Type types[] = {PitcherRecord::Type::Outs,  PitcherRecord::Type::ER,
                                         PitcherRecord::Type::PHit,  PitcherRecord::Type::PHomerun,
                                         PitcherRecord::Type::Balls, PitcherRecord::Type::BallD,
                                         PitcherRecord::Type::OpponentBat};
    for (std::size_t i = 0; i < body->records.size(); ++i) pitcher->recorder->SetRecord(types[i], body->records[i], false);
}

void MatchProtocol::OnSend_N_MATCH_BUNT() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_BUNT)) return;
    const GameInfo* info = gameInfo();
    Queue(Ax::N_MATCH_BUNT{info->isBuntReady(), info->buntType()});
}

void MatchProtocol::Recv_E_MATCH_BUNT(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_BUNT);
    GameInfo* info = gameInfo();
    if (!info) return;
    // Once a swing is set, as Recv_E_MATCH_SWING does, a late bunt message is dropped before its
    // body is read and can't undo the swing.
    if (info->isSwing()) {
        Engine::Debug::LogWarning("already swing");
        return;
    }
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_BUNT>(reader);
    GameInterface* ui = gameInterface();
    if (!body || !ui) return;
    // The bunt goes through the handlers of GameInterface instead of being written to GameInfo,
    // which is why a missing interface drops the message.
    if (body->isBuntReady) {
        ui->OnPressBunt(body->buntType);
    } else {
        ui->OnReleaseBunt(body->buntType);
    }
}

// Sends the swing in every case and adds the planned catch when the defense has one ready. The
// receiver chooses its path by whether that second part is present.
void MatchProtocol::OnSend_N_MATCH_SWING() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_SWING)) return;
    const GameInfo* info = gameInfo();
    const GameAct* act = gameMgr_->gameAct();
    const Engine::Vector2 indicator = act && act->batting() ? act->batting()->hitIndicatorPos : Engine::Vector2{};
    Ax::N_MATCH_SWING notice;
    Ax::Swing& swing = notice.swing;
    swing.hitX = info->hitPos().x;
    swing.hitY = info->hitPos().y;
    swing.hitZ = info->hitPos().z;
    swing.LHValue = info->LHValue();
    swing.LRValue = info->LRValue();
    swing.hitForce = info->hitForce();
    swing.indicatorX = indicator.x;
    swing.indicatorY = indicator.y;
    swing.swingType = static_cast<Mech::batter_swing>(info->swingType());
    swing.zone = static_cast<Mech::strikezoneArea>(info->strikezoneType());
    swing.hitSlice = info->hitSlice();
    swing.sliceAngle = info->sliceAngle();
    swing.slicePoint = info->slicePoint();
    swing.hitResult = info->hitResult();
    swing.foul = info->isFoul();
    Mech::DefenseManager* dm = Defense();
    const Mech::IDHitCatchManager* hc = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    // The catch is read only after SetupDone is true. In all other cases the pointer is null,
    // catchInfo stays empty and the message describes the swing alone.
    if (const Mech::DHitCatchInfo* c = hc && hc->SetupDone ? hc->GetCatchInfo() : nullptr) {
        const Mech::InfoContainer* board = Mech::Instance::INFO_CONTAINER();
        // Creating the optional is what marks the catch as present, so this must not run when
        // there is no catch to send.
        Ax::SwingCatch& caught = notice.catchInfo.emplace();
        // The type of catch comes from the shared InfoContainer, not from the catch info that
        // supplies the fields below.
        caught.hitBallCatchType = board ? board->hitBallCatchType : Mech::HITBALL_CATCH_TYPE::None;
        caught.role = c->Player ? c->Player->DefenseRole() : Mech::E_PLAYER_POSITION::ePP_NONE;
        caught.catchType = static_cast<std::uint8_t>(c->Type);
        caught.speedType = static_cast<std::uint8_t>(c->CatchSpeedType);
        caught.direction = static_cast<std::uint8_t>(c->Dir);
        caught.moveType = static_cast<std::uint8_t>(c->MoveType);
        caught.fly = c->IsFly;
        caught.fencePlay = c->IsFencePlay;
        // The place on the field goes as x and z; the height is taken from the catch's own Height
        // field, not from Position.y.
        caught.x = c->Position.x;
        caught.z = c->Position.z;
        caught.height = c->Height;
        caught.time = c->Time;
        caught.catchAngle = c->CatchAngle;
        caught.ballSpeed = c->BallSpeed;
        caught.averageSpeed = c->AverageSpeedOfPlayer;
        caught.remainTime = c->RemainTimeWithBestSpeed;
        // Just the motion's parameter is sent, with 0 when no motion has been chosen.
        caught.motionParameter = c->MotionInfo ? c->MotionInfo->ParameterValue : 0;
    }
    Queue(notice);
}

// Works in two stages: the result and the hit go into GameInfo, then the mechanism is told to play
// them. The second stage reads a state that must already be complete, so the order matters.
void MatchProtocol::Recv_E_MATCH_SWING(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_SWING);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_SWING>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info || !gameMgr_) return;
    const Ax::Swing& swing = body->swing;
    const int swingType = static_cast<int>(swing.swingType);
    if (GameAct* act = gameMgr_->gameAct(); act && act->batting())
        act->batting()->SetHitIndicatorPos(swing.indicatorX, swing.indicatorY);
    info->SetSwingMotion(swingType, static_cast<int>(swing.zone));
    info->SetFoul(swing.foul);
    info->SetHitByPitch(swing.hitResult == HitResult::HitByPitch);
    info->SetHitResult(swing.hitResult);
    HitInfo hit;
    // The ball counts as hit when IsHit accepts the swing type and foul flag, and the batter was
    // not struck by the pitch. A HitByPitch result therefore leaves the hit inactive whatever the
    // swing type.
    hit.active = GameInfo::IsHit(swingType, swing.foul) && swing.hitResult != HitResult::HitByPitch;
    hit.hitSlice = swing.hitSlice;
    hit.hitPos = {swing.hitX, swing.hitY, swing.hitZ};
    hit.LHValue = swing.LHValue;
    hit.LRValue = swing.LRValue;
    hit.hitForce = swing.hitForce;
    hit.sliceAngle = swing.sliceAngle;
    hit.slicePoint = swing.slicePoint;
    hit.hitTiming = 0.0f;
    info->SetHitInfo(hit);
    // From here on Recv_E_MATCH_BUNT refuses further bunt messages.
    info->SetSwing(true);

    Mech::IDefenseManager* dm = Mech::Instance::DEFENSE_MANAGER();
    Mech::IPlayFunctions* play = Mech::Instance::PLAY_FUNCTIONS();
    // GameInfo is already updated at this point, so a missing mechanism loses the visible play but
    // not the result.
    if (!dm || !play) {
        Engine::Debug::LogError("[MatchProtocol] no mechanism DefenseManager or PlayFunctions: the swing is not played");
        return;
    }
    dm->OnHit();
    if (!body->catchInfo) {
        // Here the formation event comes before the hit step; in the branch with a catch it comes
        // last, after the catch has been set up.
        dm->OnFieldFormationEvent(static_cast<int>(Mech::FIELD_FORMATION_EVENT::Batter_Hit));
        play->SetBatterHitStep(Mech::batter_hitstep::hit, false);
    } else {
        const Ax::SwingCatch& c = *body->catchInfo;
        Mech::DefenseManager* defense = dm->AsDefenseManager();
        // Setup_By_Network is called on the concrete class, so the interface is cast down. A
        // missing defense or a different class gives null, which is logged, and the hit is still
        // played.
        auto* hc = defense ? dynamic_cast<Mech::DHitCatchManager*>(defense->HIT_CATCH_MANAGER()) : nullptr;
        if (hc) {
            // The arguments go by position and don't follow the order in which the sender fills
            // the catch: fencePlay is next to last here. Many are plain numbers, so a swapped pair
            // could compile unnoticed.
            hc->Setup_By_Network(static_cast<std::uint8_t>(c.hitBallCatchType), static_cast<std::uint8_t>(c.role),
                                 static_cast<std::uint8_t>(c.catchType), static_cast<std::uint8_t>(c.speedType),
                                 static_cast<std::uint8_t>(c.direction), static_cast<std::uint8_t>(c.moveType), c.fly,
                                 c.x, c.z, c.height, c.time, c.catchAngle, c.ballSpeed, c.averageSpeed, c.remainTime,
                                 c.fencePlay, c.motionParameter);
        } else {
            Engine::Debug::LogError("[MatchProtocol] no DHitCatchManager: the received catch is not set up");
        }
        // Runs after the catch setup, for the fielder in the received role and with no target
        // base.
        if (Mech::IDTimeExpectManager* expect = defense ? defense->TIME_EXPECT_MANAGER() : nullptr)
            expect->ExpectTime_Simple(defense->GetDPlayer(static_cast<Mech::E_PLAYER_POSITION>(c.role)),
                                      Mech::MBaseType::None);
        play->SetBatterHitStep(Mech::batter_hitstep::hit, false);
        dm->OnFieldFormationEvent(static_cast<int>(Mech::FIELD_FORMATION_EVENT::Batter_Hit));
    }
    // When IsNoRewind() is false the work ends here: the offense gets no OnHit and the three
    // HitRewind events are not raised.
    if (!Mech::Utility::IsNoRewind()) return;
    if (Mech::IOffenseManager* offense = Mech::Instance::OFFENSE_MANAGER()) offense->OnHit();
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::HitRewind, -1);
        events->OnEvent_Offense(Mech::OFFENSE_EVENT_TYPE::HitRewind, -1);
        events->OnEvent_Judgement(Mech::JUDGE_EVENT_TYPE::HitRewind, Mech::MBaseType::None, false);
    }
}

void MatchProtocol::OnSend_N_MATCH_HIT() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_HIT)) return;
    Queue(Ax::N_MATCH_HIT{gameInfo()->hitResult()});
}

// Marks the end of the throw without forcing a state. Recv_E_MATCH_THROWEND sets the same mark and
// does force one.
void MatchProtocol::Recv_E_MATCH_HIT(Net::PacketRead&) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_HIT);
    if (GameInfo* info = gameInfo()) info->SetAttackThrowEnd(true);
}

// The wild pitch values are sent even when wildPitch is false; the receiver passes that flag on as
// active.
void MatchProtocol::OnSend_N_MATCH_THROWEND() {
    if (!BeginSend(Gate::AttackControl, PROTOCOL_TYPE_AX::N_MATCH_THROWEND)) return;
    const GameInfo* info = gameInfo();
    Ax::N_MATCH_THROWEND notice;
    notice.hitResult = info->hitResult();
    notice.wildPitch = info->isWildPitch();
    notice.x = info->wildPitchStartPos().x;
    notice.y = info->wildPitchStartPos().y;
    notice.lh = info->wildPitchLHDegeree();
    notice.lr = info->wildPitchLRDegeree();
    notice.power = info->wildPitchPower();
    Queue(notice);
}

void MatchProtocol::Recv_E_MATCH_THROWEND(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_THROWEND);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_THROWEND>(reader);
    GameInfo* info = gameInfo();
    if (!body || !info) return;
    info->SetHitResult(body->hitResult);
    WildPitchInfo wild;
    wild.active = body->wildPitch;
    // The message holds x and y alone, so the depth is set to 0.
    wild.pos = {body->x, body->y, 0.0f};
    wild.lh = body->lh;
    wild.lr = body->lr;
    wild.power = body->power;
    info->SetWildPitchInfo(wild);
    info->SetAttackThrowEnd(true);
    // ThrowEnd is entered in every case, and a second state may follow at once. NotOut wins over a
    // wild pitch: when both are set, ThrowWildPitch is not forced. The result and the wild pitch
    // must be stored before this line.
    Force(GameStateType::ThrowEnd);
    if (body->hitResult == HitResult::NotOut) {
        Force(GameStateType::NotOut);
    } else if (info->isWildPitch()) {
        Force(GameStateType::ThrowWildPitch);
    }
}

void MatchProtocol::OnSend_N_MATCH_SWITCH_DEFFORM() {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_SWITCH_DEFFORM)) return;
    const GameAct* act = gameMgr_->gameAct();
    // A formation id of 0 is sent when there is no shift act.
    Queue(Ax::N_MATCH_SWITCH_DEFFORM{act && act->shift() ? act->shift()->shiftFormTID : 0});
}

void MatchProtocol::Recv_E_MATCH_SWITCH_DEFFORM(Net::PacketRead& reader) {
    LogRecv(PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM);
    const auto body = Net::ReadOrDrop<Ax::E_MATCH_SWITCH_DEFFORM>(reader);
    GameAct* act = gameMgr_ ? gameMgr_->gameAct() : nullptr;
    if (!body || !act || !act->shift()) return;
    // The old shift is cleared before the new id is set, and the id must be in place before
    // OnDefenseFormation runs. The event below comes last, so the defense hears of it with the new
    // shift applied.
    act->shift()->Reset();
    act->shift()->SetShiftFormationTID(body->shiftFormTID);
    act->shift()->OnDefenseFormation();
    if (Mech::EventManager* events = Mech::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Mech::DEFENSE_EVENT_TYPE::Ready2Hit, -1);
}

void MatchProtocol::OnSend_N_MATCH_DEFENDER_ERROR(int errorCardTID) {
    if (!BeginSend(Gate::DefenseControl, PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_ERROR)) return;
    Queue(Ax::N_MATCH_DEFENDER_ERROR{errorCardTID});
}

// Uses Gate::None, so unlike the other sends here it asks for neither attack nor defense control.
void MatchProtocol::OnSend_N_MATCH_PLAYPATTERN(UserPlayPattern* upp) {
    BeginSend(Gate::None, PROTOCOL_TYPE_AX::N_MATCH_PLAYPATTERN);
    Queue(Ax::N_MATCH_PLAYPATTERN{Net::ReportBlocks::PlayPattern(upp)});
}

}  // namespace Match
