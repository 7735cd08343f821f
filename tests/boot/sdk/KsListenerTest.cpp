/*
 * Tests how a native callback, addressed by object and method name, reaches the static slots of
 * KsListener, and how the plugin's JSON text becomes a KsUser. The fixture creates the receiving
 * object and fills the slots with functions that append to one shared list; a test then sends a
 * callback and compares that list, the captured console and the texts pushed to the SDK's log. The
 * user tests need only the plain SdkFixture: they set the plugin's answer first and then call
 * getUser. Recorded calls and notes add up during a test, so the loops that compare whole lists
 * clear them in each round.
 */
#include "boot/sdk/KsUser.h"
#include "engine/object/GameObject.h"
#include "tests/boot/sdk/SdkFixture.h"

namespace SdkTest {

namespace KsListenerTestLocal {

namespace {

class KsListenerCallbacks : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // The object's name must equal the first argument that the tests give to
        // InProcessSdk::Callback.
        Engine::GameObject::Create("KsListener")->AddComponent<KsListener>();
        SubscribeAll();
    }

    // Every slot notes its routine's name and argument.
    void SubscribeAll() {
        // The name is captured by value because the slot keeps the function after SubscribeAll has
        // returned. It also keeps the fixture pointer, so a slot filled here must not be called
        // once the test object is gone.
        const auto plain = [this](KsListener::FinishedLogin& slot, std::string name) {
            slot.Add([this, name] { seen.push_back(name); });
        };
        // Notes the argument exactly as it arrives: the code "+07" gives FailedLogin(+07), which
        // shows that the slot gets the raw text and not the parsed number.
        const auto text = [this](KsListener::FailedLogin& slot, std::string name) {
            slot.Add([this, name](const std::string& t) { seen.push_back(name + "(" + t + ")"); });
        };
        plain(KsListener::onFinishedShowLogo, "FinishedShowLogo");
        plain(KsListener::onFinishedLogin, "FinishedLogin");
        plain(KsListener::onFinishedLoginForLink, "FinishedLoginForLink");
        text(KsListener::onFailedLogin, "FailedLogin");
        plain(KsListener::onFinishedLogout, "FinishedLogout");
        plain(KsListener::onFailedLogout, "FailedLogout");
        plain(KsListener::onNotConnectedNetwork, "NotConnectedNetwork");
        plain(KsListener::onAgreedTerms, "AgreedTerms");
        plain(KsListener::onAgreedTermsAndNightPush, "AgreedTermsAndNightPush");
        text(KsListener::onReceivedResponseCode, "ReceivedResponseCode");
        text(KsListener::onAllowedPermissions, "AllowedPermissions");
        text(KsListener::onReceivePushUrl, "ReceivePushUrl");
        plain(KsListener::onFinishedGetAccountLinkStatus, "FinishedGetAccountLinkStatus");
        plain(KsListener::onTerminateApp, "TerminateApp");
        text(KsListener::onReceivedBannerLink, "ReceivedBannerLink");
        text(KsListener::onFinishedBanner, "FinishedBanner");
        plain(KsListener::onFinishedAgreedPush, "FinishedAgreedPush");
    }

    // Holds one entry for each slot call, in call order, so comparing the whole list also catches
    // a second call or a wrong slot.
    Lines seen;
};

TEST_F(KsListenerCallbacks, EachCallbackLogsAndCallsItsSlot) {
    // didFinishedShowLogo calls its slot only if the scene has an object of this name; without it
    // the first row would end in a warning and an empty list.
    Engine::GameObject::Create("LogoScene");
    struct Case {
        const char* method;
        const char* text;
        const char* line;
        // The expected entry in seen: the slot's name, with the text in parentheses if the slot
        // takes one.
        const char* routine;
        bool pushed;  // the line also goes to the SDK's log
    };
    // Codes are parsed for the log line only: " 201 " is logged as 201 but passed on with both
    // blanks. The text sent with didFinishedLogin shows up in neither the log line nor the note.
    const Case cases[] = {
        {"didFinishedShowLogo", "", "[KsListener] didFinishedShowLogo", "FinishedShowLogo", false},
        {"didFinishedLogin", "ignored", "[KsListener] didFinishedLogin", "FinishedLogin", false},
        {"didFinishedLoginForLink", "", "[KsListener] didFinishedLoginForLink", "FinishedLoginForLink", false},
        {"didFailedLogin", "-4", "[KsListener] didFailedLogin : -4", "FailedLogin(-4)", false},
        {"didFailedLogin", "+07", "[KsListener] didFailedLogin : 7", "FailedLogin(+07)", false},
        {"didFinishedLogout", "", "[KsListener] didFinishedLogout", "FinishedLogout", false},
        {"didFailedLogout", "", "[KsListener] didFailedLogout", "FailedLogout", false},
        {"didNotConnectedNetwork", "", "[KsListener] didNotConnectedNetwork", "NotConnectedNetwork", false},
        {"didAgreedTerms", "", "[KsListener] didAgreedTerms", "AgreedTerms", true},
        {"didAgreedTermsAndNightPush", "", "[KsListener] didAgreedTermsAndNightPush", "AgreedTermsAndNightPush", true},
        {"didReceivedResponseCode", " 201 ", "[KsListener] didReceivedResponseCode : 201", "ReceivedResponseCode( 201 )",
         false},
        {"didReceivedResponseCode", "201", "[KsListener] didReceivedResponseCode : 201", "ReceivedResponseCode(201)",
         false},
        {"didAllowedPermissions", "true", "[KsListener] didAllowedPermissions - isAllowedAll : true",
         "AllowedPermissions(true)", false},
        {"didReceivePushUrl", "http://u", "[KsListener] didReceivePushUrl : http://u", "ReceivePushUrl(http://u)", false},
        {"didFinishedGetAccountLinkStatus", "", "[KsListener] didFinishedGetAccountLinkStatus",
         "FinishedGetAccountLinkStatus", false},
        {"didTerminateApp", "", "[KsListener] didTerminateApp", "TerminateApp", false},
        {"didReceivedBannerLink", "http://b", "[KsListener] didReceivedBannerLink : http://b",
         "ReceivedBannerLink(http://b)", false},
        {"didFinishedBanner", "end", "[KsListener] didFinishedBanner - name : end", "FinishedBanner(end)", false},
        {"didFinishedAgreedPush", "", "[KsListener] didFinishedAgreedPush", "FinishedAgreedPush", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        seen.clear();
        InProcessSdk::ClearCalls();
        Engine::LogCapture log;
        ASSERT_TRUE(InProcessSdk::Callback("KsListener", c.method, c.text));
        const Lines info = log.Messages(Engine::LogType::Info);
        ASSERT_FALSE(info.empty());
        // A pushed line is preceded in the console by the trace of the javaPushLog call that
        // carries it, so the first entry differs from the line; in the other rows the line itself
        // comes first.
        EXPECT_EQ(info.front() == c.line, !c.pushed) << info.front();
        EXPECT_EQ(seen, (Lines{c.routine}));
        EXPECT_EQ(PushLogs(), c.pushed ? Lines{c.line} : Lines{});
    }
}

TEST_F(KsListenerCallbacks, ACodeThatIsNoNumberCallsNobody) {
    // A code must be one decimal number that fits the integer type: 99999999999 is above the
    // 32-bit limit of 2147483647, 12x and 5 5 have characters left after the number, and +-3 has
    // two signs. Such a code stops the callback before its log line and its slot, and no error is
    // logged.
    for (const char* code : {"", "abc", "12x", "99999999999", "5 5", "+", "+-3", "0x10"}) {
        SCOPED_TRACE(code);
        Engine::LogCapture log;
        InProcessSdk::Callback("KsListener", "didFailedLogin", code);
        InProcessSdk::Callback("KsListener", "didReceivedResponseCode", code);
        EXPECT_TRUE(seen.empty());
        EXPECT_FALSE(log.Contains(Engine::LogType::Info, "[KsListener]"));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
}

TEST_F(KsListenerCallbacks, LogoFinishedNeedsALogoSceneObject) {
    Engine::LogCapture log;
    // The fixture makes no LogoScene object, so the callback warns and leaves its slot uncalled.
    InProcessSdk::Callback("KsListener", "didFinishedShowLogo");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "LogoScene object is not found. Put in LogoScene object in your scene."));
}

TEST_F(KsListenerCallbacks, AnEmptySlotOnlyLogsAndInitEmptiesAll) {
    Engine::LogCapture log;
    // SetUp has already filled the slots, so this call is what empties them; the callbacks below
    // still write their log lines.
    KsListener::initListener();
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[KsListener] initListener"));
    InProcessSdk::Callback("KsListener", "didFinishedLogin");
    InProcessSdk::Callback("KsListener", "didFailedLogin", "-1");
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[KsListener] didFailedLogin : -1"));
}

using KsUserRecord = SdkFixture;

// getUser fetches its text through javaGetUser, so the answer has to be in place before the call.
// The result is empty if the text is not a JSON object.
std::optional<Vesk::Platform::KsUser> UserFrom(const std::string& json) {
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetUser", json);
    return KsSDK::getUser();
}

// Values of other JSON types are turned into strings: the number 7 gives the uid "7" and a null
// appleID gives an empty string. The absent isAgreedNightPush reads as false.
TEST_F(KsUserRecord, ReadsMembersAsTheSdkWritesThem) {
    const std::string json =
        R"({"id":7,"isLinked":"false","isAgreedPush":"true","email":"","provider":"google",)"
        R"("accessTokenPlatform":"secret-token","googlePlayID":"g1","appleID":null,"blockStartDate":"2026-01-01"})";
    Engine::LogCapture log;
    const auto user = UserFrom(json);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->uid, "7");
    EXPECT_TRUE(user->isLinked);
    EXPECT_TRUE(user->isAgreedPush);
    EXPECT_FALSE(user->isAgreedNightPush);
    EXPECT_EQ(user->email, "");
    EXPECT_EQ(user->provider, "google");
    EXPECT_EQ(user->accessToken, "secret-token");
    EXPECT_EQ(user->googlePlayID, "g1");
    EXPECT_EQ(user->appleID, "");
    EXPECT_EQ(user->blockStartDate, "2026-01-01");
    // The received text comes back unchanged, with its number and its null, although the members
    // hold strings.
    EXPECT_EQ(user->toString(), json);
    // The first line ends after the colon: the JSON is left out there because it holds the access
    // token.
    EXPECT_EQ(PushLogs(), (Lines{"[getUser] received getUser - json : ", "[getUser] user uid : 7",
                                 "[getUser] user.isAgreedPush : True", "[getUser] user.isAgreedNightPush : False"}));
    // The received text carries tokens: no log sees it.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("secret-token"), std::string::npos) << e.message;
}

TEST_F(KsUserRecord, FlagsReadOnlyTheirExactStrings) {
    struct Case {
        const char* json;
        bool linked, push, night;
    };
    // The flags follow different rules. isLinked is false when absent, null or empty, while a JSON
    // false counts as a value and gives true. isAgreedPush accepts the string "true" but neither 1
    // nor a JSON true; isAgreedNightPush accepts "1" but not "True".
    const Case cases[] = {
        {R"({"id":"1"})", false, false, false},
        {R"({"isLinked":""})", false, false, false},
        {R"({"isLinked":null})", false, false, false},
        {R"({"isLinked":false})", true, false, false},
        {R"({"isAgreedPush":1,"isAgreedNightPush":"1"})", false, false, true},
        {R"({"isAgreedPush":true,"isAgreedNightPush":"True"})", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto user = UserFrom(c.json);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->isLinked, c.linked);
        EXPECT_EQ(user->isAgreedPush, c.push);
        EXPECT_EQ(user->isAgreedNightPush, c.night);
    }
}

TEST_F(KsUserRecord, NoUserForEmptyOrNonObjectText) {
    // An array and a quoted string are valid JSON but not objects, so they give no user, just like
    // broken text. The single log line shows that getUser stops before it reports a uid.
    for (const char* json : {"", "[1,2]", "not json", "\"text\""}) {
        SCOPED_TRACE(json);
        InProcessSdk::ClearCalls();
        EXPECT_FALSE(UserFrom(json));
        EXPECT_EQ(PushLogs(), (Lines{"[getUser] received getUser - json : "}));
    }
}

}  // namespace

}  // namespace KsListenerTestLocal

}  // namespace SdkTest
