#pragma once

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "boot/scenes/GamePlayScene.h"
#include "match/hub/GameStateType.h"
#include "net/connection/NetworkTypes.h"

#include <functional>
#include <string>

namespace Match {
class MatchProtocol;
}

// The latency watch's limits: a report counts when its latency is above a ping; `checkCount`
// reports in a row open the box.
struct LatencyLimits {
    float warningPing = 0.0f;
    float forceMovePing = 0.0f;
    float checkCount = 0.0f;

    // The match-wide constant table's values.
    static LatencyLimits FromTable();
};

// What the game-play scene's protocol is built with: the fallback of both servers, the box the
// watch opens, the match's state and versus protocol, and the latency limits.
struct GamePlaySceneServices {
    NetworkCallBack::OnRecvMessage globalRecv;
    NetworkCallBack::OnRecvMessageAx globalRecvAx;
    std::function<void(const std::string& text)> showBox;
    std::function<Match::GameStateType()> gameState;
    std::function<Match::MatchProtocol*()> matchProtocol;
    // Resumes the match and forces the player-change state, after the server took a change.
    std::function<void()> playerChanged;
    LatencyLimits limits;

    // The services of the running client.
    static GamePlaySceneServices FromClient();
};

// The game-play scene's protocol: every game-server message goes to the fallback; the match
// server's latency probe is answered here and its latency watched; every other match-server
// message goes to the match's versus protocol and, when declined there, to the fallback.
class GamePlaySceneProtocol : public IGamePlaySceneProtocol {
public:
    static constexpr const char* ForceMoveText = "네트워크가 불안정하여 메인으로 슝~";
    static constexpr const char* WarningText = "네트워크가 불안정합니다.";

    explicit GamePlaySceneProtocol(GamePlaySceneServices services) : services_(std::move(services)) {}

    void Initialize(GamePlayScene& scene) override;
    void Destroy();

    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader);
    void OnRecvMessageAx(Net::PROTOCOL_TYPE_AX type, Net::PacketRead& reader);
    // The in-match answers: handed to the match keeper's receive hooks; a player change the
    // server took resumes the match in its player-change state.
    void OnRecv_A_INGAME_INNING_CHANGE(Net::PacketRead& reader);
    void OnRecv_A_INGAME_PLAYER_CHANGE(Net::PacketRead& reader);

    GamePlayScene* scene() const { return scene_; }
    int pingInsecurityLimitCount() const { return pingInsecurityLimitCount_; }
    int pingInsecurityWarningCount() const { return PingInsecurityWarningCount_; }

private:
    void OnRecv_E_MATCH_LATENCY(Net::PacketRead& reader);
    void ShowBox(const char* text) const;

    GamePlaySceneServices services_;
    GamePlayScene* scene_ = nullptr;
    int pingInsecurityLimitCount_ = 0;
    int PingInsecurityWarningCount_ = 0;
};
