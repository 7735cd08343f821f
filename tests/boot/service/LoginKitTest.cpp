/*
 * Follows login, logout and account linking from the request to the SDK's answer, and checks which
 * routine runs and which plugin calls are made. A request stores its routines in static slots of
 * LoginKit and calls the plugin; the outcome comes later as a named callback on the listener
 * object, which the tests send by hand through Sdk. The routines append to a shared list, so its
 * contents show both which of them ran and in what order.
 */
#include "boot/service/PlatformInfoList.h"
#include "boot/service/ServiceKit.h"
#include "engine/object/GameObject.h"
#include "tests/boot/sdk/SdkFixture.h"

namespace SdkTest {

namespace LoginKitTestLocal {

namespace {

using service::LoginKit;
using service::LoginType;

// The kit made by Init, the SDK initialised, and the listener object in the scene.
class LoginKitFlow : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        ServiceKit::Init();
        // Attaches the kit's handlers to the listener; it needs the kit made by the Init above,
        // and without it the callbacks sent by the tests would go nowhere.
        ServiceKit::getLogin().Init();
        Engine::GameObject::Create("KsListener")->AddComponent<KsListener>();
        // Drops the calls made while setting up, so that a test sees only its own.
        InProcessSdk::ClearCalls();
    }
    void TearDown() override {
        // The slots are static and hold lambdas that capture this fixture. Left in place, they
        // would point to a destroyed object once the test is over.
        LoginKit::onAgreeTerms = nullptr;
        LoginKit::onFinishedLogin = nullptr;
        LoginKit::onFailedLogin = nullptr;
        LoginKit::onFinishedLoginForLink = nullptr;
        LoginKit::onFinishedLogout = nullptr;
        LoginKit::onFailedLogout = nullptr;
        LoginKit::onFinishedGetAccount = nullptr;
        LoginKit::onLinkedUser = nullptr;
        SdkFixture::TearDown();
    }

    // Stands in for the SDK's side: the object name must match the one created in SetUp, and text
    // is the callback's single argument, empty for those that carry none.
    static void Sdk(const char* callback, const char* text = "") { InProcessSdk::Callback("KsListener", callback, text); }

    std::function<void()> Note(std::string what) {
        // Captures the fixture to reach seen, so the returned routine must not be run after the
        // fixture is gone.
        return [this, what] { seen.push_back(what); };
    }
    std::function<void(const std::string&)> NoteCode(std::string what) {
        return [this, what](const std::string& code) { seen.push_back(what + "(" + code + ")"); };
    }

    Lines seen;
};

TEST_F(LoginKitFlow, FailedLoginCodesAreNamedAndPassedOn) {
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaLogin", 3);
    // Login returns the SDK's own answer, 3 here, while the GooglePlay type reaches the plugin as
    // 1001.
    EXPECT_EQ(ServiceKit::getLogin().Login(LoginType::GooglePlay, Note("ok"), NoteCode("failed")), 3);
    EXPECT_EQ(PluginCalls().back().args, (std::vector<JavaValue>{1001}));
    struct Case {
        const char* code;
        const char* line;
    };
    const Case cases[] = {{"-6", "[Failed] Facebook Login"},
                          {"-5", "[Failed] Google Login"},
                          {"-4", "[Failed] Apple Login"},
                          {"201", "[Failed] Login (201)"}};
    // Three codes have a line naming the provider; another one, such as 201, is printed as a
    // number instead. The routine receives the code unchanged in every case, and one Login serves
    // all the callbacks, since its routines stay in their slots.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        seen.clear();
        Engine::LogCapture log;
        Sdk("didFailedLogin", c.code);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), (Lines{c.line}));
        EXPECT_EQ(seen, (Lines{std::string("failed(") + c.code + ")"}));
    }
    seen.clear();
    Sdk("didFinishedLogin");
    EXPECT_EQ(seen, (Lines{"ok"}));
}

TEST_F(LoginKitFlow, HandlersCallTheLatestRoutineOfTheirSlot) {
    ServiceKit::getLogin().InitAgreement(Note("terms"));
    ServiceKit::getLogin().Logout(Note("out-1"), Note("out-failed-1"));
    // Replaces both logout routines before any callback has come, so the first pair must never
    // run.
    ServiceKit::getLogin().Logout(Note("out-2"), Note("out-failed-2"));
    ServiceKit::getLogin().GetAccountLinkStatus(Note("status"));
    Engine::LogCapture log;
    Sdk("didAgreedTerms");
    Sdk("didFinishedLogout");
    Sdk("didFailedLogout");
    Sdk("didFinishedGetAccountLinkStatus");
    EXPECT_EQ(seen, (Lines{"terms", "out-2", "out-failed-2", "status"}));
    // The handlers log successes at error level too, so all four lines show up in this one query.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"Agree Terms", "[Finished] Logout", "[Failed] Logout", "[Finished] GetAccount"}));

    // A kit made by a later Init finds the routines where the first left them.
    ServiceKit::Init();
    seen.clear();
    // Init has replaced the kit, yet its handlers are still attached and the routines live in
    // static slots, so the second logout's routine runs again.
    Sdk("didFinishedLogout");
    EXPECT_EQ(seen, (Lines{"out-2"}));
}

TEST_F(LoginKitFlow, WithoutInitTheListenerDoesNotReachTheKit) {
    // Initialising the SDK anew drops the handlers that the kit attached in SetUp. The kit's own
    // Init is not repeated, so the logout callback below finds no one to call.
    KsSDK::InitSDK();
    ServiceKit::getLogin().Logout(Note("out"), Note("out-failed"));
    Sdk("didFinishedLogout");
    EXPECT_TRUE(seen.empty());
}

TEST_F(LoginKitFlow, AnUnlinkedOrMissingUserGoesOnWithTheLink) {
    // A record without a link mark and an empty answer must take the same path: the kit reads the
    // user and then sends the link request itself.
    for (const char* user : {R"({"id":"9"})", ""}) {
        SCOPED_TRACE(user);
        InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetUser", std::string(user));
        ServiceKit::getLogin().LoginForLink(LoginType::Facebook, Note("linked"), Note("ok"), NoteCode("failed"));
        InProcessSdk::ClearCalls();
        Sdk("didFinishedLoginForLink");
        Lines methods;
        for (const JavaCall& c : PluginCalls()) methods.push_back(c.method);
        EXPECT_EQ(methods, (Lines{"javaGetUser", "javaLoginForLink"}));
        // Facebook is passed as 0. The flag is false for this continued link, whereas the first
        // request carries true, as the GooglePlay test below shows.
        EXPECT_EQ(PluginCalls().back().args, (std::vector<JavaValue>{0, false}));
        // The link is still under way at this point, so neither success nor failure may be
        // reported yet.
        EXPECT_TRUE(seen.empty());
    }
    // The outcome of the continued link arrives as a login callback.
    Sdk("didFinishedLogin");
    EXPECT_EQ(seen, (Lines{"ok"}));
}

TEST_F(LoginKitFlow, ALinkedUserRunsTheAlreadyLinkedRoutine) {
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetUser", std::string(R"({"isLinked":"false"})"));
    ServiceKit::getLogin().LoginForLink(LoginType::GooglePlay, Note("linked"), Note("ok"), NoteCode("failed"));
    EXPECT_EQ(PluginCalls().back().args, (std::vector<JavaValue>{1001, true}));
    // Clears the first request, so that the loop below looks only at calls made in answer to the
    // callback.
    InProcessSdk::ClearCalls();
    Sdk("didFinishedLoginForLink");
    EXPECT_EQ(seen, (Lines{"linked"}));
    for (const JavaCall& c : PluginCalls()) EXPECT_NE(c.method, "javaLoginForLink");
}

TEST_F(LoginKitFlow, ALinkCheckAfterItsKitIsGoneSaysSo) {
    ServiceKit::getLogin().LoginForLink(LoginType::Guest, Note("linked"), Note("ok"), NoteCode("failed"));
    // Replaces the kit between the request and its answer. The handler must notice that its kit is
    // gone, log an error and run none of the routines, although they are still in their slots.
    ServiceKit::Init();
    Engine::LogCapture log;
    Sdk("didFinishedLoginForLink");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LoginKit: the login for a link finished"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(LoginKitFlow, PlatformListOrderColoursAndLinkStates) {
    service::PlatformInfoList list;
    list.Init();
    // An assertion rather than an expectation, because the loop below indexes three entries.
    ASSERT_EQ(list.lstInfo.size(), 3u);
    struct Expected {
        LoginType type;
        float red;
        int nameID;
    };
    const Expected expected[] = {{LoginType::GooglePlay, 0.63f, 960018},
                                 {LoginType::Facebook, 0.09f, 960017},
                                 {LoginType::Guest, 0.29f, 960019}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.lstInfo[i].type, expected[i].type);
        EXPECT_FLOAT_EQ(list.lstInfo[i].signatureColor[0], expected[i].red);
        EXPECT_FLOAT_EQ(list.lstInfo[i].signatureColor[3], 1.0f);
        EXPECT_EQ(list.lstInfo[i].nameID, expected[i].nameID);
        EXPECT_FALSE(list.lstInfo[i].isConnect);
    }
    service::PlatformInfo other;
    // A type without an entry of its own gets name 0 instead of an error.
    other.Set(LoginType::None);
    EXPECT_EQ(other.nameID, 0);
    EXPECT_FLOAT_EQ(other.signatureColor[2], 1.0f);
    // Types outside the list give null, so the checks below dereference the result only for listed
    // ones.
    EXPECT_EQ(list.GetInfo(LoginType::Apple), nullptr);

    // An id that is present but empty counts as not connected, so of the two named here only
    // Facebook turns on. Guest has no id in the record and stays off.
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetUser", std::string(R"({"facebookID":"f","googlePlayID":""})"));
    list.Apply(Note("known"));
    // Apply only sends the request; the link states are filled in and the routine runs when the
    // status callback arrives.
    EXPECT_TRUE(seen.empty());
    Sdk("didFinishedGetAccountLinkStatus");
    EXPECT_EQ(seen, (Lines{"known"}));
    EXPECT_FALSE(list.GetInfo(LoginType::GooglePlay)->isConnect);
    EXPECT_TRUE(list.GetInfo(LoginType::Facebook)->isConnect);
    EXPECT_FALSE(list.GetInfo(LoginType::Guest)->isConnect);
}

}  // namespace

}  // namespace LoginKitTestLocal

}  // namespace SdkTest
