#include "base/net/body/VersusBodies.h"

#include "base/EnumNames.h"
#include "base/play/BASE_TAG_TYPE.h"
#include "base/play/BattedBallEnums.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/FormationEnums.h"
#include "base/play/MBaseType.h"
#include "engine/log/Debug.h"

#include <cmath>

namespace Net::Versus {

using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Mechanism::MECHANISM_PACKET_TYPE;

float BodyReader::Float(const char* field) {
    const float value = reader_.ReadFloat();
    if (!std::isfinite(value)) Fail(field, std::to_string(value));
    return value;
}

void BodyReader::Fail(const char* field, const std::string& value) {
    if (error_.empty()) error_ = std::string(field) + " " + value;
}

bool Drop(PROTOCOL_TYPE_AX type, const BodyReader& body) {
    Engine::Debug::LogWarning("Recv - " + EnumName(type) + " dropped, bad " + body.error());
    return false;
}

namespace {

template <class T>
std::optional<T> Done(const BodyReader& body, T value) {
    if (!body.ok()) return std::nullopt;
    return value;
}

// A field role on the wire: 0 (none) where `orNone`, else a fielder 1..9.
void Fielder(BodyReader& body, const char* field, bool orNone = false) {
    const int role = body.Byte();
    if ((orNone && role == 0) || IsFielder(static_cast<E_PLAYER_POSITION>(role))) return;
    body.Fail(field, std::to_string(role));
}

void RunnerIndex(BodyReader& body, const char* field, bool orNone) {
    const int index = body.Byte();
    if (index <= 3 || (orNone && index == 10)) return;
    body.Fail(field, std::to_string(index));
}

void Floats(BodyReader& body, int n, const char* field) {
    for (int i = 0; i < n; ++i) body.Float(field);
}

void ReadSubstitutions(BodyReader& body, std::vector<Substitution>& out) {
    const int n = body.Byte();
    for (int i = 0; i < n; ++i) {
        Substitution s;
        s.inning = body.Byte();
        s.outCardTID = body.Int32();
        s.inCardTID = body.Int32();
        out.push_back(s);
    }
}

}  // namespace

std::optional<PlayerStatus> PlayerStatus::Read(PacketRead& reader) {
    BodyReader body(reader);
    PlayerStatus s;
    body.Int32();
    s.away = body.Enum<Match::MatchPlayerStatus>("away state");
    s.awayValue = body.Byte();
    body.Int32();
    s.home = body.Enum<Match::MatchPlayerStatus>("home state");
    s.homeValue = body.Byte();
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_PLAYER_STATUS, body), std::nullopt;
    return s;
}

std::optional<MatchStatusEvent> MatchStatusEvent::Read(PacketRead& reader) {
    BodyReader body(reader);
    MatchStatusEvent s;
    s.phase = body.Enum<Match::MatchStatus>("phase");
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_STATUS, body), std::nullopt;
    return s;
}

std::optional<BatterAdmission> BatterAdmission::Read(PacketRead& reader) {
    BodyReader body(reader);
    BatterAdmission s;
    s.battingIndex = body.Byte();
    for (int& c : s.counts) c = body.UInt16();
    for (int& r : s.runners) r = body.Int32();
    s.inning = body.Byte();
    s.inningType = body.Enum<Match::InningType>("inning type");
    if (s.inningType == Match::InningType::Max) body.Fail("inning type", "2");
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION, body), std::nullopt;
    return s;
}

std::optional<RunnerInfo> RunnerInfo::Read(PacketRead& reader) {
    BodyReader body(reader);
    RunnerInfo s;
    for (int& r : s.runners) r = body.Int32();
    s.inning = body.Byte();
    s.inningType = body.Enum<Match::InningType>("inning type");
    if (s.inningType == Match::InningType::Max) body.Fail("inning type", "2");
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO, body), std::nullopt;
    return s;
}

std::optional<InningChange> InningChange::Read(PacketRead& reader) {
    BodyReader body(reader);
    InningChange s;
    s.battingIndex = body.Byte();
    s.home = body.Byte() != 0;
    body.Byte();
    for (int& v : s.awayLine) v = body.UInt16();
    for (int& v : s.homeLine) v = body.UInt16();
    s.awayRuns = body.Byte();
    s.homeRuns = body.Byte();
    return Done(body, s);
}

std::optional<GameScore> GameScore::Read(PacketRead& reader) {
    BodyReader body(reader);
    GameScore s;
    s.awayRuns = body.Byte();
    s.homeRuns = body.Byte();
    return Done(body, s);
}

std::optional<TeamAdjust> TeamAdjust::Read(PacketRead& reader) {
    BodyReader body(reader);
    TeamAdjust s;
    s.home = body.Byte() != 0;
    const int n = body.Byte();
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.cardTID = body.Int32();
        e.position = body.Byte();
        e.lineupIndex = body.Byte();
        body.Byte();
        body.Byte();
        s.lineup.push_back(e);
    }
    ReadSubstitutions(body, s.changes);
    return Done(body, s);
}

std::optional<Situation> Situation::Read(PacketRead& reader) {
    BodyReader body(reader);
    Situation s;
    const int n = body.Byte();
    for (int i = 0; i < n; ++i) {
        Entry e;
        e.sequence = body.Int32();
        e.cardTID = body.Int32();
        e.inning = body.Byte();
        e.inningType = body.Enum<Match::InningType>("inning type");
        e.situation = body.Byte();
        body.Byte();
        e.position = body.Enum<PlayerPosition>("position", -1);
        if (e.position == PlayerPosition::Max) body.Fail("position", "14");
        e.index = body.Byte();
        e.overall = body.Byte();
        e.extraValue = body.Byte();
        s.entries.push_back(e);
    }
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_SITUATION, body), std::nullopt;
    return s;
}

std::optional<Emoticon> Emoticon::Read(PacketRead& reader) {
    BodyReader body(reader);
    Emoticon s;
    s.id = body.Int32();
    s.attackTeam = body.Bool();
    return Done(body, s);
}

std::optional<UserOut> UserOut::Read(PacketRead& reader) {
    BodyReader body(reader);
    UserOut s;
    s.paneltyType = body.Byte();
    body.Int32();
    return Done(body, s);
}

bool ReadBuffSync(PacketRead& reader) {
    BodyReader body(reader);
    body.Int32();
    for (int list = 0; list < 2; ++list) {
        const int n = body.Byte();
        for (int i = 0; i < n; ++i) {
            body.Int32();
            body.Byte();
            body.Byte();
        }
    }
    return true;
}

std::optional<BallCount> BallCount::Read(PacketRead& reader) {
    BodyReader body(reader);
    BallCount s;
    s.outs = body.Byte();
    s.strikes = body.Byte();
    s.balls = body.Byte();
    s.pitchCount = body.UInt16();
    for (int& r : s.records) r = body.Byte();
    return Done(body, s);
}

std::optional<Throw> Throw::Read(PacketRead& reader) {
    BodyReader body(reader);
    Throw s;
    s.pitchTID = body.Int32();
    s.ballReachTime = body.Float("ball reach time");
    s.ballMovement = body.Float("ball movement");
    body.Float("reserved");
    body.Float("reserved");
    s.pitchX = body.Float("pitch x");
    s.pitchY = body.Float("pitch y");
    for (float& d : s.stealDelay) d = body.Float("steal delay");
    for (int& c : s.stealCode) c = body.Byte();
    s.carelessPitch = body.Enum<CarelessPitchType>("careless pitch");
    s.pitchRelease = body.Enum<Match::PitchRelease>("pitch release");
    s.holdBase = body.Enum<Match::BaseType>("pick-off base");
    if (s.holdBase == Match::BaseType::None) body.Fail("pick-off base", "0");
    s.walk = body.Bool();
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_THROW, body), std::nullopt;
    return s;
}

std::optional<BatterComplete> BatterComplete::Read(PacketRead& reader) {
    BodyReader body(reader);
    BatterComplete s;
    s.zone = body.Enum<SwingzoneArea>("swing zone");
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE, body), std::nullopt;
    return s;
}

std::optional<Bunt> Bunt::Read(PacketRead& reader) {
    BodyReader body(reader);
    Bunt s;
    s.pressed = body.Bool();
    s.type = body.Enum<Match::BuntType>("bunt type");
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_BUNT, body), std::nullopt;
    return s;
}

std::optional<Swing> Swing::Read(PacketRead& reader) {
    using namespace Vesk::Mechanism;
    BodyReader body(reader);
    Swing s;
    s.hitX = body.Float("hit x");
    s.hitY = body.Float("hit y");
    s.hitZ = body.Float("hit z");
    s.LHValue = body.Float("LH");
    s.LRValue = body.Float("LR");
    s.hitForce = body.Float("hit force");
    s.indicatorX = body.Float("indicator x");
    s.indicatorY = body.Float("indicator y");
    s.swingType = static_cast<int>(body.Enum<batter_swing>("swing type", -1));
    s.zone = static_cast<int>(body.Enum<strikezoneArea>("strike zone"));
    s.hitSlice = body.Bool();
    s.sliceAngle = body.Float("slice angle");
    s.slicePoint = body.Float("slice point");
    s.hitResult = body.Enum<Match::HitResult>("hit result");
    s.foul = body.Bool();
    if (body.Byte() == 1) {
        Catch c;
        c.hitBallCatchType = static_cast<int>(body.Enum<HITBALL_CATCH_TYPE>("batted-ball catch type"));
        c.role = body.Byte();
        if (!IsFielder(static_cast<E_PLAYER_POSITION>(c.role))) body.Fail("catch role", std::to_string(c.role));
        c.catchType = body.Byte();
        c.speedType = body.Byte();
        c.direction = body.Byte();
        c.moveType = body.Byte();
        c.fly = body.Bool();
        c.fencePlay = body.Bool();
        c.x = body.Float("catch x");
        c.z = body.Float("catch z");
        c.height = body.Float("catch height");
        c.time = body.Float("catch time");
        c.catchAngle = body.Float("catch angle");
        c.ballSpeed = body.Float("ball speed");
        c.averageSpeed = body.Float("average speed");
        c.remainTime = body.Float("remaining time");
        c.motionParameter = body.Int32();
        s.catchInfo = c;
    }
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_SWING, body), std::nullopt;
    return s;
}

std::optional<ThrowEnd> ThrowEnd::Read(PacketRead& reader) {
    BodyReader body(reader);
    ThrowEnd s;
    s.hitResult = body.Enum<Match::HitResult>("hit result");
    s.wildPitch = body.Bool();
    s.x = body.Float("wild pitch x");
    s.y = body.Float("wild pitch y");
    s.lh = body.Float("wild pitch LH");
    s.lr = body.Float("wild pitch LR");
    s.power = body.Float("wild pitch power");
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::E_MATCH_THROWEND, body), std::nullopt;
    return s;
}

std::optional<SwitchDefForm> SwitchDefForm::Read(PacketRead& reader) {
    BodyReader body(reader);
    SwitchDefForm s;
    s.shiftFormTID = body.Int32();
    return Done(body, s);
}

std::optional<Pause> Pause::Read(PacketRead& reader) {
    BodyReader body(reader);
    Pause s;
    s.homePause = body.Byte() != 0;
    s.awayPause = body.Byte() != 0;
    s.homeCount = body.Int32();
    s.awayCount = body.Int32();
    return Done(body, s);
}

std::optional<PlayerChange> PlayerChange::Read(PacketRead& reader, bool sideAsByte) {
    BodyReader body(reader);
    PlayerChange s;
    s.serverCode = body.Byte();
    if (sideAsByte && s.serverCode != 0) return s;
    s.away = sideAsByte ? body.Byte() == 0 : body.Bool();
    if (s.serverCode == 0) ReadSubstitutions(body, s.changes);
    return Done(body, s);
}

std::optional<InningChangeAnswer> InningChangeAnswer::Read(PacketRead& reader) {
    BodyReader body(reader);
    InningChangeAnswer s;
    s.serverCode = body.Byte();
    if (s.serverCode != 0) return s;
    s.inningType = body.Enum<Match::InningType>("inning type");
    s.inning = body.Byte();
    if (!body.ok()) return Drop(PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE, body), std::nullopt;
    return s;
}

std::optional<Judgement> Judgement::Read(PacketRead& reader) {
    BodyReader body(reader);
    Judgement s;
    s.runnerIndex = body.Byte();
    body.Byte();
    s.out = body.Bool();
    return Done(body, s);
}

bool CheckRelay(PROTOCOL_TYPE_AX type, MECHANISM_PACKET_TYPE kind, const PacketRead& original) {
    using namespace Vesk::Mechanism;
    PacketRead reader = original;
    BodyReader body(reader);
    try {
        switch (kind) {
            case MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE:
                RunnerIndex(body, "runner index", false);
                body.Byte();
                Floats(body, 3, "runner position");
                body.Byte();
                Floats(body, 2, "time");
                break;
            case MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH:
                RunnerIndex(body, "runner index", true);
                body.Enum<MBaseType>("base");
                body.Enum<MBaseType>("base");
                break;
            case MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE:
                Fielder(body, "fielder");
                body.Enum<MBaseType>("base");
                Floats(body, 6, "run to base");
                body.Int32();
                break;
            case MECHANISM_PACKET_TYPE::DEFENDER_THROW:
                Fielder(body, "thrower");
                Fielder(body, "target", true);
                body.Enum<MBaseType>("target base");
                Floats(body, 9, "throw");
                break;
            case MECHANISM_PACKET_TYPE::DEFENDER_TAG: {
                Fielder(body, "tagger");
                body.Enum<MBaseType>("base");
                body.Enum<BASE_TAG_TYPE>("tag type");
                const int runner = body.Byte();
                if (runner != 0 && (runner < 10 || runner > 13)) body.Fail("runner", std::to_string(runner));
                Floats(body, 2, "tag time");
                break;
            }
            case MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV:
                Fielder(body, "fielder");
                body.Enum<FIELD_FORMATION_BEHAVIOUR>("action");
                Floats(body, 4, "formation");
                break;
            default: break;
        }
    } catch (const EndOfStreamException&) {
        // A short body is the mechanism reader's failure to report; what was there is checked.
    }
    if (!body.ok()) return Drop(type, body);
    return true;
}

void ReadEvent(PROTOCOL_TYPE_AX type, PacketRead& reader) {
    switch (type) {
        case PROTOCOL_TYPE_AX::E_PLAYER_STATUS: PlayerStatus::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_STATUS: MatchStatusEvent::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_BATTER_ADMISSION: BatterAdmission::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_RUNNER_INFO: RunnerInfo::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_INNING_CHANGE: InningChange::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_GAME_SCORE: GameScore::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_TEAM_ADJUST: TeamAdjust::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_SITUATION: Situation::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_EMOTICON: Emoticon::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_BM_USER_OUT: UserOut::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_VERSUS_BUFF_SYNC: ReadBuffSync(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_BALL_COUNT: BallCount::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_THROW: Throw::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE: BatterComplete::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_BUNT: Bunt::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_SWING: Swing::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_THROWEND: ThrowEnd::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_SWITCH_DEFFORM: SwitchDefForm::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_PAUSE: Pause::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE: PlayerChange::Read(reader, false); break;
        case PROTOCOL_TYPE_AX::A_MATCH_INGAME_PLAYER_CHANGE: PlayerChange::Read(reader, true); break;
        case PROTOCOL_TYPE_AX::A_MATCH_INGAME_INNING_CHANGE: InningChangeAnswer::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_REACH:
        case PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG: Judgement::Read(reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_CHANGE_TOBASE:
            CheckRelay(type, MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE, reader);
            break;
        case PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH:
            CheckRelay(type, MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH, reader);
            break;
        case PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_RUN_TO_BASE:
            CheckRelay(type, MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE, reader);
            break;
        case PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_THROW:
            CheckRelay(type, MECHANISM_PACKET_TYPE::DEFENDER_THROW, reader);
            break;
        case PROTOCOL_TYPE_AX::E_MATCH_TAG: CheckRelay(type, MECHANISM_PACKET_TYPE::DEFENDER_TAG, reader); break;
        case PROTOCOL_TYPE_AX::E_MATCH_FORMATION_BEHAV:
            CheckRelay(type, MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, reader);
            break;
        default: break;
    }
}

}  // namespace Net::Versus
