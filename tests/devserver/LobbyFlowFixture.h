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
#include "engine/loop/Application.h"
#include "engine/ui/UIAutomation.h"
#include "net/GProtocol.h"
#include "net/GServer.h"
#include "net/GlobalProtocol.h"
#include "net/Packet.h"
#include "net/PacketHandler.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/overlay/WaitingUI.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DevServerTest {

// A lobby against the local server over loopback with a sample account logged in and its bulk
// loads read: each press goes out as the real request and the server's answer comes back
// through the answer dispatch.
class LobbyFlowFixture : public UITest::PlayerUIFixture {
protected:
    LobbyFlowFixture(std::string userID, const std::string& folderTag) : userID_(std::move(userID)), folder_(folderTag) {}

    void SetUp() override {
        PlayerUIFixture::SetUp();
        Net::PacketHandler::Initialize();
        DevServer::LocalServerOptions options = ServerOptions(folder_.path());
        options.sampleAccounts = {userID_};
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
        session_ = std::make_unique<GameSession>(server_->gamePort());
        const Net::GProtocol::LoginFields login = Login();
        session_->Exchange([&login] { return Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login); });
        PrepareManagers();
        session_->ReadBulkLoads();
    }
    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        Net::PacketHandler::Destroy();
        Packet::UnlockAll();
        ProductManager::Inst().Destroy();
        MailManager::Inst().Destroy();
        UserInfo::Destroy();
        UserTeamManager::Inst().Destroy();
        StuffManager::Destroy();
        PlayerUIFixture::TearDown();
    }

    static void PrepareManagers() {
        UserInfo::Clear();
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Initialize();
        TeamUniformManager::Inst().Initialize();
        TeamUpgradeManager::Inst().Initialize();
        TeamBuffManager::Inst().Initialize();
        StuffManager::Initialize();
        CardManager::Inst().Initialize(100);
        MailManager::Inst().Initialize();
        ProductManager::Inst().Initialize();
        Net::GServer::OnDefault(4);
    }
    Net::GProtocol::LoginFields Login() const {
        Net::GProtocol::LoginFields login;
        login.userID = userID_;
        login.version = "1.0.0";
        return login;
    }
    // The answer through the dispatch; the waiting overlay goes as the network pump takes it down.
    static void Route(const Net::Frame& frame) {
        Net::PacketRead reader = GameSession::Reader(frame);
        Net::GlobalProtocol::OnRecvMessage(static_cast<Net::PROTOCOL_TYPE>(frame.packetType), reader);
        WaitingUI::Active(false);
    }
    // Presses the control, which must send one request, and routes the server's answer. A frame
    // first, so the rows made since stand where the layout puts them.
    Net::Frame PressAndAnswer(Engine::GameObject* control) {
        Engine::Application::RunFrame();
        std::vector<Net::Frame> frames = session_->Exchange([control] {
            const bool pressed = Engine::UIAutomation::Press(control);
            EXPECT_TRUE(pressed) << control->name();
            return pressed ? Net::Result() : Net::Result(0, 1);
        });
        EXPECT_FALSE(frames.empty());
        if (frames.empty()) return Net::Frame();
        Route(frames.back());
        return frames.back();
    }

    std::string userID_;
    TempFolder folder_;
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace DevServerTest
