#include "tests/ui/player/PlayerUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/PlayerDetailPackets.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/GServer.h"
#include "net/Packet.h"
#include "net/PacketHandler.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/player/PlayerDetailBoxUI.h"
#include "ui/player/PlayerDetailMainGroupUI.h"
#include "ui/player/PlayerExpBoxUI.h"
#include "ui/player/PlayerViewUI.h"
#include "ui/overlay/WaitingUI.h"

#include <memory>
#include <string>

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

constexpr int HeldCard = 10001;

// The detail box bound as the app binds it, against the local server over loopback: each press
// goes out as the real request, and the server's answer comes back through the box's router.
class PlayerDetailFlowTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        Net::PacketHandler::Initialize();
        server_ = std::make_unique<DevServer::LocalServer>(DevServerTest::ServerOptions(folder_.path()));
        GameSession(server_->gamePort()).CreateClub(Login());
        // The club's creation answer is not read here: release what its request held.
        WaitingUI::Active(false);
        Packet::UnlockAll();
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        db.Prepare("INSERT OR REPLACE INTO items (user_key, item_id, count) SELECT user_key, 201, 3 FROM clubs").Run();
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
        PlayerViewUI::playerViewUI = nullptr;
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
        Net::GServer::OnDefault(4);
    }
    static GProtocol::LoginFields Login() {
        GProtocol::LoginFields login;
        login.userID = "id-detail";
        login.version = "1.0.0";
        return login;
    }

    // Presses the control, which must send one request, and routes the server's answer.
    void PressAndAnswer(Engine::GameObject* control) {
        std::vector<Net::Frame> frames = session_->Exchange([control] {
            const bool pressed = Engine::UIAutomation::Press(control);
            EXPECT_TRUE(pressed);
            return pressed ? Net::Result() : Net::Result(0, 1);
        });
        ASSERT_FALSE(frames.empty());
        Net::PacketRead reader = GameSession::Reader(frames.back());
        Net::GlobalProtocol::OnRecvMessage(static_cast<PROTOCOL_TYPE>(frames.back().packetType), reader);
    }
    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "(none)"; }

    DevServerTest::TempFolder folder_{"detail-flow"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(PlayerDetailFlowTest, LockAndFeedACardAndSeeTheAnswers) {
    const auto card = CardManager::Inst().FindCard(HeldCard);
    ASSERT_NE(card, nullptr);
    PlayerDetailBoxUI* box = PlayerDetailPackets::Open(card);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금");

    PressAndAnswer(Engine::UIAutomation::Find("btn_Lock"));
    EXPECT_TRUE(card->isLock);
    EXPECT_EQ(Shown(box->mainGroupUI->label_Lock), "잠금 해제");
    // The dispatch shows the lock message over the box; it passes by itself.
    Engine::Application::RunFor(3.0);

    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Expup"));
    PlayerExpBoxUI* exp = box->playerExpBoxUI.get();
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(Shown(exp->itemSliderGroup.label_itemCount), "3");
    PressAndAnswer(exp->btn_Use->gameObject());
    EXPECT_EQ(card->playerExp(), 1500);
    EXPECT_TRUE(exp->isEffect);
    Engine::Application::RunFor(exp->playTime + 0.5);
    EXPECT_FALSE(exp->isEffect);
    EXPECT_EQ(Shown(exp->expGroup.label_CurrLv), "Lv." + std::to_string(card->playerLevel()));
    EXPECT_EQ(Shown(box->label_level), "Lv." + std::to_string(card->playerLevel()) + "/" + std::to_string(card->GetMaxLevel()));
    EXPECT_EQ(ItemManager::Inst().GetItemBase(201), nullptr);  // all three spent
}

}  // namespace
