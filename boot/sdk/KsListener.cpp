/*
 * Receives the platform SDK's callbacks by method name and passes them to the game's subscribers.
 * Plain events go through Notify, events with a text through NotifyText, and codes through
 * CodeCallback, which first checks that they are numbers; the logo and terms callbacks do their
 * own logging. The slots are static, so a subscriber stays attached when the listener object is
 * replaced, until Set or initListener clears its slot.
 */
#include "boot/sdk/KsListener.h"

#include "base/Format.h"
#include "boot/sdk/KsSDK.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

#include <charconv>

VESK_COMPONENT(Vesk::Platform::KsListener, "Vesk.Platform.KsListener", Engine::MonoBehaviour) {}

namespace Vesk::Platform {

namespace {

using Debug = Engine::Debug;

// The strings are what the plugin calls. A C++ method can be renamed freely, but a changed string
// cuts its callback off.
bool RegisterCallbacks() {
    using M = Engine::Methods<KsListener>;
    M::Register("didFinishedShowLogo", &KsListener::didFinishedShowLogo);
    M::Register("didFinishedLogin", &KsListener::didFinishedLogin);
    M::Register("didFinishedLoginForLink", &KsListener::didFinishedLoginForLink);
    M::Register("didFailedLogin", &KsListener::didFailedLogin);
    M::Register("didFinishedLogout", &KsListener::didFinishedLogout);
    M::Register("didFailedLogout", &KsListener::didFailedLogout);
    M::Register("didNotConnectedNetwork", &KsListener::didNotConnectedNetwork);
    M::Register("didAgreedTerms", &KsListener::didAgreedTerms);
    M::Register("didAgreedTermsAndNightPush", &KsListener::didAgreedTermsAndNightPush);
    M::Register("didReceivedResponseCode", &KsListener::didReceivedResponseCode);
    M::Register("didAllowedPermissions", &KsListener::didAllowedPermissions);
    M::Register("didReceivePushUrl", &KsListener::didReceivePushUrl);
    M::Register("didFinishedGetAccountLinkStatus", &KsListener::didFinishedGetAccountLinkStatus);
    M::Register("didTerminateApp", &KsListener::didTerminateApp);
    M::Register("didReceivedBannerLink", &KsListener::didReceivedBannerLink);
    M::Register("didFinishedBanner", &KsListener::didFinishedBanner);
    M::Register("didFinishedAgreedPush", &KsListener::didFinishedAgreedPush);
    return true;
}

// Runs the registration during static initialisation, so the names are known before a scene
// creates a listener.
[[maybe_unused]] const bool callbacksRegistered = RegisterCallbacks();

// Logs first, so the line is there even if a subscriber throws.
void Notify(std::string_view line, Engine::Event<>& slot) {
    Debug::Log(line);
    slot.Invoke();
}

void NotifyText(std::string_view line, const std::string& text, Engine::Event<const std::string&>& slot) {
    Debug::Log(std::string(line) + text);
    slot.Invoke(text);
}

}  // namespace

// Drops the subscribers of the whole app, not those of one object. KsSDK::InitSDK calls this, so
// subscriptions have to be made after it.
void KsListener::initListener() {
    Debug::Log("[KsListener] initListener");
    onFinishedShowLogo.Clear();
    onFinishedLogin.Clear();
    onFinishedLoginForLink.Clear();
    onFailedLogin.Clear();
    onFinishedLogout.Clear();
    onFailedLogout.Clear();
    onNotConnectedNetwork.Clear();
    onAgreedTerms.Clear();
    onAgreedTermsAndNightPush.Clear();
    onReceivedResponseCode.Clear();
    onAllowedPermissions.Clear();
    onReceivePushUrl.Clear();
    onFinishedGetAccountLinkStatus.Clear();
    onTerminateApp.Clear();
    onReceivedBannerLink.Clear();
    onFinishedBanner.Clear();
    onFinishedAgreedPush.Clear();
}

// For example, " -1000\n" is trimmed and gives -1000, while "12 3" gives none because only the
// ends are trimmed.
std::optional<int> KsListener::ParseCode(std::string_view text) {
    // Surrounding white space and a plus sign are allowed, as the plugin's own runtime reads integers.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so one plus is removed by hand: "+12" gives 12. "+-5"
    // keeps its plus and is refused; without the last test it would be read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing characters: "12a" yields 12 but stops at the "a". A number
    // too large for int, such as 3000000000, comes back as an error in ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The number serves as a gate and as log text. For " +12" the console shows 12, while subscribers
// receive the text with its space and plus. Text that does not parse reaches no subscriber, so a
// failed login with such a code is seen only as the warning.
void KsListener::CodeCallback(std::string_view line, const std::string& code, Engine::Event<const std::string&>& slot) {
    const std::optional<int> number = ParseCode(code);
    if (!number) {
        Debug::LogWarning(std::string(line) + "the code is no decimal number; nobody is called");
        return;
    }
    Debug::Log(Text::Format("{0}{1}", line, *number));
    // Subscribers get the code as it came, not the number.
    slot.Invoke(code);
}

void KsListener::didFinishedShowLogo(const std::string&) {
    Debug::Log("[KsListener] didFinishedShowLogo");
    // Only the object's presence matters, nothing is called on it. Without it, subscribers are not
    // told that the logo has finished.
    if (!Engine::GameObject::Find("LogoScene")) {
        Debug::LogWarning("LogoScene object is not found. Put in LogoScene object in your scene.");
        return;
    }
    onFinishedShowLogo.Invoke();
}

void KsListener::didFinishedLogin(const std::string&) { Notify("[KsListener] didFinishedLogin", onFinishedLogin); }

void KsListener::didFinishedLoginForLink(const std::string&) {
    Notify("[KsListener] didFinishedLoginForLink", onFinishedLoginForLink);
}

void KsListener::didFailedLogin(const std::string& code) {
    CodeCallback("[KsListener] didFailedLogin : ", code, onFailedLogin);
}

void KsListener::didFinishedLogout(const std::string&) { Notify("[KsListener] didFinishedLogout", onFinishedLogout); }

// Unlike a failed login, a failed logout brings no code to its subscribers.
void KsListener::didFailedLogout(const std::string&) { Notify("[KsListener] didFailedLogout", onFailedLogout); }

void KsListener::didNotConnectedNetwork(const std::string&) {
    Notify("[KsListener] didNotConnectedNetwork", onNotConnectedNetwork);
}

// The terms lines go to the SDK's log instead of the console.
void KsListener::didAgreedTerms(const std::string&) {
    // Goes through the Java plugin, so the plugin is called again from inside its own callback,
    // before the subscribers run.
    KsSDK::PushLog("[KsListener] didAgreedTerms");
    onAgreedTerms.Invoke();
}

void KsListener::didAgreedTermsAndNightPush(const std::string&) {
    KsSDK::PushLog("[KsListener] didAgreedTermsAndNightPush");
    onAgreedTermsAndNightPush.Invoke();
}

// Passes the same number check as didFailedLogin; "0" and negative codes get through as well.
void KsListener::didReceivedResponseCode(const std::string& code) {
    CodeCallback("[KsListener] didReceivedResponseCode : ", code, onReceivedResponseCode);
}

// The flag stays text: nothing here turns it into a bool, so the subscriber has to compare it.
void KsListener::didAllowedPermissions(const std::string& isAllowedAll) {
    NotifyText("[KsListener] didAllowedPermissions - isAllowedAll : ", isAllowedAll, onAllowedPermissions);
}

void KsListener::didReceivePushUrl(const std::string& url) {
    NotifyText("[KsListener] didReceivePushUrl : ", url, onReceivePushUrl);
}

void KsListener::didFinishedGetAccountLinkStatus(const std::string&) {
    Notify("[KsListener] didFinishedGetAccountLinkStatus", onFinishedGetAccountLinkStatus);
}

void KsListener::didTerminateApp(const std::string&) { Notify("[KsListener] didTerminateApp", onTerminateApp); }

void KsListener::didReceivedBannerLink(const std::string& url) {
    NotifyText("[KsListener] didReceivedBannerLink : ", url, onReceivedBannerLink);
}

// One slot serves all banners, and the name tells the subscriber which one has finished.
void KsListener::didFinishedBanner(const std::string& name) {
    NotifyText("[KsListener] didFinishedBanner - name : ", name, onFinishedBanner);
}

// The event carries no choice; the user's flag is isAgreedPush in what KsSDK::getUser returns.
void KsListener::didFinishedAgreedPush(const std::string&) {
    Notify("[KsListener] didFinishedAgreedPush", onFinishedAgreedPush);
}

}  // namespace Vesk::Platform
