#include "tests/ui/player/PlayerUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/mail/MailManager.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/MainBottomPackets.h"
#include "devserver/GameService.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/UIAutomation.h"
#include "net/GProtocol.h"
#include "net/GServer.h"
#include "net/GlobalProtocol.h"
#include "net/Packet.h"
#include "net/PacketHandler.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/mail/MailBoxUI.h"
#include "ui/mail/MailDetailBoxUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;
using Content = DevServer::ServerTables::Content;

// The bottom bar bound as the lobby binds it, against the local server over loopback: each press
// goes out as the real request and the server's answer comes back through the answer dispatch.
class MailFlowTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        Net::PacketHandler::Initialize();
        server_ = std::make_unique<DevServer::LocalServer>(DevServerTest::ServerOptions(folder_.path()));
        GameSession(server_->gamePort()).CreateClub(Login());
        WaitingUI::Active(false);
        Packet::UnlockAll();
        SeedMails();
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
        MailManager::Inst().Destroy();
        UserInfo::Destroy();
        UserTeamManager::Inst().Destroy();
        StuffManager::Destroy();
        PlayerUIFixture::TearDown();
    }

    // Beside the welcome mail: five gifts and rewards with items and a card (one about to
    // expire), an unlimited notice and one already received.
    void SeedMails() {
        DevServer::Store db(folder_.path() / DevServer::LocalServer::DatabaseName);
        DevServer::Statement user = db.Prepare("SELECT user_key FROM clubs");
        ASSERT_TRUE(user.Step());
        const std::int64_t key = user.Int(0);
        using Mail = DevServer::ServerTables::Mail;
        const auto send = [&](Mail mail, int seconds) { DevServer::GameService::SendMail(db, key, mail, seconds); };
        send(Mail{2, "", {Content{5, 201, 2}}}, 2592000);
        send(Mail{3, "점검 안내", {}}, -1);
        send(Mail{1, "", {Content{4, 10020, 1}, Content{1, 1, 500}}}, 604800);
        send(Mail{1, "", {Content{5, 101, 1}}}, 604800);
        send(Mail{2, "", {Content{5, 301, 1}}}, 60);
        send(Mail{1, "", {Content{1, 1, 100}}}, 604800);
        db.Prepare("UPDATE mailbox SET received = 1 WHERE mail_uid = (SELECT MAX(mail_uid) FROM mailbox)").Run();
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
        Net::GServer::OnDefault(4);
    }
    static GProtocol::LoginFields Login() {
        GProtocol::LoginFields login;
        login.userID = "id-mail";
        login.version = "1.0.0";
        return login;
    }
    // The answer through the dispatch; the waiting overlay goes as the network pump takes it down.
    static void Route(const Net::Frame& frame) {
        Net::PacketRead reader = GameSession::Reader(frame);
        Net::GlobalProtocol::OnRecvMessage(static_cast<PROTOCOL_TYPE>(frame.packetType), reader);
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
        Route(frames.back());
        return frames.back();
    }
    static std::vector<std::string> Titles(MailBoxUI* box) {
        std::vector<std::string> titles;
        for (const auto& row : box->uiMailBoxList->lstMailItem)
            if (row && row->isActive()) titles.push_back(row->label_mailTitle->text());
        return titles;
    }

    DevServerTest::TempFolder folder_{"mail-flow"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(MailFlowTest, TheBottomBarOpensTheServersMailsAndOneIsReceived) {
    MainBottomUI::Active(true, MainBottomPackets::Make());
    MainBottomUI* bar = MainBottomUI::Get();
    ASSERT_NE(bar, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(bar->gameObject()->transform()->Find("btn_MenuOpen")->gameObject()));
    PressAndAnswer(bar->gameObject()->transform()->Find("rootMenus/Icon2/button_Menu")->gameObject());

    MailBoxUI* box = MailBoxUI::Get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isActive());
    EXPECT_EQ(box->currPage, 1);
    ASSERT_EQ(MailManager::Inst().count(), 7);
    // Newest first: the received one, the one about to expire, ..., the welcome mail.
    EXPECT_EQ(Titles(box), (std::vector<std::string>{"선물이 도착했습니다", "보상이 도착했습니다", "선물이 도착했습니다",
                                                     "선물이 도착했습니다", "공지"}));
    EXPECT_TRUE(box->button_BundleReceive->interactable());
    EXPECT_TRUE(box->button_RemoveReadPost->interactable());

    // Open the mail with the card and receive it from its detail box.
    MailListItemUI* row = box->uiMailBoxList->lstMailItem[3].get();
    const std::int64_t uid = row->mBase->mailUID;
    PressAndAnswer(row->button_SetState->gameObject());
    auto* detail = MainUI::GetUI<MailDetailBoxUI>(UI::MailDetailBoxUI);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isActive());
    ASSERT_EQ(detail->mBase->contentCount(), 2);
    EXPECT_TRUE(detail->mBase->lstPackageContent[0].isCard());
    const Net::Frame received = session_->ExchangeLast([detail] {
        EXPECT_TRUE(Engine::UIAutomation::Press(detail->gameObject()->transform()->Find("Frame/OK")->gameObject()));
        return Net::Result();
    });
    EXPECT_FALSE(detail->isActive());
    // The receipt reloads the first page: that request is the next to go out.
    const Net::Frame page = session_->ExchangeLast([&] {
        Route(received);
        return Net::Result();
    });
    EXPECT_EQ(page.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_MAIL_LIST));
    Route(page);
    ASSERT_EQ(MailManager::Inst().count(), 7);
    const auto mail = MailManager::Inst().GetMailBase(uid);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->isCanRemove);
    EXPECT_FALSE(mail->isAttachItem);
    EXPECT_NE(CardManager::Inst().FindCard(10020), nullptr);
}

}  // namespace
