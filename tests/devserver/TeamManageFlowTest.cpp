#include "tests/ui/team/TeamManageUIFixture.h"

#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/UniformInfo.h"
#include "club/uniform/UniformSetInfo.h"
#include "core/TeamManagePackets.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/GProtocol.h"
#include "net/GServer.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketHandler.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/team/TeamManagementBoxUI.h"
#include "ui/team/TeamNameChangeBoxUI.h"
#include "ui/team/TeamUniformBoxUI.h"
#include "ui/team/TeamUniformBuyBoxUI.h"
#include "ui/team/TeamUniformIconItemUI.h"
#include "ui/upgrade/TeamUpgradeBoxUI.h"
#include "ui/upgrade/TeamUpgradeDevelopBoxUI.h"
#include "ui/upgrade/TeamUpgradeGroupUI.h"
#include "ui/upgrade/TeamUpgradeItemUI.h"
#include "ui/upgrade/TeamUpgradeNodeUI.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

// The hub bound as the lobby's top bar binds it, against the local server over loopback with
// the sample account: each press goes out as the real request and the server's answer comes
// back through the answer dispatch, which reaches the boxes' registrations.
class TeamManageFlowTest : public UITest::TeamManageUIFixture {
protected:
    void SetUp() override {
        TeamManageUIFixture::SetUp();
        Net::PacketHandler::Initialize();
        DevServer::LocalServerOptions options = DevServerTest::ServerOptions(folder_.path());
        options.sampleAccounts = {Login().userID};
        server_ = std::make_unique<DevServer::LocalServer>(std::move(options));
        session_ = std::make_unique<GameSession>(server_->gamePort());
        session_->Exchange([] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(Login()); });
        PrepareManagers();
        session_->ReadBulkLoads();
    }
    void TearDown() override {
        session_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        Net::PacketHandler::Destroy();
        Packet::UnlockAll();
        UserInfo::Destroy();
        UserTeamManager::Inst().Destroy();
        StuffManager::Destroy();
        TeamManageUIFixture::TearDown();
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
        Net::GServer::OnDefault(4);
    }
    static GProtocol::LoginFields Login() {
        GProtocol::LoginFields login;
        login.userID = "id-teammanage";
        login.version = "1.0.0";
        return login;
    }
    // Presses the control, which must send one request, and routes the server's answer.
    void PressAndAnswer(Engine::GameObject* control) {
        Engine::Application::RunFrame();
        const std::vector<Net::Frame> frames = session_->Exchange([control] {
            const bool pressed = Engine::UIAutomation::Press(control);
            EXPECT_TRUE(pressed) << control->name();
            return pressed ? Net::Result() : Net::Result(0, 1);
        });
        ASSERT_FALSE(frames.empty());
        Net::PacketRead reader = GameSession::Reader(frames.back());
        Net::GlobalProtocol::OnRecvMessage(static_cast<PROTOCOL_TYPE>(frames.back().packetType), reader);
        WaitingUI::Active(false);
        // The dispatch's message lies over the boxes for its time.
        Engine::Application::RunFor(2.5);
    }
    static Engine::GameObject* At(const Engine::Component* screen, std::string_view path) {
        Engine::Transform* node = screen ? screen->transform()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return node ? node->gameObject() : nullptr;
    }

    DevServerTest::TempFolder folder_{"teammanage-flow"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(TeamManageFlowTest, TheSampleAccountHoldsARunningUpgradeAndARunningAndAnExpiredUniform) {
    TeamUpgradeRuneBase* done = TeamUpgradeManager::Inst().GetRuneBase(101);
    TeamUpgradeRuneBase* running = TeamUpgradeManager::Inst().GetRuneBase(102);
    ASSERT_TRUE(done && running);
    EXPECT_EQ(done->state, TeamUpgrade::State::Complete);
    EXPECT_EQ(running->state, TeamUpgrade::State::Developing);
    const auto worn = TeamUniformManager::Inst().GetUniform(13);
    const auto over = TeamUniformManager::Inst().GetUniform(21);
    ASSERT_TRUE(worn && over);
    EXPECT_FALSE(worn->isUnlimited);
    EXPECT_FALSE(worn->expireTimer.isExpire());
    EXPECT_GT(worn->expireTimer.totalSeconds(), 6 * 86400.0);
    EXPECT_FALSE(over->isUnlimited);
    EXPECT_TRUE(over->expireTimer.isExpire());
}

TEST_F(TeamManageFlowTest, TheHubChangesTheClubName) {
    TeamManagementBoxUI* hub = TeamManagePackets::OpenTeamManagement();
    ASSERT_NE(hub, nullptr);
    const int changes = UserInfo::nameChangeCount();
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(hub, "Frame/Card/btn_NameChange"));
    auto* box = MainUI::GetUI<TeamNameChangeBoxUI>(UI::TeamNameChangeBoxUI);
    ASSERT_TRUE(box && box->isActive());
    ASSERT_TRUE(Engine::UIAutomation::Type(box->inputField->gameObject(), "  Seoul Owls "));
    PressAndAnswer(At(box, "Frame/btn_Change"));
    EXPECT_EQ(UserInfo::accountName(), "Seoul Owls");
    EXPECT_EQ(UserInfo::nameChangeCount(), changes + 1);
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(Read(hub->label_AccountName.get()), "Seoul Owls");

    DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
    DevServer::Statement stored = db.Prepare("SELECT team_name FROM clubs");
    ASSERT_TRUE(stored.Step());
    EXPECT_EQ(stored.Text(0), "Seoul Owls");
}

TEST_F(TeamManageFlowTest, TheHubBuysAUniform) {
    constexpr int Uniform = 22;  // not owned; 7 days for 4,000 gold
    UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 0);
    {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        db.Prepare("UPDATE clubs SET gold = 5000").Run();
    }
    TeamManagementBoxUI* hub = TeamManagePackets::OpenTeamManagement();
    ASSERT_NE(hub, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(hub, "Frame/Menu/btn_TeamUniform"));
    auto* box = MainUI::GetUI<TeamUniformBoxUI>(UI::TeamUniformBoxUI);
    ASSERT_TRUE(box && box->isActive());
    Engine::Application::RunFrame();
    TeamUniformIconItemUI* icon = nullptr;
    for (const auto& item : box->uiUniformList->lstUniformIcons)
        if (item && item->selUniInfo && item->selUniInfo->tID() == Uniform) icon = item.get();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Engine::UIAutomation::Press(icon->gameObject()));
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(box, "Frame/button_BuyUniform"));
    auto* buy = MainUI::GetUI<TeamUniformBuyBoxUI>(UI::TeamUniformBuyBoxUI);
    ASSERT_TRUE(buy && buy->isActive());
    PressAndAnswer(At(buy, "Frame/button_BuyOK"));

    const auto owned = TeamUniformManager::Inst().GetUniform(Uniform);
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(owned->expireTimer.isExpire());
    EXPECT_EQ(UserInfo::gameMoney(), 1000);
    EXPECT_FALSE(buy->isActive());
    EXPECT_TRUE(Shown(box->button_Prolong.get()));
    EXPECT_FALSE(box->button_BuyUniform->interactable());
    EXPECT_FALSE(Read(box->uiSelectedInfo->label_RemainTime.get()).empty());
}

TEST_F(TeamManageFlowTest, TheHubOpensTheUpgradeTreeAndTheRunningUpgradeIsFinishedWithCash) {
    {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        db.Prepare("UPDATE clubs SET cash = 1000").Run();
    }
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 1000);
    TeamManagementBoxUI* hub = TeamManagePackets::OpenTeamManagement();
    ASSERT_NE(hub, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Press(hub, "Frame/Menu/btn_TeamUpgrade"));
    auto* tree = MainUI::GetUI<TeamUpgradeBoxUI>(UI::TeamUpgradeBoxUI);
    ASSERT_TRUE(tree && tree->isActive());
    Engine::Application::RunFrame();
    TeamUpgradeNodeUI* running = tree->groupUI->FindItem(102)->nodeUI.get();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(Shown(running->go_Developing.get()));
    ASSERT_TRUE(Engine::UIAutomation::Press(running->gameObject()));
    auto* develop = MainUI::GetUI<TeamUpgradeDevelopBoxUI>(UI::TeamUpgradeDevelopBoxUI);
    ASSERT_TRUE(develop && develop->isActive());

    // Finished with cash: the answer leads straight on to taking the result.
    PressAndAnswer(At(develop, "Frame/DevelopGroup/btn_Immediate"));
    EXPECT_FALSE(develop->isActive());
    NetworkManager& manager = NetworkManager::Inst();
    ASSERT_EQ(manager.SendQCount(), 1);
    const NetworkSend queued = manager.SendQ().front();
    EXPECT_EQ(queued.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE));
    const std::vector<Net::Frame> frames = session_->Exchange([&] {
        NetworkManager::Inst().AppendNetworkSendQ(queued.packetType, queued.eENC, queued._buff, false, queued.serverType);
        return Net::Result();
    });
    ASSERT_FALSE(frames.empty());
    Net::PacketRead reader = GameSession::Reader(frames.back());
    Net::GlobalProtocol::OnRecvMessage(static_cast<PROTOCOL_TYPE>(frames.back().packetType), reader);
    EXPECT_EQ(TeamUpgradeManager::Inst().GetRuneBase(102)->state, TeamUpgrade::State::Complete);
    EXPECT_LT(UserInfo::cash(), 1000);
}

}  // namespace
