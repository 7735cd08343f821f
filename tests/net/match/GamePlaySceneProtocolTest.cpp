/*
 * Feeds a GamePlaySceneProtocol hand-built packets and checks what comes out: message boxes,
 * answers in the send queue and calls back into the scene. The fixture stands in for the scene
 * with lambdas tied to its own fields, so a test steers the protocol by setting a field and reads
 * the outcome from another. The send queue and the GameKeeper hooks are shared beyond one test, so
 * the fixture empties the queue before and after, and the hook test removes its hooks itself.
 */
#include "base/net/body/VersusBodies.h"
#include "match/record/GameKeeper.h"
#include "net/connection/NetworkManager.h"
#include "net/match/GamePlaySceneProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GamePlaySceneProtocolTestLocal {

namespace {

using Match::GameStateType;
using Net::PROTOCOL_TYPE_AX;

// The scene protocol with a force-move ping of 300, a warning ping of 200 and 3 reports in a row,
// its boxes and fallback recorded.
class LatencyWatch : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkManager::Inst().ResetSendQ();
        GamePlaySceneServices services;
        services.globalRecvAx = [this](PROTOCOL_TYPE_AX type, Net::PacketRead&) { fallback.push_back(static_cast<int>(type)); };
        services.showBox = [this](const std::string& text) { boxes.push_back(text); };
        services.gameState = [this] { return state; };
        services.matchProtocol = [] { return nullptr; };
        services.playerChanged = [this] { ++playerChanges; };
        services.limits = {200.0f, 300.0f, 3.0f};
        protocol = std::make_unique<GamePlaySceneProtocol>(std::move(services));
    }
    void TearDown() override { NetworkManager::Inst().ResetSendQ(); }

    // One probe; the box it opened, "" for none.
    std::string Report(std::uint32_t probe, std::uint32_t latency) {
        Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_LATENCY),
                               Net::MessageBytes(Net::BodyAx::E_MATCH_LATENCY{probe, latency}));
        // Drops the boxes of earlier probes, so the result speaks for this report alone.
        boxes.clear();
        protocol->OnRecvMessageAx(PROTOCOL_TYPE_AX::E_MATCH_LATENCY, reader);
        if (boxes.size() > 1) ADD_FAILURE() << "more than one box for one report";
        return boxes.empty() ? "" : boxes.front() == GamePlaySceneProtocol::WarningText ? "warn" : "force";
    }

    std::unique_ptr<GamePlaySceneProtocol> protocol;
    GameStateType state = GameStateType::Control;
    std::vector<std::string> boxes;
    std::vector<int> fallback;
    int playerChanges = 0;
};

TEST_F(LatencyWatch, ReportsInARowAboveAPingOpenItsBox) {
    struct Step {
        std::uint32_t latency;
        const char* box;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The box opens from the third report in a row. 350 lies above both pings, yet only the
    // force-move box may open. In 200, 300, 300, 300 the first is not above 200, the other three
    // are, and none is above 300, so the fourth report warns.
    const std::vector<Case> cases = {
        {"above the warning ping", {{250, ""}, {250, ""}, {250, "warn"}, {250, "warn"}}},
        {"above the force-move ping", {{350, ""}, {350, ""}, {350, "force"}, {350, "force"}}},
        {"equal values do not count", {{200, ""}, {300, "" }, {300, ""}, {300, "warn"}}},
        {"a low report resets", {{350, ""}, {350, ""}, {150, ""}, {350, ""}, {350, ""}, {350, "force"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new protocol for each case; counters left from the case before would open a box
        // too early.
        SetUp();
        int at = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(at++);
            EXPECT_EQ(Report(7, step.latency), step.box);
        }
    }
}

TEST_F(LatencyWatch, StateNoneKeepsTheCountersAndEveryProbeIsAnsweredWithItsValue) {
    Report(1, 350);
    Report(2, 350);
    Report(3, 350);
    // In state Control a latency of 10 would reset both counters and open no box. In None they
    // stay at 3, so the force-move box opens once more.
    state = GameStateType::None;
    EXPECT_EQ(Report(4, 10), "force");  // the counters stand as they were
    EXPECT_EQ(protocol->pingInsecurityLimitCount(), 3);
    EXPECT_EQ(protocol->pingInsecurityWarningCount(), 3);

    const auto& queue = NetworkManager::Inst().SendQ();
    ASSERT_EQ(queue.size(), 4u);
    for (std::uint8_t probe = 1; probe <= 4; ++probe) {
        const NetworkSend& answer = queue[probe - 1];
        EXPECT_EQ(answer.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::N_MATCH_LATENCY));
        EXPECT_EQ(answer.serverType, Net::SERVER_TYPE::ASERVER);
        EXPECT_EQ(answer._buff, Net::MessageBytes(Net::BodyAx::N_MATCH_LATENCY{probe}));
    }
    EXPECT_TRUE(fallback.empty());
}

TEST_F(LatencyWatch, OtherMatchServerMessagesReachTheFallbackWhenNoVersusProtocolTakesThem) {
    Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, 10003, {});
    // E_MATCH_INFO has the number 10003. The fixture's matchProtocol gives null, so the message
    // must arrive at globalRecvAx, and nothing is sent back.
    protocol->OnRecvMessageAx(PROTOCOL_TYPE_AX::E_MATCH_INFO, reader);
    EXPECT_EQ(fallback, std::vector<int>({10003}));
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
}

// The keeper's hooks decide; only a player change the server took resumes the match.
TEST_F(LatencyWatch, TheInMatchAnswersGoToTheKeepersHooks) {
    struct Case {
        Net::Result answer;
        int changes;
    };
    for (const Case& c : {Case{Net::Result::OK, 1}, Case{Net::Result::Failed, 0}}) {
        playerChanges = 0;
        int heard = 0;
        Match::GameKeeper::onRecvPlayerChange = [&](Net::PacketRead&) { ++heard; return c.answer; };
        Match::GameKeeper::onRecvInningChange = [&](Net::PacketRead&) { ++heard; return c.answer; };
        Net::PacketRead reader(Net::SERVER_TYPE::GSERVER, 0, {0});
        protocol->OnRecv_A_INGAME_PLAYER_CHANGE(reader);
        protocol->OnRecv_A_INGAME_INNING_CHANGE(reader);
        EXPECT_EQ(heard, 2);
        // With OK both hooks accept, yet the count is 1 and not 2: an accepted inning change does
        // not call playerChanged.
        EXPECT_EQ(playerChanges, c.changes);
    }
    // The static hooks hold references to locals of the loop above, so they have to go before the
    // next message.
    Match::GameKeeper::onRecvPlayerChange = nullptr;
    Match::GameKeeper::onRecvInningChange = nullptr;
    // Without hooks the keeper answers OK: the change resumes the match.
    Net::PacketRead reader(Net::SERVER_TYPE::GSERVER, 0, {});
    protocol->OnRecv_A_INGAME_PLAYER_CHANGE(reader);
    // The Failed case left the counter at 0, so this 1 comes from the hookless call.
    EXPECT_EQ(playerChanges, 1);
}

}  // namespace

}  // namespace GamePlaySceneProtocolTestLocal
