#pragma once

#include "tests/ui/player/PlayerUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/goods/ProductManager.h"
#include "club/mail/MailManager.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/UIAutomation.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/overlay/WaitingUI.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DevServerTest {

// A lobby against the local server over loopback with a club logged in and its bulk loads read:
// each press goes out as the real request and the server's answer comes back through the answer
// dispatch. The club is the server's sample account, or one made afresh and seeded by the test
// (`SeedClub`) before the login. `UIBase` is the screen fixture the boxes under test need.
template <class UIBase = UITest::PlayerUIFixture>
class LobbyFlowFixture : public UIBase {
protected:
    enum class Club { Sample, Created };

    LobbyFlowFixture(std::string userID, const std::string& folderTag, Club club = Club::Sample)
        : userID_(std::move(userID)), club_(club), folder_(folderTag) {}

    void SetUp() override {
        UIBase::SetUp();
        Net::PacketHandler::Initialize();
        DevServer::LocalServerOptions options = ServerOptions(folder_.path());
        if (club_ == Club::Sample) options.sampleAccounts = {userID_};
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
        if (club_ == Club::Created) {
            GameSession(server_->gamePort()).CreateClub(Login());
            // The creation's answer is not read here: release what its request held.
            WaitingUI::Active(false);
            Packet::UnlockAll();
            DevServer::Store db(DatabasePath());
            SeedClub(db);
        }
        LogIn();
    }
    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        Net::PacketHandler::Destroy();
        Packet::UnlockAll();
        ProductManager::Inst().Destroy();
        MailManager::Inst().Destroy();
        TeamUpgradeManager::Inst().Destroy();
        UserInfo::Destroy();
        UserTeamManager::Inst().Destroy();
        StuffManager::Destroy();
        UIBase::TearDown();
    }

    // What a created club holds beyond a new club's, written before the login reads it.
    virtual void SeedClub(DevServer::Store&) {}

    // A new connection logs in and reads the bulk loads afresh.
    void LogIn() {
        session_ = std::make_unique<GameSession>(server_->gamePort());
        const Net::Body::R_ACCOUNT_LOGIN login = Login();
        session_->Exchange([&login] { return Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login); });
        PrepareManagers();
        session_->ReadBulkLoads();
        WaitingUI::Active(false);
        Packet::UnlockAll();
    }
    static void PrepareManagers() {
        UserInfo::Clear();
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Initialize();
        TeamUniformManager::Inst().Initialize();
        // Initialize keeps the totals of the upgrades already counted: a login counts afresh.
        TeamUpgradeManager::Inst().Destroy();
        TeamUpgradeManager::Inst().Initialize();
        TeamBuffManager::Inst().Initialize();
        StuffManager::Initialize();
        CardManager::Inst().Initialize(100);
        MailManager::Inst().Initialize();
        ProductManager::Inst().Initialize();
        Net::GServer::OnDefault(4);
    }
    Net::Body::R_ACCOUNT_LOGIN Login() const {
        Net::Body::R_ACCOUNT_LOGIN login;
        login.userID = userID_;
        login.version = "1.0.0";
        return login;
    }
    std::filesystem::path DatabasePath() const { return folder_.path() / DevServer::LocalServer::DatabaseName; }
    // The first column of the query's first row as the server stored it; -1 without a row.
    int ServerCount(const std::string& sql) const {
        DevServer::Store db(DatabasePath());
        DevServer::Statement q = db.Prepare(sql);
        return q.Step() ? static_cast<int>(q.Int(0)) : -1;
    }
    int ServerItems(int itemID) const {
        return ServerCount("SELECT COALESCE(SUM(count), 0) FROM items WHERE item_id = " + std::to_string(itemID));
    }
    void Sql(const std::string& sql) const {
        DevServer::Store db(DatabasePath());
        db.Prepare(sql).Run();
    }

    // The answer through the dispatch; the waiting overlay goes as the network pump takes it down.
    static void Route(const Net::Frame& frame) {
        Net::PacketRead reader = GameSession::Reader(frame);
        Net::GlobalProtocol::OnRecvMessage(static_cast<Net::PROTOCOL_TYPE>(frame.packetType), reader);
        WaitingUI::Active(false);
    }
    // Presses the control, which must send one request, and routes the server's answer. A frame
    // first, so the rows made since stand where the layout puts them; `settle` seconds after,
    // for a message the dispatch lays over the boxes for its time.
    Net::Frame PressAndAnswer(Engine::GameObject* control, double settle = 0.0) {
        Engine::Application::RunFrame();
        std::vector<Net::Frame> frames = session_->Exchange([control] {
            const bool pressed = Engine::UIAutomation::Press(control);
            EXPECT_TRUE(pressed) << control->name();
            return pressed ? Net::Result() : Net::Result(0, 1);
        });
        EXPECT_FALSE(frames.empty());
        if (frames.empty()) return Net::Frame();
        Route(frames.back());
        if (settle > 0) Engine::Application::RunFor(settle);
        return frames.back();
    }
    // The one request an answer's handler queued by itself goes out, and its answer is routed.
    Net::Frame AnswerQueued(Net::PROTOCOL_TYPE expected, double settle = 0.0) {
        NetworkManager& manager = NetworkManager::Inst();
        EXPECT_EQ(manager.SendQCount(), 1);
        if (manager.SendQCount() < 1) return Net::Frame();
        const NetworkSend queued = manager.SendQ().front();
        EXPECT_EQ(queued.packetType, static_cast<std::uint16_t>(expected));
        const std::vector<Net::Frame> frames = session_->Exchange([&] {
            NetworkManager::Inst().AppendNetworkSendQ(queued.packetType, queued.eENC, queued._buff, false, queued.serverType);
            return Net::Result();
        });
        EXPECT_FALSE(frames.empty());
        if (frames.empty()) return Net::Frame();
        Route(frames.back());
        if (settle > 0) Engine::Application::RunFor(settle);
        return frames.back();
    }

    std::string userID_;
    Club club_;
    TempFolder folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace DevServerTest
