// Two processes of this program, each the same seeded watched match seated in the local server's
// versus room. From the play on (the first fair ball, or the first with a runner on base), the
// driving process fields and relays its fielders' records through the room, one frame at a time;
// the following process's defence decides nothing and replays what arrives through its match's
// protocol, while its runners run on their own against it. Both write where their fielders and
// runners stand when the driver's play is over; the parent compares the two.
#include "base/net/body/VersusBodies.h"
#include "boot/scenes/MatchRunner.h"
#include "devserver/LocalServer.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/hub/GameManager.h"
#include "match/hub/GameStateType.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/catching/DHitCatchManager.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "net/connection/NetworkManager.h"
#include "net/match/MatchProtocol.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/match/run/SampleContent.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/NetworkProtocol.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace VersusEndToEndTestLocal {

namespace {

using Match::GameStateType;
using Net::PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;
namespace Ax = Net::BodyAx;
namespace Mech = Vesk::Mechanism;

template <Net::MessageBody B>
void Send(DevServerTest::TestClient& client, const B& body) {
    Net::PacketWriter writer(Net::NumberOf<B>(), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    Net::WriteMessage(writer, body);
    client.Send(writer);
}


// Seed 1's play with a runner ends sooner in the follower, whose own runners settle first: its
// flow moves to the next batter, and its formation, before the driver's play is over.
constexpr int Seed = 2;
// Frames of the play at most: its end is the driver's turn end.
constexpr int PlayFrames = 1800;

std::uint16_t N(PROTOCOL_TYPE_AX type) { return static_cast<std::uint16_t>(type); }

// The fielders' records: what the driver relays.
constexpr PROTOCOL_TYPE_AX Relayed[] = {
    PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW,
    PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE,
    PROTOCOL_TYPE_AX::N_MATCH_TAG,
    PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV,
};
bool IsRelayed(std::uint16_t type) {
    return std::any_of(std::begin(Relayed), std::end(Relayed), [&](PROTOCOL_TYPE_AX t) { return N(t) == type; });
}

struct Role {
    bool drives = false;
    bool withRunner = false;  // the play: the first fair ball, or the first with a runner on base
    int port = 0;
    std::string out;
};

// Where each fielder and runner stands, one line per role: "role x z".
void WritePositions(const std::string& path) {
    std::ofstream file(path);
    for (int role = 1; role <= 13; ++role) {
        const Mech::Actor* actor = Mech::Instance::GetActor(static_cast<Mech::E_PLAYER_POSITION>(role));
        if (!actor || !actor->model) continue;
        const Engine::Vector3 p = actor->model->GetPosition();
        file << role << ' ' << p.x << ' ' << p.z << '\n';
    }
}

std::map<int, std::pair<float, float>> ReadPositions(const std::string& path) {
    std::map<int, std::pair<float, float>> positions;
    std::ifstream file(path);
    int role;
    float x, z;
    while (file >> role >> x >> z) positions[role] = {x, z};
    return positions;
}

// The process's side of the play, run every frame of its watched match.
class Link : public Engine::MonoBehaviour {
public:
    Role role;
    DevServerTest::TestClient* client = nullptr;

    void Update() override {
        auto* protocol = dynamic_cast<Match::MatchProtocol*>(Match::Instance::matchProtocol());
        if (!protocol || !protocol->gameMgr()) return;
        ++frame_;
        const GameStateType state = protocol->gameMgr()->GetGameState();
        if (start_ < 0) {
            NetworkManager::Inst().ResetSendQ();
            if (!FairBallCaught(*protocol) || (role.withRunner && !RunnerOnBase())) return;
            start_ = frame_;
            if (!role.drives) {
                // From here this match's defence only replays what the room relays; its runners
                // run on their own against it.
                Mech::Instance::INFO_CONTAINER()->SetDefenseControlType(Mech::MControlType::Server);
            }
            return;
        }
        if (role.drives) {
            const bool done = state == GameStateType::TurnEnd || frame_ - start_ >= PlayFrames;
            Forward(done);
            if (done) Finish();
        } else {
            Apply(*protocol);
        }
    }

private:
    // The first fair ball whose catch the defence has planned.
    static bool FairBallCaught(const Match::MatchProtocol& protocol) {
        const Mech::DefenseManager* dm = Mech::DefenseManager::Current();
        const auto* hc = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
        return hc && hc->SetupDone && !protocol.gameInfo()->isFoul();
    }

    static bool RunnerOnBase() {
        for (auto r : {Mech::E_PLAYER_POSITION::ePP_RUNNER_1B, Mech::E_PLAYER_POSITION::ePP_RUNNER_2B,
                       Mech::E_PLAYER_POSITION::ePP_RUNNER_3B})
            if (Mech::Instance::GetRunner(r)) return true;
        return false;
    }

    void Forward(bool done) {
        NetworkManager& manager = NetworkManager::Inst();
        for (const NetworkSend& s : manager.SendQ()) {
            if (!IsRelayed(s.packetType)) continue;
            std::vector<std::uint8_t> bytes;
            client->codec().PacketEncrpt(s.packetType, s.eENC, s._buff, bytes);
            client->SendRaw(bytes);
            ++relayed_;
        }
        manager.ResetSendQ();
        // The frame's end: the emoticon number is the frame, its flag the play's end.
        Send(*client, Ax::N_MATCH_EMOTICON{frame_, done});
    }

    // Everything the driver relayed in this frame, up to its end.
    void Apply(Match::MatchProtocol& protocol) {
        NetworkManager::Inst().ResetSendQ();
        while (auto frame = client->Receive()) {
            if (frame->packetType == N(PROTOCOL_TYPE_AX::E_MATCH_EMOTICON)) {
                const auto marker = NetTest::ReadWhole<Ax::E_MATCH_EMOTICON>(frame->body);
                const int driverFrame = marker.emoticonID;
                const bool done = marker.isAttackTeam;
                if (driverFrame != frame_) Fail("the driver is at frame " + std::to_string(driverFrame) +
                                                ", this match at " + std::to_string(frame_));
                if (done) Finish();
                return;
            }
            if (!IsRelayed(static_cast<std::uint16_t>(frame->packetType - 1))) continue;
            Net::PacketRead reader(Net::SERVER_TYPE::ASERVER, frame->packetType, frame->body);
            protocol.OnRecvMessageAx(static_cast<PROTOCOL_TYPE_AX>(frame->packetType), reader);
            ++relayed_;
        }
        Fail("the room relayed nothing more at frame " + std::to_string(frame_));
    }

    [[noreturn]] void Finish() {
        WritePositions(role.out);
        std::ofstream(role.out + ".relayed") << relayed_ << ' ' << start_ << ' ' << frame_ << '\n';
        std::_Exit(0);
    }
    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "versus peer: %s\n", why.c_str());
        std::_Exit(2);
    }

    int frame_ = 0;
    int start_ = -1;
    int relayed_ = 0;
};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// One side of the play: run by the parent below with its role in the environment.
TEST(VersusPeer, PlaysItsSideOfThePlay) {
    const std::string side = Env("VESK_VERSUS_ROLE");
    if (side.empty()) GTEST_SKIP() << "run by VersusEndToEnd with a role";
    Role role{side == "drive", Env("VESK_VERSUS_PLAY") == "runner", std::atoi(Env("VESK_VERSUS_PORT").c_str()),
              Env("VESK_VERSUS_OUT")};

    DevServerTest::TestClient client(role.port);
    const auto hello = client.Handshake();
    ASSERT_TRUE(hello && hello->accepted);
    // Both users seated and playing.
    Send(client, Ax::N_PLAYER_STATUS{Match::MatchPlayerStatus::Play});
    bool seated = false;
    while (!seated) {
        const auto frame = client.Receive();
        ASSERT_TRUE(frame) << "no player status with both users";
        if (frame->packetType != Net::NumberOf<Ax::E_PLAYER_STATUS>()) continue;
        const auto states = NetTest::ReadWhole<Ax::E_PLAYER_STATUS>(frame->body);
        seated = states.away == Match::MatchPlayerStatus::Play && states.home == Match::MatchPlayerStatus::Play;
    }

    const MatchTest::SampleContent content;
    ASSERT_TRUE(content.ready);
    Match::MatchOptions options;
    options.seed = Seed;
    Engine::Application::Reset();
    Engine::Random::InitState(Seed);
    Match::Instance::SetProtocolFactory([](Match::GameManager* gameMgr) -> std::unique_ptr<Match::IMatchProtocol> {
        return std::make_unique<NetTest::NetworkProtocol>(gameMgr);
    });
    Match::DataManager* data = Match::MatchRunner::BuildMatchData(options);
    ASSERT_NE(data, nullptr);
    Engine::GameObject* go = Engine::GameObject::Create("VersusLink");
    Engine::Object::DontDestroyOnLoad(go);
    Link* link = go->AddComponent<Link>();
    link->role = role;
    link->client = &client;
    Match::MatchRunner runner(options);
    runner.Play(*data);
    FAIL() << "the match ended without a fair ball";
}

pid_t Spawn(const std::string& side, const std::string& play, int port, const std::string& out) {
    std::vector<std::string> env{"VESK_VERSUS_ROLE=" + side, "VESK_VERSUS_PLAY=" + play,
                                 "VESK_VERSUS_PORT=" + std::to_string(port), "VESK_VERSUS_OUT=" + out};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("VESK_VERSUS_", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    std::string filter = "--gtest_filter=VersusPeer.PlaysItsSideOfThePlay";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    return pid;
}

// The exit code of the child, or -1 when it had to be stopped.
int Wait(pid_t pid, std::chrono::steady_clock::time_point until) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VersusEndToEnd, TheFollowersFieldersAndRunnersEndWhereTheDriversDid) {
    for (const char* play : {"first", "runner"}) {
        SCOPED_TRACE(play);
        DevServerTest::TempFolder folder(std::string("versus-e2e-") + play);
        DevServer::LocalServer server(DevServerTest::ServerOptions(folder.path()));
        server.OpenVersusRoom(3);
        const std::string driverOut = (folder.path() / "drive.txt").string();
        const std::string followerOut = (folder.path() / "follow.txt").string();
        const pid_t driver = Spawn("drive", play, server.matchPort(), driverOut);
        const pid_t follower = Spawn("follow", play, server.matchPort(), followerOut);
        ASSERT_GT(driver, 0);
        ASSERT_GT(follower, 0);
        // A safety net only: each side gives up by itself when the room goes quiet.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        EXPECT_EQ(Wait(driver, until), 0);
        EXPECT_EQ(Wait(follower, until), 0);

        const auto drove = ReadPositions(driverOut);
        const auto followed = ReadPositions(followerOut);
        ASSERT_GE(drove.size(), 10u);  // nine fielders and the batter at least
        int relayed = 0, start = 0, end = 0;
        std::ifstream(driverOut + ".relayed") >> relayed >> start >> end;
        EXPECT_GT(relayed, 0);
        EXPECT_GT(end, start);
        int received = 0;
        std::ifstream(followerOut + ".relayed") >> received;
        EXPECT_EQ(received, relayed);
        ASSERT_EQ(drove.size(), followed.size());
        constexpr float Tolerance = 0.5f;  // metres: the follower applies a record up to one frame late
        for (const auto& [role, p] : drove) {
            SCOPED_TRACE(role);
            ASSERT_TRUE(followed.count(role));
            const auto& q = followed.at(role);
            EXPECT_LT(std::hypot(p.first - q.first, p.second - q.second), Tolerance)
                << "driver (" << p.first << ", " << p.second << "), follower (" << q.first << ", " << q.second << ")";
        }
    }
}

}  // namespace

}  // namespace VersusEndToEndTestLocal
