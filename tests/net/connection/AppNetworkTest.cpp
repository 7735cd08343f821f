/*
 * Runs the application's reactions to network events against real scenes, message box and overlay.
 * The fixture makes AppNetwork when its base asks for the reactions, so events from the network
 * manager and direct calls in the tests reach the same object. The first tests call the reactions
 * and the overlay's touch directly. The last one goes the whole way with a local server: login,
 * lost connection, overlay, touch, reconnect and return to the lobby.
 */
#include "net/connection/AppNetwork.h"

#include "core/assets/AssetLoader.h"
#include "core/flow/AppBreak.h"
#include "core/flow/AppScene.h"
#include "engine/asset/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connection/NetworkUI.h"
#include "tests/net/LocalServerSession.h"
#include "tests/net/NetworkFixture.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/RefreshUI.h"
#include "ui/framework/UIManager.h"
#include "ui/message/BoxFrameRC.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/toolkit/UILabel.h"

#include <filesystem>
#include <memory>
#include <string>

namespace NetTest {

namespace AppNetworkTestLocal {

namespace {

using Net::PROTOCOL_TYPE;
using Net::SERVER_TYPE;
using ErrorType = NetworkUI::NETWORK_ERROR_TYPE;

// These statics outlive a test. Clearing them before and after each one keeps a later test from
// finding a screen or canvas of an earlier one.
void ResetUI() {
    AssetLoader::Destroy();
    UIManager::SetUiMainMgr(nullptr);
    MainUI::SetCameraCanvas(nullptr);
    MainUI::SetOverlayCanvas(nullptr);
    MainUI::SetUiCamera(nullptr);
    RefreshUI::Destroy();
    NetworkUI::networkUI = nullptr;
    MessageBoxUI::main = nullptr;
}

// The pump with the application's own reactions, the shipped screens and a scene stack.
class AppNetworkTest : public NetworkFixture {
protected:
    void SetUp() override {
        ResetUI();
        NetworkFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        // The message box below is built from a resource, so the root must point at the source
        // tree's data before MakeUI runs. TearDown puts the previous root back.
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
        overlay->AddComponent<Engine::RectTransform>();
        MessageBoxUI::main = UIBase::MakeUI<MessageBoxUI>(overlay, UIResc("Common/BoxUI", "MessageBoxUI"), false);
        ASSERT_TRUE(MessageBoxUI::main);
    }
    void TearDown() override {
        // The base fixture is torn down first, while the local server still exists, and the UI
        // statics are cleared after both.
        NetworkFixture::TearDown();
        server.reset();
        ResetUI();
        Engine::Resources::SetRoot(previousRoot_);
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
    }
    INetworkAction& Reactions() override {
        // Needs the manager to exist already, because AppNetwork is built on a reference to it.
        // The fixture keeps ownership and returns a reference.
        app = std::make_unique<AppNetwork>(*manager);
        return *app;
    }

    // The pointer is null until an overlay has been opened, so both conditions are needed before
    // the active state can be read.
    static bool OverlayShown() { return NetworkUI::networkUI && NetworkUI::networkUI->isActive(); }
    static std::string Text(const Engine::Ref<Vesk::UI::UILabel>& label) { return label ? label->text() : "<none>"; }

    std::unique_ptr<AppNetwork> app;
    std::unique_ptr<DevServer::LocalServer> server;
    std::filesystem::path previousRoot_;
};

TEST_F(AppNetworkTest, EachSceneReactionLeadsWhereItShould) {
    struct Case {
        const char* what;
        SceneType before;
        std::function<void(AppNetwork&)> react;
        SceneType after;
        // Break_None stands for "the break type stays as it was", not for an expected value of
        // none.
        BreakType breakType;
    };
    const Case cases[] = {
        {"OnReStart", SceneType::LobbyScene, [](AppNetwork& a) { a.OnReStart(); }, SceneType::LoginScene,
         BreakType::Break_None},
        {"OnBreakGamePlay outside a match", SceneType::SeasonScene, [](AppNetwork& a) { a.OnBreakGamePlay(); },
         SceneType::SeasonScene, BreakType::Break_None},
        {"OnBreakGamePlay in a match", SceneType::GamePlayScene, [](AppNetwork& a) { a.OnBreakGamePlay(); },
         SceneType::LobbyScene, BreakType::Break_None},
        {"OnConnectFail", SceneType::LoginScene, [](AppNetwork& a) { a.OnConnectFail(SERVER_TYPE::ASERVER); },
         SceneType::BreakScene, BreakType::Break_NetworkConnectError},
        {"OnPacketLock", SceneType::LobbyScene, [](AppNetwork& a) { a.OnPacketLock(); }, SceneType::BreakScene,
         BreakType::Break_NetworkDelay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppScene::Load(c.before, true);
        ASSERT_EQ(AppScene::sceneType(), c.before);
        // The break type carries over from case to case, so rows that expect no change compare
        // with the value from just before the reaction.
        const BreakType breakBefore = AppBreak::bt();
        c.react(*app);
        EXPECT_EQ(AppScene::sceneType(), c.after);
        EXPECT_EQ(AppBreak::bt(), c.breakType == BreakType::Break_None ? breakBefore : c.breakType);
    }
}

TEST_F(AppNetworkTest, TheOverlaysOfALostServerAndOfAFailedHandler) {
    NetworkUI::Quit();  // nothing open yet
    app->OnDisconnect(SERVER_TYPE::GSERVER);
    ASSERT_TRUE(OverlayShown());
    EXPECT_EQ(NetworkUI::networkUI->error_type, ErrorType::E_DISCONNECTED);
    EXPECT_EQ(NetworkUI::networkUI->error_svr, SERVER_TYPE::GSERVER);
    // With no string table loaded, the labels show the text numbers themselves.
    EXPECT_EQ(Text(NetworkUI::networkUI->label_Disconnect), "900959");
    EXPECT_EQ(Text(NetworkUI::networkUI->label_Desc), "999012");
    app->OnReconnected();
    EXPECT_FALSE(OverlayShown());

    app->OnException("boom");
    MessageBoxUI* box = MessageBoxUI::main.get();
    ASSERT_TRUE(box->isActive());
    EXPECT_EQ(box->txtMessage->text(), "boom");
    EXPECT_EQ(box->frameUI->text_Title->text(), "Exception");
    // An exception box only informs: OK is offered and Cancel stays hidden.
    EXPECT_TRUE(box->btnOK.button->gameObject()->activeSelf());
    EXPECT_FALSE(box->btnCancel.button->gameObject()->activeSelf());
}

TEST_F(AppNetworkTest, ATouchReconnectsOnlyALostServerNotAlreadyReconnecting) {
    // The fixture loads no string table: the overlay's texts warn as they fill, the touches never.
    Engine::LogCapture log;
    NetworkUI* overlay = NetworkUI::Open(*manager, SERVER_TYPE::GSERVER, ErrorType::E_CONNECT_FAIL);
    ASSERT_TRUE(overlay);
    // Drops the warnings logged while the overlay filled its texts, so the count at the end covers
    // the touches.
    log.Clear();
    // This overlay reports a failed connect, not a lost server, so the touch must not start a
    // reconnect.
    overlay->OnClickTouch();
    EXPECT_FALSE(manager->IsReconnect(SERVER_TYPE::GSERVER));

    overlay->Apply(SERVER_TYPE::GSERVER, ErrorType::E_DISCONNECTED);
    log.Clear();
    // Puts the server into the reconnecting state by hand. The touch that follows must then start
    // no connection and log no warning.
    manager->Reconnect(SERVER_TYPE::GSERVER, true);
    overlay->OnClickTouch();
    EXPECT_FALSE(manager->IsConnecting());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

TEST_F(AppNetworkTest, TheOverlaysTouchReconnectsToTheLocalServerAndLeavesTheMatch) {
    server = std::make_unique<DevServer::LocalServer>(SessionServerOptions(persistent / "server"));
    manager->UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", static_cast<std::uint16_t>(server->gamePort()));
    manager->CallBackRecv([this](PROTOCOL_TYPE type, Net::PacketRead& reader) { TakeLoginTicket(*manager, type, reader); });
    manager->ConnectToServerEx(RecordConnect(), SERVER_TYPE::GSERVER);
    ASSERT_TRUE(StepUntil([&] { return Called("connect GSERVER True"); }));
    ASSERT_TRUE(SendBody(*manager, SessionLogin(77)));
    // Login is complete once the ticket has arrived. Waiting here makes the disconnect below hit
    // an established session.
    ASSERT_TRUE(StepUntil([&] { return manager->FindTicket(SERVER_TYPE::GSERVER).has_value(); }));
    // Starting in a match lets the scene check at the end prove that the reconnect led back to the
    // lobby.
    AppScene::Load(SceneType::GamePlayScene, true);

    ASSERT_TRUE(SendBody(*manager, Net::Body::R_ACCOUNT_CREATE{.teamGroupTID = 1}));  // the server drops the connection
    ASSERT_TRUE(StepUntil([] { return OverlayShown(); }));
    EXPECT_EQ(NetworkUI::networkUI->error_type, ErrorType::E_DISCONNECTED);

    Engine::LogCapture log;
    Engine::Button* touch = NetworkUI::networkUI->gameObject()->GetComponent<Engine::Button>();
    ASSERT_NE(touch, nullptr);
    // Goes through the button's click event instead of calling the handler, so the wiring between
    // the two is tested as well.
    touch->onClick.Invoke();
    EXPECT_TRUE(manager->IsReconnect(SERVER_TYPE::GSERVER));
    touch->onClick.Invoke();  // while reconnecting: nothing more
    // Two touches but one warning: the second found the server already reconnecting.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{"##Network Reconnect GSERVER Try!"});

    // The overlay closes and the scene changes over several steps, so each is waited for before
    // the connection state is checked.
    ASSERT_TRUE(StepUntil([] { return !OverlayShown(); }));
    ASSERT_TRUE(StepUntil([] { return AppScene::sceneType() == SceneType::LobbyScene; }));
    EXPECT_FALSE(manager->IsReconnect(SERVER_TYPE::GSERVER));
    EXPECT_TRUE(manager->IsConnected(SERVER_TYPE::GSERVER));
}

}  // namespace

}  // namespace AppNetworkTestLocal

}  // namespace NetTest
