#pragma once

#include "base/net/MECHANISM_PACKET_TYPE.h"
#include "base/net/MessageBody.h"
#include "base/net/PACKET_ENCRYPT_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/BodyCheck.h"
#include "base/net/body/VersusBodies.h"
#include "base/play/MatchDataTypes.h"
#include "match/data/xPlayerRecord.h"
#include "match/hub/GameStateType.h"
#include "match/hub/IMatchProtocol.h"
#include "tables/server/Result.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

class UserPlayPattern;

namespace Match {

class GameInfo;
class GameInterface;
class GameManager;
class GameKeeper;
class IPlayerManager;
class Player;
class Team;

// The versus protocol of the current match: one client decides each side of the field and
// notifies the match server, which relays the event to the other client. It holds nothing but
// its match's game manager; everything it changes lives in the match and the mechanism.
class MatchProtocol : public IMatchProtocol {
public:
    explicit MatchProtocol(GameManager* gameMgr) : gameMgr_(gameMgr) {}

    GameManager* gameMgr() const { return gameMgr_; }
    void gameMgr(GameManager* mgr) { gameMgr_ = mgr; }
    GameInterface* gameInterface() const;
    IPlayerManager* playerMgr() const;
    GameInfo* gameInfo() const;
    Team* defenseTeam() const;
    Team* attackTeam() const;

    // A network game in which this client drives the side (its user's club, or the computer's
    // team on the main client).
    bool isAttackControl() const;
    bool isDefenseControl() const;

    // True when the number belongs to this protocol and its handler ran.
    bool OnRecvMessageAx(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader);

    void OnSend_N_MATCH_STATUS(MatchStatus status) override;
    void OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE() override;
    void OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE() override;
    void OnSend_N_MATCH_PAUSE(bool pause, bool awayIsMine, int flag) override;
    void OnSend_N_MATCH_PLAYER_CHANGE(bool awayIsMine, const std::vector<ChangeData>& changes) override;
    void OnSend_N_MATCH_SWING() override;
    void OnSend_N_MATCH_BUNT() override;
    void OnSend_N_MATCH_SWITCH_DEFFORM() override;
    void OnSend_N_MATCH_BALL_COUNT(int flag) override;
    void OnSend_N_MATCH_ATTACKER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION role) override;
    void OnSend_N_MATCH_DEFENDER_BASE_TAG(Vesk::Mechanism::E_PLAYER_POSITION role,
                                          Vesk::Mechanism::E_PLAYER_POSITION throwErrorPlayer, bool out) override;
    void OnSend_N_MATCH_DEFENDER_BASE_REACH(Vesk::Mechanism::E_PLAYER_POSITION role,
                                            Vesk::Mechanism::E_PLAYER_POSITION throwErrorPlayer, bool out) override;

    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Vesk::Mechanism::OChangeToBaseInfo info) override;
    void OnSend_N_MATCH_ATTACKER_SET_STATE(Vesk::Mechanism::ORunnerStateInfo info) override;
    void OnSend_N_MATCH_ATTACKER_MOVE(Vesk::Mechanism::ORunnerMoveInfo info) override;
    void OnSend_N_MATCH_ATTACKER_MOTION(Vesk::Mechanism::ORunnerMotionInfo info) override;
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const Vesk::Mechanism::DRunToBaseInfo& info) override;
    void OnSend_N_MATCH_DEFENDER_THROW(const Vesk::Mechanism::DThrowInfo& info,
                                       const Vesk::Mechanism::DThrowCatchInfo& catchInfo) override;
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const Vesk::Mechanism::DThrowRoundingInfo& info) override;
    void OnSend_N_MATCH_TAG(const Vesk::Mechanism::DTagInfo& info, Vesk::Mechanism::BASE_TAG_TYPE type) override;
    void OnSend_N_MATCH_FORMATION_BEHAV(const Vesk::Mechanism::DFieldFormationBehaviour& info) override;

    // The notices and requests no flow of this build sends.
    void OnSend_N_PLAYER_STATUS(MatchPlayerStatus status);
    void OnSend_N_MATCH_SITUATION();
    void OnSend_N_MATCH_EMOTICON(int emoticonID, bool isAttackTeam);
    void OnSend_N_MATCH_HIT();
    void OnSend_N_MATCH_THROWEND();
    void OnSend_N_MATCH_DEFENDER_ERROR(int errorCardTID);
    void OnSend_N_MATCH_PLAYPATTERN(UserPlayPattern* upp);
    Net::Result OnSend_N_MATCH_INGAME_TURNEND();
    Net::Result OnSend_R_MATCH_INGAME_INNING_CHANGE();
    Net::Result OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType fieldType, const std::vector<ChangeData>& changeList);
    // The blocks of the turn-end report, taken from the match's keeper. The play-by-play is
    // nothing (logged) when the keeper lacks an entry below its count: the report must not go out.
    static std::vector<Net::Body::PlayerRecordEntry> OnPack_MATCH_INGAME_RECORD(const std::vector<xPlayerRecord>& records);
    static std::optional<std::vector<Net::Body::SituationEntry>> OnPack_MATCH_INGAME_SITUATION(const GameKeeper& gKeeper);
    static Net::BodyAx::N_MATCH_INGAME_TURNEND::Runner OnPack_MATCH_INGAME_RUNNER(const xRunnerData& runner);
    static std::vector<Net::BodyAx::N_MATCH_INGAME_TURNEND::Stamina> OnPack_MATCH_INGAME_STAMINA(
        const std::vector<xPlayerValue>& values);

    // Users' states and match-state synchronisation.
    void Recv_E_PLAYER_STATUS(Net::PacketRead& reader);
    // The whole match for a client that joins or rejoins; no dispatch reaches it.
    void Recv_E_MATCH_INFO(Net::PacketRead& reader);
    void Recv_E_MATCH_STATUS(Net::PacketRead& reader);
    void Recv_E_MATCH_BATTER_ADMISSION(Net::PacketRead& reader);
    void Recv_E_MATCH_RUNNER_INFO(Net::PacketRead& reader);
    void Recv_E_MATCH_INNING_CHANGE(Net::PacketRead& reader);
    void Recv_E_MATCH_GAME_SCORE(Net::PacketRead& reader);
    void Recv_E_MATCH_EMOTICON(Net::PacketRead& reader);
    void Recv_E_MATCH_SITUATION(Net::PacketRead& reader);
    void Recv_E_MATCH_TEAM_ADJUST(Net::PacketRead& reader);
    void Recv_E_BM_USER_OUT(Net::PacketRead& reader);
    void Recv_E_VERSUS_BUFF_SYNC(Net::PacketRead& reader);
    // Pitch and play exchange.
    void Recv_E_MATCH_BALL_COUNT(Net::PacketRead& reader);
    void Recv_E_MATCH_PREPARE2THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_PREPARE2THROW_PITCHER_COMPLETE(Net::PacketRead& reader);
    void Recv_E_MATCH_PREPARE2THROW_BATTER_COMPLETE(Net::PacketRead& reader);
    void Recv_E_MATCH_THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_BUNT(Net::PacketRead& reader);
    void Recv_E_MATCH_SWING(Net::PacketRead& reader);
    void Recv_E_MATCH_HIT(Net::PacketRead& reader);
    void Recv_E_MATCH_THROWEND(Net::PacketRead& reader);
    void Recv_E_MATCH_SWITCH_DEFFORM(Net::PacketRead& reader);
    // Pause, substitution and in-game reports.
    void Recv_E_MATCH_PAUSE(Net::PacketRead& reader);
    void Recv_E_MATCH_PLAYER_CHANGE(Net::PacketRead& reader);
    Net::Result OnRecv_A_MATCH_INGAME_INNING_CHANGE(Net::PacketRead& reader);
    Net::Result OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(Net::PacketRead& reader);
    // The dispatch's forms of the two answers.
    void RecvInningChangeAnswer(Net::PacketRead& reader) { OnRecv_A_MATCH_INGAME_INNING_CHANGE(reader); }
    void RecvPlayerChangeAnswer(Net::PacketRead& reader) { OnRecv_A_MATCH_INGAME_PLAYER_CHANGE(reader); }
    // Mechanism relays.
    void Recv_E_MATCH_ATTACKER_BASE_REACH(Net::PacketRead& reader);
    void Recv_E_MATCH_ATTACKER_CHANGE_TOBASE(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_THROW(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_RUN_TO_BASE(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_BASE_REACH(Net::PacketRead& reader);
    void Recv_E_MATCH_DEFENDER_BASE_TAG(Net::PacketRead& reader);
    void Recv_E_MATCH_TAG(Net::PacketRead& reader);
    void Recv_E_MATCH_FORMATION_BEHAV(Net::PacketRead& reader);
    // Runner records without a number of their own: no dispatch reaches them.
    void Recv_E_MATCH_ATTACKER_SET_STATAE(Net::PacketRead& reader);
    void Recv_E_MATCH_ATTACKER_MOVE(Net::PacketRead& reader);
    void Recv_E_MATCH_ATTACKER_MOTION(Net::PacketRead& reader);

protected:
    // The match is played over the match server (its play module is of a network kind).
    virtual bool networkGame() const;

    // Who may send a message.
    enum class Gate { None, NetworkGame, AttackControl, DefenseControl };

    // The first steps of a send: the gate (a failed one is silent), then the "Send - " line
    // unless `log` is false. False when the message must not go out.
    bool BeginSend(Gate gate, Net::PROTOCOL_TYPE_AX type, bool log = true) const;
    // The game-state condition of a send: ControlEnd is forced back to Control first where
    // `forceControl` is set; a state outside `allowed` logs the refusal. False when refused.
    bool CheckSendState(std::initializer_list<GameStateType> allowed, bool forceControl) const;
    // A body writer for the match server on the network manager's shared send buffer.
    static Net::PacketWriter Body(Net::PROTOCOL_TYPE_AX type,
                                  Net::PACKET_ENCRYPT_TYPE eNC = Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    // Writes a whole body on the shared send buffer and queues it as a match-server user message;
    // false when it could not be queued (a refused field among them).
    template <Net::MessageBody B>
    static bool Queue(const B& body) {
        Net::PacketWriter pw = Body(B::Number, Net::EncryptionOf<B>());
        Net::WriteMessage(pw, body);
        return pw.SendPacketAx(false);
    }

    // The "Recv - " line of a handler.
    static void LogRecv(Net::PROTOCOL_TYPE_AX type);
    // The relay handlers' guard: the "Recv - " line where `log` is set, ControlEnd forced back to
    // Control, and a state outside `allowed` (empty: any) refused with `refusal` and the state's
    // name. False when the message is dropped.
    bool BeginRelay(Net::PROTOCOL_TYPE_AX type, std::initializer_list<GameStateType> allowed, bool log,
                    std::string_view refusal) const;

    // Checks a relayed record whole by its body type and hands it to the mechanism's decoder; a
    // malformed one is dropped. A short body is left to the decoder, which reports it its own way.
    template <Net::MessageBody B>
    static void Relay(Vesk::Mechanism::MECHANISM_PACKET_TYPE kind, Net::PacketRead& reader) {
        if (CheckRelay<B>(reader)) HandToMechanism(kind, reader);
    }
    template <Net::MessageBody B>
    static bool CheckRelay(const Net::PacketRead& original) {
        Net::PacketRead reader = original;
        try {
            return Net::ReadOrDrop<B>(reader).has_value();
        } catch (const Net::EndOfStreamException&) {
            return true;
        }
    }
    static void HandToMechanism(Vesk::Mechanism::MECHANISM_PACKET_TYPE kind, Net::PacketRead& reader);

    // A side is driven here by its user, or by the computer on the main client.
    static bool Drives(const Team* team);

    GameStateType State() const;
    void ForceControl() const;
    void Force(GameStateType state) const;
    // The mechanism's control flags from the two teams' control.
    void SetupControlType() const;
    // The received half differs from this match's: turn the match to it.
    void ChangeInningBlock(InningType inningType) const;
    void ApplyPitcherRecord(Team* team, int type, int value) const;
    void ApplyBatterRecords(Player* batter, const std::array<std::uint16_t, 5>& counts) const;
    void ApplyChanges(Team* team, const std::vector<ChangeData>& changes) const;
    void SendResume(const Team* team);
    void ApplyJudgement(const Net::BodyAx::N_MATCH_DEFENDER_BASE_REACH& judgement);
    // A play-by-play entry as the notices carry it, with their reserved byte.
    bool AwayIsMine() const;

private:

    GameManager* gameMgr_ = nullptr;
};

}  // namespace Match
