/*
 * Checks the KsSDK bridge from its C++ calls down to the recorded plugin calls: which Java method
 * runs, in which call form and with which arguments, and what reaches the SDK's log and the
 * console. One table covers the operations; smaller tests cover start-up, the listener object, the
 * console lines, returned numbers, the message callback and the settings. Many operations first
 * see to it that the scene holds a KsListener object, so the outcome of a call depends on the
 * calls before it. Scene objects, static slots, settings and recorded calls are shared state,
 * which the loops set anew in each round.
 */
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "tests/boot/sdk/SdkFixture.h"

#include <fstream>
#include <functional>

namespace SdkTest {

namespace KsSDKTestLocal {

namespace {

using KsBridge = SdkFixture;

// Goes to the SDK's log, and to the console as well, when an operation finds no listener in the
// scene and makes one.
constexpr const char* Created = "[KsSDK] addListener : KsListener is created.";

// One row of the table: a call, the plugin call it must cause and its side effects. The two texts
// marked as possibly empty must not be null, since the loop reads their first character.
struct Operation {
    const char* name;
    std::function<void()> call;
    JavaCallForm form;
    const char* method;  // empty: the plugin is not called
    // Compared in order and number, so an argument that the operation drops, adds or swaps fails
    // the row.
    std::vector<JavaValue> args;
    // True if the operation makes the KsListener object when the scene has none.
    bool listener;
    const char* sdkLog;  // empty: none
};

TEST_F(KsBridge, EachOperationCallsItsPluginMethodWithItsArguments) {
    const JavaCallForm S = JavaCallForm::Static;
    // Some rows are not what the operation's name suggests. SendLocalPushNotificationEx calls the
    // same Java method as the plain form, with the sound name as a third argument. ShowLogoPopup
    // passes only the activity, and its flag appears in the log line alone. SetScreenOrientation
    // makes the listener and logs, but calls no plugin method.
    const std::vector<Operation> operations{
        {"getServiceMode", [] { KsSDK::getServiceMode(); }, JavaCallForm::StaticString, "javaGetServiceMode", {}, false, ""},
        {"setServiceMode", [] { KsSDK::setServiceMode(1); }, S, "javaSetServiceMode", {1}, false, ""},
        {"getUser", [] { KsSDK::getUser(); }, JavaCallForm::StaticString, "javaGetUser", {}, false,
         "[getUser] received getUser - json : "},
        {"Login", [] { KsSDK::Login(1001); }, JavaCallForm::StaticInt, "javaLogin", {1001}, true, ""},
        {"LoginForLink", [] { KsSDK::LoginForLink(0, true); }, JavaCallForm::StaticInt, "javaLoginForLink", {0, true},
         true, "[KsSDK] LoginForLink : 0 checkLinked : True"},
        {"ShowLoginPopup", [] { KsSDK::ShowLoginPopup(); }, S, "javaShowLoginPopup", {}, false, ""},
        {"RestoreLogin", [] { KsSDK::RestoreLogin(); }, S, "javaRestoreLogin", {}, true, ""},
        {"ShowLogoPopup true", [] { KsSDK::ShowLogoPopup(true); }, S, "javaShowLogoPopup", {Activity()}, false,
         "[KsSDK] ShowLogoPopup : True"},
        {"ShowLogoPopup false", [] { KsSDK::ShowLogoPopup(false); }, S, "javaShowLogoPopup", {Activity()}, false,
         "[KsSDK] ShowLogoPopup : False"},
        {"Logout", [] { KsSDK::Logout(); }, S, "javaLogout", {}, true, ""},
        {"SendLocalPushNotification", [] { KsSDK::SendLocalPushNotification(60, "hi"); }, S,
         "javaSendLocalPushNotification", {60, std::string("hi")}, true,
         "[KsSDK] SendLocalPushNotification - interval : 60 message : hi"},
        {"SendLocalPushNotificationEx", [] { KsSDK::SendLocalPushNotificationEx(5, "m", "bell"); }, S,
         "javaSendLocalPushNotification", {5, std::string("m"), std::string("bell")}, true,
         "[KsSDK] SendLocalPushNotificationEx - interval : 5 message : m soundName : bell"},
        {"SetScreenOrientation", [] { KsSDK::SetScreenOrientation(3); }, S, "", {}, true,
         "[KsSDK] SetScreenOrientation - orientation : 3"},
        {"ShowLogViewer", [] { KsSDK::ShowLogViewer(); }, S, "javaShowLogViewer", {}, true, "[KsSDK] ShowLogViewer"},
        {"showAccountInfoPopup", [] { KsSDK::showAccountInfoPopup(); }, S, "javaShowAccountInfo", {}, true, ""},
        {"ClearAllCaches", [] { KsSDK::ClearAllCaches(); }, S, "javaClearAllCaches", {}, false, "[KsSDK] ClearAllCaches"},
        {"ShowAlertDialog", [] { KsSDK::ShowAlertDialog("a"); }, S, "javaShowAlert", {std::string("a")}, false, ""},
        {"ShowToastMessage", [] { KsSDK::ShowToastMessage("t"); }, S, "javaShowToastMessage", {std::string("t")}, false,
         ""},
        {"ShowAlertLinkConfirm", [] { KsSDK::ShowAlertLinkConfirm(); }, S, "javaShowAlertLinkConfirm", {}, false,
         "[KsSDK] ShowAlertLinkConfirm"},
        {"GetAccountLinkStatus", [] { KsSDK::GetAccountLinkStatus(); }, S, "javaGetAccountLinkStatus", {}, true, ""},
        {"ShowAlertAccountInfo", [] { KsSDK::ShowAlertAccountInfo("i"); }, S, "javaShowAlertAccountInfo",
         {std::string("i")}, false, "[KsSDK] ShowAlertAccountInfo : i"},
        {"ShowBanner", [] { KsSDK::ShowBanner("end"); }, S, "javaShowBanner", {std::string("end")}, true, ""},
        {"ShowBannerTestPopup", [] { KsSDK::ShowBannerTestPopup(); }, S, "javaShowBannerTestPopup", {}, false,
         "[KsSDK] ShowBannerTestPopup"},
        {"ShowSupportView", [] { KsSDK::ShowSupportView(); }, S, "javaShowSupportView", {}, true,
         "[KsSDK] ShowSupportView"},
        {"ShowAgreementView", [] { KsSDK::ShowAgreementView(""); }, S, "javaShowAgreementView", {std::string()}, true,
         "[KsSDK] ShowAgreementView"},
        {"AgreePushNotification", [] { KsSDK::AgreePushNotification(true); }, S, "javaAgreePushNotification", {true},
         true, "[KsSDK] AgreePushNotification : True"},
        {"AgreeNightPushNotification", [] { KsSDK::AgreeNightPushNotification(false); }, S,
         "javaAgreeNightPushNotification", {false}, true, "[KsSDK] AgreeNightPushNotification : False"},
        {"ForceCrash", [] { KsSDK::ForceCrash(); }, S, "javaForceCrash", {}, false, ""},
        {"CheckAppPermission", [] { KsSDK::CheckAppPermission("zorb3"); }, S, "javaCheckAppPermission",
         {std::string("zorb3")}, false, ""},
        {"ShowWebView", [] { KsSDK::ShowWebView("http://a", true); }, S, "javaShowWebview",
         {std::string("http://a"), true}, true, ""},
        {"ShowPermissionAlert", [] { KsSDK::ShowPermissionAlert(); }, S, "javaShowPermissionAlert", {}, true, ""},
        {"ShowCouponPopup", [] { KsSDK::ShowCouponPopup(); }, S, "javaShowCouponPopup", {}, true, ""},
        {"javaInitPush", [] { KsSDK::javaInitPush("app", "key", Activity()); }, S, "javaInitPush",
         {std::string("app"), std::string("key"), Activity()}, false, ""},
        {"PushLog empty", [] { KsSDK::PushLog(""); }, S, "", {}, false, ""},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        // Removes the listener that an earlier row left in the scene. Otherwise the next row with
        // a listener would log that one is loaded already instead of Created, and a row without
        // one would still find the object.
        Engine::Application::Reset();
        InProcessSdk::ClearCalls();
        op.call();
        std::vector<JavaCall> expected;
        // An empty method name leaves the expected list empty. PluginCalls leaves out the
        // javaPushLog calls, which are compared through PushLogs below.
        if (*op.method) expected.push_back({op.form, std::string(KsSDK::PluginClass), op.method, op.args});
        EXPECT_EQ(PluginCalls(), expected);
        Lines logs;
        // The listener is made before the operation logs its own line, so the order matters:
        // Logout gives Created alone, ShowSupportView gives Created and then its line.
        if (op.listener) logs.push_back(Created);
        if (*op.sdkLog) logs.push_back(op.sdkLog);
        // An empty sdkLog stands for no line, so the table cannot say that PushLog passes on an
        // empty text; this adds that one empty entry.
        if (std::string(op.name) == "PushLog empty") logs.push_back("");
        EXPECT_EQ(PushLogs(), logs);
        EXPECT_EQ(Engine::GameObject::Find("KsListener") != nullptr, op.listener);
    }
}

TEST_F(KsBridge, InitSdkEmptiesTheSlotsAndSendsTheModeNumber) {
    struct Case {
        const char* mode;
        int number;
    };
    // The mode name is matched without regard to case: real gives 1, beta gives 0, and the other
    // texts give -1.
    const Case cases[] = {{"REAL", 1}, {"real", 1}, {"Beta", 0}, {"BETA", 0}, {"alpha", -1}, {"other", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        KsSDKSettings settings;
        settings.gameKey = "key";
        settings.serviceMode = c.mode;
        settings.isGooglePlayBuild = false;
        KsSDKSettings::Use(settings);
        // Set opposite to the settings value, so the check below passes only if InitSDK copies the
        // setting into this static flag.
        KsSDK::isGooglePlayBuild = true;
        // Gives InitSDK something to empty. Functions added before InitSDK are lost, so a caller
        // has to subscribe after it.
        KsListener::onFinishedLogin.Add([] {});
        InProcessSdk::ClearCalls();
        KsSDK::InitSDK();
        EXPECT_FALSE(KsListener::onFinishedLogin);
        EXPECT_FALSE(KsSDK::isGooglePlayBuild);
        // The arguments are the game key, the mode number, the Google Play flag and the activity,
        // in this order.
        EXPECT_EQ(PluginCalls(), (std::vector<JavaCall>{{JavaCallForm::Static, std::string(KsSDK::PluginClass),
                                                         "javaInitSDK", {std::string("key"), c.number, false, Activity()}}}));
        // The activity comes from the engine's player class; no listener object is made.
        EXPECT_EQ(InProcessSdk::CallsOf(KsSDK::mainActivity).size(), 1u);
        EXPECT_EQ(Engine::GameObject::Find("KsListener"), nullptr);
    }
}

TEST_F(KsBridge, OneListenerObjectPerScene) {
    // Logout makes the object; RestoreLogin then finds it and logs the name it found instead of
    // making one.
    KsSDK::Logout();
    KsSDK::RestoreLogin();
    EXPECT_EQ(PushLogs(), (Lines{Created, "[KsSDK] addListener : KsListener is alreay loaded."}));
    ASSERT_NE(Engine::GameObject::Find("KsListener"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("KsListener")->GetComponent<KsListener>(), nullptr);

    // A copy made from a template counts too; a new scene needs a new object.
    Engine::Application::Reset();
    // Only an object with the clone suffix exists now. Logout accepts it and logs its full name,
    // and the last check shows that no plain KsListener was added beside it.
    Engine::GameObject::Create("KsListener(Clone)");
    InProcessSdk::ClearCalls();
    KsSDK::Logout();
    EXPECT_EQ(PushLogs(), (Lines{"[KsSDK] addListener : KsListener(Clone) is alreay loaded."}));
    EXPECT_EQ(Engine::GameObject::Find("KsListener"), nullptr);
}

TEST_F(KsBridge, CallFormsWriteTheirConsoleLines) {
    Engine::LogCapture log;
    KsSDK::PushLog("x");
    KsSDK::getServiceMode();
    KsSDK::ForceCrash();
    KsSDK::Login(1000);
    // A named object because the call takes its address; it has to live until the call returns.
    const Engine::JavaArgs args{1};
    KsSDK::javaCallStaticRetBool("c.D", "flag", &args);
    KsSDK::javaCall("c.D", "inst");
    // getServiceMode adds no console line, so ForceCrash follows PushLog directly. Login adds
    // three: the listener text, the javaPushLog call that carries it to the SDK's log, and
    // javaLogin. A call with arguments prints the fixed text System.Object[] and not their values;
    // a call without them prints nothing after the last colon.
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (Lines{"[javaCallStatic] : com.kssdk.JavaPlugin method : javaPushLog args : System.Object[]",
                     "[javaCallStatic] : com.kssdk.JavaPlugin method : javaForceCrash args : ",
                     "[KsSDK] addListener : KsListener is created.",
                     "[javaCallStatic] : com.kssdk.JavaPlugin method : javaPushLog args : System.Object[]",
                     "[javaCallStaticRetInt] : com.kssdk.JavaPlugin method : javaLogin args : System.Object[]",
                     "[javaCallStaticRetBool] : c.D method : flag args : System.Object[]",
                     "[javaCall] : c.D method : inst args : "}));
}

TEST_F(KsBridge, LoginAnswersThePluginsNumberUnchanged) {
    // A negative answer is used on purpose for the check: it must come back as it is, not turned
    // into a default or an error.
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaLogin", -77);
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaLoginForLink", 12);
    EXPECT_EQ(KsSDK::Login(0), -77);
    EXPECT_EQ(KsSDK::LoginForLink(0, false), 12);
}

TEST_F(KsBridge, MessageByNativeWritesTheMessage) {
    Engine::LogCapture log;
    // The callback finds its receiver by name, so the name only has to match the one in the next
    // line; the KsSDK component on the object handles the message.
    Engine::GameObject::Create("Native")->AddComponent<KsSDK>();
    InProcessSdk::Callback("Native", "messageByNative", "hello");
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[messageByNative] message : hello"));
}

TEST_F(KsBridge, SettingsComeFromTheBuiltInAssetOrTheDefaults) {
    TempFolder resources;
    // The folder is still empty, so there is no settings asset and the getters return the
    // defaults.
    Engine::Resources::SetRoot(resources.path());
    // Loaded settings are kept between calls, so a changed asset is read only after an Unload.
    KsSDKSettings::Unload();
    EXPECT_EQ(KsSDKSettings::GameKey(), "");
    EXPECT_TRUE(KsSDKSettings::IsGooglePlayBuild());
    EXPECT_TRUE(KsSDKSettings::LandscapeMode());

    // The temporary stream closes at the end of this statement, so the file is complete before
    // Refresh runs.
    std::ofstream(resources.path() / "KsSDK_Settings.json")
        << R"({"type":"KsSDKSettings","gameKey":"gk","serviceMode":"Real","isGooglePlayBuild":false,"facebookID":"42"})";
    Engine::Resources::Refresh();
    KsSDKSettings::Unload();
    EXPECT_EQ(KsSDKSettings::GameKey(), "gk");
    EXPECT_EQ(KsSDKSettings::ServiceMode(), "Real");
    EXPECT_FALSE(KsSDKSettings::IsGooglePlayBuild());
    EXPECT_EQ(KsSDKSettings::FacebookID(), "42");
    // The file has no googleGameID, so this value stays at its default; an asset may name only
    // some of the settings.
    EXPECT_EQ(KsSDKSettings::GoogleGameID(), "");
    KsSDK::InitSDK();
    // The values from the file arrive in the plugin call, with the mode "Real" turned into 1.
    EXPECT_EQ(PluginCalls().back().args, (std::vector<JavaValue>{std::string("gk"), 1, false, Activity()}));

    // Another kind of asset under the name serves the defaults.
    std::ofstream(resources.path() / "KsSDK_Settings.json") << R"({"gameKey":"x"})";
    // The new file has no type member, so it is not taken as settings: its key "x" is ignored and
    // a warning names the asset.
    Engine::Resources::SetRoot(resources.path());
    KsSDKSettings::Unload();
    Engine::LogCapture log;
    EXPECT_EQ(KsSDKSettings::GameKey(), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "KsSDK_Settings"));
    // The root is static state that outlives the test, so it is emptied here; later tests would
    // otherwise look in this test's folder.
    Engine::Resources::SetRoot({});
}

}  // namespace

}  // namespace KsSDKTestLocal

}  // namespace SdkTest
