/*
 * Loads the lobby scene and checks its name field, its buttons and the road its network messages
 * take. A case enters through the fixture's `Enter`, works the screen by calling its handlers or a
 * button's click event, and then reads what changed: widget states, the send queue of the one
 * NetworkManager, the recorded scene loads, or the messages passed on to the fallback. No server
 * answers here, so a request that was sent stays in the queue and can be inspected.
 */
#include "boot/scenes/LobbyScene.h"
#include "boot/scenes/LobbySceneUI.h"
#include "club/account/UserInfo.h"
#include "core/app/AppMaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIAutomation.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "net/requests/Packet.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/RefreshUI.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/roster/RosterChangeBoxUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"

#include "tests/boot/scenes/ScreenSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace LobbySceneTestLocal {

namespace {

class LobbySceneTest : public ScreenTest::ScreenSceneTest {
protected:
    void SetUp() override {
        ScreenSceneTest::SetUp();
        LobbyScene::RegisterScene(services);
    }
    LobbyScene* Enter() {
        AppScene::Load(SceneType::LobbyScene, true);
        Engine::Application::RunFrames(2);
        // Emptied after the entry, so that a case which counts `loads` sees just what it caused
        // itself.
        loads.clear();
        return Engine::Object::FindObjectOfType<LobbyScene>();
    }
};

TEST_F(LobbySceneTest, TheNameButtonIsEnabledExactlyWhenTheInputDiffersFromTheAccountName) {
    LobbyScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    LobbySceneUI* ui = scene->sceneUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->label_Before->text(), "Quenx");
    EXPECT_EQ(ui->label_After->text(), "");
    EXPECT_FALSE(ui->btn_UserName->interactable());
    struct Case {
        const char* input;
        bool enabled;
    };
    // The comparison is exact: another letter case, a trailing blank and an empty input all count
    // as a different name.
    const Case cases[] = {{"Quenx", false}, {"quenx", true}, {"", true}, {"Quenx ", true}, {"Other", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        ui->inputFieid->SetText(c.input);
        ui->OnEndInput();
        EXPECT_EQ(ui->userName, c.input);
        EXPECT_EQ(ui->btn_UserName->interactable(), c.enabled);
    }
    // Nothing sets the name change: the button does nothing.
    ui->OnClickUserNameChange();
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    EXPECT_NE(MainBottomUI::Get(), nullptr);
    EXPECT_TRUE(MainBottomUI::Get()->isActive());
}

TEST_F(LobbySceneTest, TheDisconnectNoticeIsQueuedWithoutALockWhileAnotherRequestWaits) {
    LobbyScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    NetworkManager& network = NetworkManager::Inst();
    // Nothing answers this request, so it stays at index 0 of the queue and keeps its lock while
    // the disconnect button is pressed.
    ASSERT_TRUE(Net::GProtocol::OnSend_R_CAMPAIGN().isOK());
    ASSERT_TRUE(Packet::IsLock(Net::PROTOCOL_TYPE::R_CAMPAIGN));
    scene->sceneUI()->OnClickDisconnect();
    scene->sceneUI()->OnClickDisconnect();
    ASSERT_EQ(network.SendQCount(), 3);
    // Two clicks give two entries, at index 1 and 2 behind the campaign request: the notice is
    // neither held back by the other lock nor merged with its twin.
    EXPECT_EQ(network.SendQ()[1].packetType, static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::N_DISCONNECT));
    EXPECT_TRUE(network.SendQ()[1]._buff.empty());
    EXPECT_EQ(network.SendQ()[2].packetType, static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::N_DISCONNECT));
    EXPECT_FALSE(Packet::IsLock(Net::PROTOCOL_TYPE::N_DISCONNECT));
}

TEST_F(LobbySceneTest, TheBackKeyChangesNothingAndPlaysNoSoundAndTheCampaignLoadsWithSubSceneZero) {
    LobbyScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ShellSounds sound;
    EXPECT_TRUE(AppMaster::OnBack());
    Engine::Application::RunFrames(5);
    EXPECT_EQ(sound.cancelPlays(), 0);
    // Five frames pass first, so a load started late by the back key would show up here instead of
    // being counted with the campaign load below.
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(ActiveScene(), "LobbyScene");

    scene->sceneUI()->OnClickCampaign();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], std::make_pair(SceneType::CampaignScene, 0));
}

TEST_F(LobbySceneTest, TheRosterButtonOpensTheRosterChangeBox) {
    LobbyScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The template's own binding (other tests' boxes may still cover the lobby in a whole run).
    Engine::GameObject* button = Engine::UIAutomation::Find("LobbySceneUI(Clone)/btn_RosterChange");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<Engine::Button>(), nullptr);
    button->GetComponent<Engine::Button>()->onClick.Invoke();
    auto* box = MainUI::GetUI<RosterChangeBoxUI>(UI::RosterChangeBoxUI);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isActive());
}

TEST_F(LobbySceneTest, MessagesGoOnToTheFallbackAndTheTearDownHandsTheRoadBack) {
    LobbyScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Deliver(Net::PROTOCOL_TYPE::A_USER_NAME);
    // `passedOn` is not cleared between the two deliveries. It holds one entry here and must hold
    // exactly two at the end; a lobby still forwarding beside the fallback would make it three.
    EXPECT_EQ(passedOn, std::vector<Net::PROTOCOL_TYPE>{Net::PROTOCOL_TYPE::A_USER_NAME});
    // Leaving the lobby hands the road back to the fallback, which then receives directly.
    AppScene::Load(SceneType::LoginScene, true);
    Engine::Application::RunFrames(1);
    Deliver(Net::PROTOCOL_TYPE::A_USER_NAME);
    EXPECT_EQ(passedOn.size(), 2u);
}

}  // namespace

}  // namespace LobbySceneTestLocal
