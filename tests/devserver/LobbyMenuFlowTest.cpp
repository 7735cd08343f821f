#include "tests/devserver/LobbyFlowFixture.h"

#include "base/play/PlayerPosition.h"
#include "club/account/UserInfo.h"
#include "club/mail/MailManager.h"
#include "club/roster/RosterRuleUtility.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/bindings/MainBottomPackets.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "engine/loop/Application.h"
#include "engine/ui/UIAutomation.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "net/requests/GServer.h"
#include "net/requests/Packet.h"
#include "tables/content/ContentsColorTBL.h"
#include "tests/devserver/DevServerFixture.h"
#include "tests/devserver/GameSession.h"
#include "ui/cards/PlayerCard.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/items/MailContentUI.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/mail/MailBoxUI.h"
#include "ui/mail/MailDetailBoxUI.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/roster/PlayerInfoBoxUI.h"
#include "ui/roster/PlayerManagementBoxUI.h"
#include "ui/roster/PlayerRosterCardUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"

#include <memory>
#include <string>
#include <vector>

namespace LobbyMenuFlowTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PROTOCOL_TYPE;

// The bottom bar bound as the lobby binds it, against the local server over loopback: each press
// goes out as the real request and the server's answer comes back through the answer dispatch.
class LobbyMenuFlowTest : public DevServerTest::LobbyFlowFixture<> {
protected:
    LobbyMenuFlowTest() : LobbyFlowFixture("id-mail", "lobby-menu-flow") {}

    // The receipt box lists what a receive brought; the user closes it.
    static void CloseReceipt() {
        auto* receipt = MainUI::GetUI<ItemReceiveBoxUI>(UI::ItemReceiveBoxUI);
        ASSERT_NE(receipt, nullptr);
        EXPECT_TRUE(receipt->isActive());
        receipt->OnClickOK();
    }
    // Presses a receive or delete control: the request goes out, and its answer sends the first
    // page again.
    void PressAndReload(Engine::GameObject* control, PROTOCOL_TYPE answer) {
        const Net::Frame received = session_->ExchangeLast([control] {
            Engine::Application::RunFrame();
            EXPECT_TRUE(Engine::UIAutomation::Press(control)) << control->name();
            return Net::Result();
        });
        ASSERT_EQ(received.packetType, static_cast<std::uint16_t>(answer));
        const Net::Frame page = session_->ExchangeLast([&] {
            Route(received);
            return Net::Result();
        });
        ASSERT_EQ(page.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_MAIL_LIST));
        Route(page);
    }
    static std::vector<std::string> Titles(MailBoxUI* box) {
        std::vector<std::string> titles;
        for (const auto& row : box->uiMailBoxList->lstMailItem)
            if (row && row->isActive()) titles.push_back(row->label_mailTitle->text());
        return titles;
    }

};

// The sample account's mailbox: six mails to take, a notice and one received, newest first.
TEST_F(LobbyMenuFlowTest, TheBottomBarOpensTheSampleMailboxAndItsMailsAreReceived) {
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
    ASSERT_EQ(MailManager::Inst().count(), 8);
    EXPECT_EQ(Titles(box), (std::vector<std::string>{"선물이 도착했습니다", "공지", "보상이 도착했습니다",
                                                     "상점 구매품이 도착했습니다", "보상이 도착했습니다"}));
    EXPECT_TRUE(box->button_BundleReceive->interactable());
    EXPECT_TRUE(box->button_RemoveReadPost->interactable());
    // The one about to expire shows its time in red.
    MailListItemUI* expiring = box->uiMailBoxList->lstMailItem[2].get();
    EXPECT_EQ(expiring->label_RemainTime->color(), ContentsColorTBL::GetColor(6));

    // Open it and receive it from its detail box; the receipt reloads the first page.
    const std::int64_t uid = expiring->mBase->mailUID;
    PressAndAnswer(expiring->button_SetState->gameObject());
    auto* detail = MainUI::GetUI<MailDetailBoxUI>(UI::MailDetailBoxUI);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isActive());
    ASSERT_EQ(detail->mBase->contentCount(), 1);
    // Its attachment shows in the receipt box's own row.
    ASSERT_EQ(detail->lstMailContent.size(), 1u);
    MailContentUI* attachment = detail->lstMailContent[0]->GetComponent<MailContentUI>();
    ASSERT_NE(attachment, nullptr);
    EXPECT_TRUE((attachment->itemGroup && attachment->itemGroup->activeSelf()) ||
                (attachment->cardGroup && attachment->cardGroup->activeSelf()));
    PressAndReload(detail->gameObject()->transform()->Find("Frame/OK")->gameObject(), PROTOCOL_TYPE::A_MAIL_RECV);
    EXPECT_FALSE(detail->isActive());
    CloseReceipt();
    ASSERT_EQ(MailManager::Inst().count(), 8);
    EXPECT_TRUE(MailManager::Inst().GetMailBase(uid)->isCanRemove);

    // Receive-all takes the five left, up to its limit; the card mail among them.
    PressAndReload(box->button_BundleReceive->gameObject(), PROTOCOL_TYPE::A_MAIL_RECV);
    CloseReceipt();
    int toTake = 0;
    for (const auto& mail : *MailManager::Inst().lstBase) toTake += mail->isCanRemove ? 0 : 1;
    EXPECT_EQ(toTake, 0);
    EXPECT_FALSE(box->button_BundleReceive->interactable());

    // Deleting the read mails empties the box.
    PressAndReload(box->button_RemoveReadPost->gameObject(), PROTOCOL_TYPE::A_MAIL_REMOVE);
    EXPECT_EQ(MessageUI::main->label_Message->text(), "읽은 우편을 삭제했습니다.");
    EXPECT_EQ(MailManager::Inst().count(), 0);
    EXPECT_TRUE(box->label_NoMail->gameObject()->activeSelf());
}

// The bottom bar's player entry opens the hub on the sample club's selected roster; two
// starting batters swap positions through the server and the hub shows the new lineup.
TEST_F(LobbyMenuFlowTest, TheBottomBarOpensTheHubAndTwoStartingBattersSwapPositions) {
    MainBottomUI::Active(true, MainBottomPackets::Make());
    MainBottomUI* bar = MainBottomUI::Get();
    ASSERT_NE(bar, nullptr);
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(bar->gameObject()->transform()->Find("btn_MenuOpen")->gameObject()));
    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(bar->gameObject()->transform()->Find("rootMenus/Icon0/button_Menu")->gameObject()));
    PlayerManagementBoxUI* hub = PlayerManagementBoxUI::Get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->isActive());
    const std::shared_ptr<Roster> roster = hub->setInfo->roster;
    ASSERT_TRUE(roster);
    Engine::GameObject* root = hub->gameObject();
    const auto press = [&](const std::string& path) {
        Engine::Application::RunFrame();
        Engine::Transform* node = root->transform()->Find(path);
        return node && Engine::UIAutomation::Press(node->gameObject());
    };
    ASSERT_TRUE(press("Roster/Header/BatterTab"));

    // The first starter the swap rule allows, then the first starter the lineup offers.
    const auto slotName = [](int slot) { return "Roster/Lineup/Batters/Starting/" + std::string(EnumName(static_cast<PlayerLineupIndexType>(slot))); };
    int source = -1;
    for (int slot = 0; slot < 9 && source < 0; ++slot) {
        const auto card = roster->GetLineupPlayerByIndex(slot);
        if (card && Manage::RosterRuleUtility::IsEnableSwapPositionByRoster(card.get(), roster.get())) source = slot;
    }
    ASSERT_GE(source, 0);
    const auto sourceCard = roster->GetLineupPlayerByIndex(source);
    const auto sourcePosition = sourceCard->lineupPosition();
    ASSERT_TRUE(press(slotName(source)));
    auto* info = MainUI::GetUI<PlayerInfoBoxUI>(UI::PlayerInfoBoxUI);
    ASSERT_NE(info, nullptr);
    info->OnClickChangePosition();
    ASSERT_EQ(hub->setInfo->changeType, RosterSetInfo::ChangeType::Position);
    Engine::Application::RunFrame();
    int dest = -1;
    for (int slot = 0; slot < 9 && dest < 0; ++slot) {
        if (slot == source) continue;
        auto* widget = root->transform()->Find(slotName(slot))->gameObject()->GetComponent<PlayerRosterCardUI>();
        if (widget && widget->uiCard->button_Card->interactable()) dest = slot;
    }
    ASSERT_GE(dest, 0);
    const auto destCard = roster->GetLineupPlayerByIndex(dest);
    const auto destPosition = destCard->lineupPosition();
    const Net::Frame answer = PressAndAnswer(root->transform()->Find(slotName(dest))->gameObject());
    EXPECT_EQ(answer.packetType, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_LINEUP_SWAP_POSITION));
    EXPECT_EQ(hub->setInfo->changeType, RosterSetInfo::ChangeType::None);
    EXPECT_EQ(sourceCard->lineupPosition(), destPosition);
    EXPECT_EQ(destCard->lineupPosition(), sourcePosition);
}

}  // namespace

}  // namespace LobbyMenuFlowTestLocal
