/*
 * Drives the log component and two scenes through the in-process engine and checks the plugin
 * calls and drawn controls that result. A test sets the SDK's answers first, then lets application
 * events, button presses or listener callbacks act, and reads the recorded calls afterwards.
 * Scenes start and draw only when a frame runs, so most checks follow a RunFrame. The call record
 * grows until it is cleared, which is why the tests clear it between steps.
 */
#include "boot/sdk/FieldLogoScene.h"
#include "boot/sdk/LogSDK.h"
#include "boot/sdk/SampleScene.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "tests/boot/sdk/SdkFixture.h"

namespace SdkTest {

namespace SdkScenesTestLocal {

namespace {

using Engine::GUI;
using Vesk::Platform::Log::LogSDK;

std::vector<JavaCall> LogPluginCalls() { return InProcessSdk::CallsOf(LogSDK::PluginClass); }

class LogPlugin : public SdkFixture {
protected:
    void TearDown() override {
        // The registered component is held in a static, so it is let go before the base class
        // resets the engine its object lives in.
        LogSDK::log = nullptr;
        SdkFixture::TearDown();
    }
};

TEST_F(LogPlugin, OneComponentIsRegisteredAndOnlyItReacts) {
    // A null object is accepted and registers nothing.
    LogSDK::AddLogSDKComponent(nullptr);
    EXPECT_FALSE(LogSDK::log);
    Engine::GameObject* first = Engine::GameObject::Create("Log");
    Engine::GameObject* second = Engine::GameObject::Create("Other");
    LogSDK::AddLogSDKComponent(first);
    // The second registration is ignored altogether: the first component stays registered and the
    // second object does not even get a component.
    LogSDK::AddLogSDKComponent(second);
    EXPECT_EQ(LogSDK::log.get(), first->GetComponent<LogSDK>());
    EXPECT_EQ(second->GetComponent<LogSDK>(), nullptr);
    // A component put on by hand is not the registered one and stays silent.
    second->AddComponent<LogSDK>()->OnApplicationPause(true);
    // Checks the calls to every plugin class, so a pause log sent to the SDK plugin would fail
    // here too.
    EXPECT_TRUE(InProcessSdk::Calls().empty());
}

TEST_F(LogPlugin, FocusAndPauseSendTheirLogs) {
    LogSDK::AddLogSDKComponent(Engine::GameObject::Create("Log"));
    const JavaCall active{JavaCallForm::Static, std::string(LogSDK::PluginClass), "javaLogForActive", {std::string("zorb3")}};
    const JavaCall playtime{JavaCallForm::Static, std::string(LogSDK::PluginClass), "javaLogForPlaytime",
                            {std::string("zorb3")}};

    // Losing focus only writes a log line. Regaining it also sends the active log and asks the SDK
    // plugin for a permission check, so the two events together leave one call on each plugin
    // besides the log.
    Engine::Application::Focus(false);
    Engine::Application::Focus(true);
    EXPECT_EQ(LogPluginCalls(), (std::vector<JavaCall>{active}));
    EXPECT_EQ(PluginCalls(), (std::vector<JavaCall>{{JavaCallForm::Static, std::string(KsSDK::PluginClass),
                                                     "javaCheckAppPermission", {std::string("zorb3")}}}));
    EXPECT_EQ(PushLogs(), (Lines{"[LogSDK] OnApplicationFocus : False", "[LogSDK] OnApplicationFocus : True"}));

    InProcessSdk::ClearCalls();
    // Pause mirrors focus: entering it sends the playtime log, and leaving it, further down, sends
    // nothing but the log line.
    Engine::Application::Pause(true);
    EXPECT_EQ(LogPluginCalls(), (std::vector<JavaCall>{playtime}));
    EXPECT_EQ(PushLogs(), (Lines{"[LogSDK] OnApplicationPause : True"}));
    InProcessSdk::ClearCalls();
    Engine::Application::Pause(false);
    EXPECT_TRUE(LogPluginCalls().empty());
    EXPECT_EQ(PushLogs(), (Lines{"[LogSDK] OnApplicationPause : False"}));
}

TEST_F(LogPlugin, ServiceModeAndLoginLogsTakeTheirArgumentsInOrder) {
    // The service mode call takes the activity first and the number second; the login call takes
    // only its text.
    LogSDK::InitSDK(1);
    LogSDK::LogForLogin("b1");
    EXPECT_EQ(LogPluginCalls(),
              (std::vector<JavaCall>{
                  {JavaCallForm::Static, std::string(LogSDK::PluginClass), "javaSetLogServiceMode", {Activity(), 1}},
                  {JavaCallForm::Static, std::string(LogSDK::PluginClass), "javaLogForLogin", {std::string("b1")}}}));
}

class SampleScreen : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // A fixed size makes the layout checkable in whole numbers: a control placed at 0.35 of
        // the height, for example, starts at 490.
        Engine::Screen::SetResolution(1000, 1400, true);
    }

    Vesk::Platform::SampleScene* Open(const std::string& mode) {
        // The answer has to be in place before the frame below, because the scene asks for the
        // mode in its first pass and not again.
        InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetServiceMode", mode);
        auto* scene = Engine::GameObject::Create("Sample")->AddComponent<Vesk::Platform::SampleScene>();
        Engine::Application::RunFrame();
        return scene;
    }

    static const Engine::GUIControl* Control(const std::string& text) {
        // Searches the last drawn pass in drawing order and returns the first match, or null if
        // there is none. The result describes that pass only, so look the control up again after
        // another frame.
        for (const Engine::GUIControl& c : GUI::lastPass()) {
            if (c.text == text) return &c;
        }
        return nullptr;
    }

    static std::vector<int> ModesSent() {
        std::vector<int> out;
        for (const JavaCall& c : PluginCalls()) {
            // at and std::get throw on a missing or non-integer argument, so a malformed mode call
            // fails the test instead of being passed over.
            if (c.method == "javaSetServiceMode") out.push_back(std::get<int>(c.args.at(0)));
        }
        return out;
    }
};

TEST_F(SampleScreen, FirstPassMarksTheSdksModeAndSendsItBack) {
    struct Case {
        const char* mode;
        const char* marked;
        int number;
    };
    // The SDK's text is matched without regard to case, so "BETA" marks Beta and sends 0. Empty or
    // unknown text such as "gamma" falls back to Alpha and sends -1.
    for (const Case& c : {Case{"Real", "Real", 1}, Case{"BETA", "Beta", 0}, Case{"alpha", "Alpha", -1},
                          Case{"", "Alpha", -1}, Case{"gamma", "Alpha", -1}}) {
        SCOPED_TRACE(c.mode);
        // Removes the scene of the previous case, which would otherwise go on drawing its own
        // buttons.
        Engine::Application::Reset();
        Open(c.mode);  // its first frame starts it and draws the first pass
        ASSERT_FALSE(ModesSent().empty());
        EXPECT_EQ(ModesSent().back(), c.number);
        InProcessSdk::ClearCalls();
        Engine::Application::RunFrame();
        EXPECT_TRUE(ModesSent().empty()) << "only the first pass reads the mode";
        for (const char* caption : {"Alpha", "Beta", "Real"}) {
            const Engine::GUIControl* button = Control(caption);
            ASSERT_NE(button, nullptr);
            // The style name carries the mark: the current mode is drawn as "box", the other two
            // as "button".
            EXPECT_EQ(button->style.name, std::string(caption) == c.marked ? "box" : "button") << caption;
            EXPECT_EQ(button->style.fontSize, 50);
        }
    }
}

TEST_F(SampleScreen, StartInitialisesTheSdkAndSubscribes) {
    Engine::LogCapture log;
    Open("real");
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "SampleScene [Start]"));
    // The scene subscribed in Start, before this object existed. The callbacks still arrive, so
    // the subscriptions do not depend on when the listener component is added.
    Engine::GameObject::Create("KsListener")->AddComponent<KsListener>();
    // The login callback carries no user data; the handler fetches this record, and the alert
    // shows its provider, id and platformUID as type, IDP ID and UserKey.
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetUser",
                            std::string(R"({"provider":"google","id":"u1","platformUID":"k9"})"));
    InProcessSdk::ClearCalls();
    InProcessSdk::Callback("KsListener", "didFinishedLogin");
    InProcessSdk::Callback("KsListener", "didFailedLogin", "-3");
    InProcessSdk::Callback("KsListener", "didReceivePushUrl", "http://p");
    Lines shown;
    for (const JavaCall& c : PluginCalls()) {
        if (c.method == "javaShowAlert" || c.method == "javaShowToastMessage") {
            shown.push_back(c.method + ": " + Engine::JavaValueText(c.args.at(0)));
        }
    }
    EXPECT_EQ(shown, (Lines{"javaShowAlert: 로그인 성공 - type : google IDP ID : u1 UserKey : k9",
                            "javaShowAlert: 로그인 실패 - code : -3", "javaShowToastMessage: didReceivePushUrl : http://p"}));
}

TEST_F(SampleScreen, ButtonsTheLoopDrawsCallTheirSdkOperations) {
    Vesk::Platform::SampleScene* scene = Open("alpha");
    // Without textures the pass must still end with the image button, which the checks below find
    // as its last control.
    scene->textureSettings = nullptr;
    Engine::Application::RunFrame();
    const Engine::GUIControl* login = Control("Login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->rect, Engine::Rect(0.0f, 0.35f * 1400.0f, 1000.0f, 107.0f));
    EXPECT_EQ(Control("Clear Cache")->rect, Engine::Rect(20.0f, 1230.0f, 300.0f, 70.0f));
    EXPECT_EQ(Control("Clear Cache")->style.alignment, Engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(Control("Logout")->style.alignment, Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(GUI::lastPass().back().kind, Engine::GUIControlKind::ImageButton);
    // The button is 128 square and sits 10 in from the right and bottom edges: 1000 - 128 - 10 =
    // 862 and 1400 - 128 - 10 = 1262.
    EXPECT_EQ(GUI::lastPass().back().rect, Engine::Rect(862.0f, 1262.0f, 128.0f, 128.0f));
    EXPECT_EQ(Control("")->rect, Engine::Rect(0.0f, 0.31f * 1400.0f, 1000.0f, 100.0f)) << "the version line";

    struct Case {
        const char* caption;
        const char* method;  // empty: none
    };
    const Case cases[] = {{"Login", "javaShowLoginPopup"},    {"Logout", "javaLogout"},
                          {"Local Push", ""},                  {"Promotion", "javaShowBannerTestPopup"},
                          {"Support", "javaShowSupportView"},  {"Agreement", "javaShowAgreementView"},
                          {"Clear Cache", "javaClearAllCaches"}, {"LogViewer", "javaShowLogViewer"}};
    // A press takes effect in the frame that follows it. Each button must log its caption and make
    // exactly the one call listed, or none where the method is empty, as for Local Push.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        InProcessSdk::ClearCalls();
        Engine::LogCapture log;
        GUI::PressButton(c.caption);
        Engine::Application::RunFrame();
        EXPECT_TRUE(log.Contains(Engine::LogType::Info, c.caption));
        Lines methods;
        for (const JavaCall& call : PluginCalls()) methods.push_back(call.method);
        EXPECT_EQ(methods, *c.method ? Lines{c.method} : Lines{});
    }

    InProcessSdk::ClearCalls();
    // The image button is pressed by position instead of by caption; (900, 1300) lies inside its
    // rectangle, which spans 862 to 990 across and 1262 to 1390 down.
    GUI::PressAt({900.0f, 1300.0f});
    Engine::Application::RunFrame();
    EXPECT_EQ(PluginCalls().back().method, "javaShowAccountInfo");

    InProcessSdk::ClearCalls();
    GUI::PressButton("Beta");
    Engine::Application::RunFrame();
    // The press sends the new mode once, within its own frame. The moved mark is read after one
    // more frame, in a pass drawn wholly with the new mode.
    EXPECT_EQ(ModesSent(), (std::vector<int>{0}));
    Engine::Application::RunFrame();
    EXPECT_EQ(Control("Beta")->style.name, "box");
    EXPECT_EQ(Control("Alpha")->style.name, "button");
}

TEST_F(SampleScreen, PermissionAnswersGoToTheSdkLog) {
    Engine::GameObject* go = Engine::GameObject::Create("Sample");
    go->AddComponent<Vesk::Platform::SampleScene>();
    // The answers arrive as messages addressed by method name. No frame has run, so these handlers
    // must work before the scene has started.
    go->SendMessage("OnAllow");
    go->SendMessage("OnDeny");
    go->SendMessage("OnDenyAndNeverAskAgain");
    EXPECT_EQ(PushLogs(), (Lines{"WRITE_EXTERNAL_STORAGE is permitted NOW!!", "WRITE_EXTERNAL_STORAGE is NOT permitted...",
                                 "WRITE_EXTERNAL_STORAGE is NOT permitted and checked never ask again option"}));
}

using FieldLogo = SdkFixture;

TEST_F(FieldLogo, StartAsksForTheLogoPopup) {
    Engine::GameObject::Create("Logo")->AddComponent<Vesk::Platform::FieldLogoScene>();
    // The popup is requested from Start, so nothing is sent until this first frame; the call then
    // carries the activity alone.
    Engine::Application::RunFrame();
    EXPECT_EQ(PluginCalls(), (std::vector<JavaCall>{{JavaCallForm::Static, std::string(KsSDK::PluginClass),
                                                     "javaShowLogoPopup", {Activity()}}}));
    EXPECT_EQ(PushLogs(), (Lines{"[KsSDK] ShowLogoPopup : False"}));
}

}  // namespace

}  // namespace SdkScenesTestLocal

}  // namespace SdkTest
