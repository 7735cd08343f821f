/*
 * Forwards the game's SDK requests to static methods of the Java plugin, with the arguments packed
 * in a JavaArgs list. A few calls return a value at once; other results arrive later as named
 * callbacks on the KsListener object, which is why many requests run addListener first. InitSDK
 * belongs before subscriptions and requests, since it empties the listener's slots and gives the
 * plugin its game key, service mode and activity.
 */
#include "boot/sdk/KsSDK.h"

#include "base/Format.h"
#include "boot/sdk/JavaCallForms.h"
#include "boot/sdk/KsListener.h"
#include "boot/sdk/KsSDKSettings.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>
#include <cctype>

VESK_COMPONENT(Vesk::Platform::KsSDK, "Vesk.Platform.KsSDK", Engine::MonoBehaviour) {}

namespace Vesk::Platform {

namespace {

using Engine::JavaArgs;

// Registered by name, so the native side can reach the method with a text.
[[maybe_unused]] const bool messageRegistered =
    (Engine::Methods<KsSDK>::Register("messageByNative", &KsSDK::messageByNative), true);

// For log lines only; the plugin receives real bools in the argument lists.
std::string Flag(bool value) { return value ? "True" : "False"; }

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, and bytes above 127 are negative
    // where char is signed, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// The list is often a temporary of the caller's expression. It lives until the call returns, so
// its address may be passed on but not kept.
void KsSDK::Static(std::string_view method, const JavaArgs& args) { javaCallStatic(PluginClass, method, &args); }

void KsSDK::Static(std::string_view method) { javaCallStatic(PluginClass, method); }

// Case does not matter: "Real" gives 1 and "BETA" gives 0. Other text, a misspelling included,
// gives -1, the alpha mode.
int KsSDK::ServiceModeNumber(std::string_view text) {
    const std::string mode = Lower(text);
    if (mode == "beta") return 0;
    if (mode == "real") return 1;
    return -1;
}

// Can be called before each request: it creates the listener only when neither name is found.
// Counting the "(Clone)" name as present keeps a second listener from being added beside that one.
void KsSDK::addListener() {
    std::string message;
    if (Engine::GameObject::Find(ListenerName)) {
        message = "[KsSDK] addListener : KsListener is alreay loaded.";
    } else if (Engine::GameObject::Find("KsListener(Clone)")) {
        message = "[KsSDK] addListener : KsListener(Clone) is alreay loaded.";
    } else {
        Engine::GameObject::Create(std::string(ListenerName))->AddComponent<KsListener>();
        message = "[KsSDK] addListener : KsListener is created.";
    }
    Engine::Debug::Log(message);
    PushLog(message);
}

void KsSDK::InitSDK() {
    // Comes before the plugin is initialised, so a callback raised by that step finds empty slots,
    // not old subscribers.
    KsListener::initListener();
    isGooglePlayBuild = KsSDKSettings::IsGooglePlayBuild();
    javaInitSDK(KsSDKSettings::GameKey(), ServiceModeNumber(KsSDKSettings::ServiceMode()), isGooglePlayBuild,
                JavaCallForms::CurrentActivity());
}

void KsSDK::javaInitSDK(std::string_view gameKey, int serviceMode, bool googlePlayBuild,
                        const Engine::JavaObject& activity) {
    // The order and types in the list have to match the Java method's parameters: string, int,
    // bool, object.
    Static("javaInitSDK", {std::string(gameKey), serviceMode, googlePlayBuild, activity});
}

void KsSDK::javaInitPush(std::string_view appId, std::string_view apiKey, const Engine::JavaObject& activity) {
    Static("javaInitPush", {std::string(appId), std::string(apiKey), activity});
}

std::string KsSDK::getServiceMode() { return javaCallStaticRet(PluginClass, "javaGetServiceMode"); }

void KsSDK::setServiceMode(int mode) { Static("javaSetServiceMode", {mode}); }

std::optional<KsUser> KsSDK::getUser() {
    const std::string json = javaCallStaticRet(PluginClass, "javaGetUser");
    // Logs only the label; the JSON itself is left out.
    PushLog("[getUser] received getUser - json : ");
    std::optional<KsUser> user = KsUser::FromJson(json);
    // Text that FromJson cannot turn into a user gives no user, and the detail lines below are
    // skipped.
    if (!user) return std::nullopt;
    PushLog("[getUser] user uid : " + user->uid);
    PushLog("[getUser] user.isAgreedPush : " + Flag(user->isAgreedPush));
    PushLog("[getUser] user.isAgreedNightPush : " + Flag(user->isAgreedNightPush));
    return user;
}

// A log is a plugin call like the others, so it leaves a javaCallStatic line in the console too,
// without the message itself.
void KsSDK::PushLog(std::string_view log) { Static("javaPushLog", {std::string(log)}); }

// The type is one of the EPlatformType numbers, such as 1000 for a guest. The int is the plugin's
// immediate answer; success or failure is reported through didFinishedLogin or didFailedLogin.
int KsSDK::Login(int type) {
    addListener();
    const JavaArgs args{type};
    return javaCallStaticRetInt(PluginClass, "javaLogin", &args);
}

int KsSDK::LoginForLink(int type, bool checkLinked) {
    addListener();
    PushLog(Text::Format("[KsSDK] LoginForLink : {0} checkLinked : {1}", type, Flag(checkLinked)));
    // A named local, because the returning forms take a pointer to the list and have no wrapper
    // like Static.
    const JavaArgs args{type, checkLinked};
    return javaCallStaticRetInt(PluginClass, "javaLoginForLink", &args);
}

void KsSDK::ShowLoginPopup() { Static("javaShowLoginPopup"); }

void KsSDK::RestoreLogin() {
    addListener();
    Static("javaRestoreLogin");
}

// The flag appears in the log line only; the plugin is given just the activity. No listener is
// created here, so one has to exist already for didFinishedShowLogo to be received.
void KsSDK::ShowLogoPopup(bool fixedRotation) {
    PushLog("[KsSDK] ShowLogoPopup : " + Flag(fixedRotation));
    Static("javaShowLogoPopup", {JavaCallForms::CurrentActivity()});
}

void KsSDK::Logout() {
    addListener();
    Static("javaLogout");
}

void KsSDK::SendLocalPushNotification(int interval, std::string_view message) {
    addListener();
    PushLog(Text::Format("[KsSDK] SendLocalPushNotification - interval : {0} message : {1}", interval, message));
    Static("javaSendLocalPushNotification", {interval, std::string(message)});
}

void KsSDK::SendLocalPushNotificationEx(int interval, std::string_view message, std::string_view soundName) {
    addListener();
    PushLog(Text::Format("[KsSDK] SendLocalPushNotificationEx - interval : {0} message : {1} soundName : {2}", interval,
                         message, soundName));
    // Same Java name as the form without a sound; the third argument is what selects the longer
    // overload.
    Static("javaSendLocalPushNotification", {interval, std::string(message), std::string(soundName)});
}

void KsSDK::SetScreenOrientation(int orientation) {
    addListener();
    // The plugin has no orientation call: the line is all there is.
    PushLog(Text::Format("[KsSDK] SetScreenOrientation - orientation : {0}", orientation));
}

void KsSDK::ShowLogViewer() {
    addListener();
    PushLog("[KsSDK] ShowLogViewer");
    Static("javaShowLogViewer");
}

void KsSDK::showAccountInfoPopup() {
    addListener();
    Static("javaShowAccountInfo");
}

void KsSDK::ClearAllCaches() {
    PushLog("[KsSDK] ClearAllCaches");
    Static("javaClearAllCaches");
}

void KsSDK::ShowAlertDialog(std::string_view message) { Static("javaShowAlert", {std::string(message)}); }

void KsSDK::ShowToastMessage(std::string_view message) { Static("javaShowToastMessage", {std::string(message)}); }

void KsSDK::ShowAlertLinkConfirm() {
    PushLog("[KsSDK] ShowAlertLinkConfirm");
    Static("javaShowAlertLinkConfirm");
}

// Returns nothing itself: the plugin reports back through didFinishedGetAccountLinkStatus, so the
// listener has to be in place first.
void KsSDK::GetAccountLinkStatus() {
    addListener();
    Static("javaGetAccountLinkStatus");
}

void KsSDK::ShowAlertAccountInfo(std::string_view message) {
    PushLog("[KsSDK] ShowAlertAccountInfo : " + std::string(message));
    Static("javaShowAlertAccountInfo", {std::string(message)});
}

// The banner reports back through didFinishedBanner and didReceivedBannerLink, which need the
// listener.
void KsSDK::ShowBanner(std::string_view name) {
    addListener();
    Static("javaShowBanner", {std::string(name)});
}

void KsSDK::ShowBannerTestPopup() {
    PushLog("[KsSDK] ShowBannerTestPopup");
    Static("javaShowBannerTestPopup");
}

void KsSDK::ShowSupportView() {
    addListener();
    PushLog("[KsSDK] ShowSupportView");
    Static("javaShowSupportView");
}

void KsSDK::ShowAgreementView(std::string_view message) {
    addListener();
    PushLog("[KsSDK] ShowAgreementView");
    Static("javaShowAgreementView", {std::string(message)});
}

void KsSDK::AgreePushNotification(bool isAgree) {
    addListener();
    PushLog("[KsSDK] AgreePushNotification : " + Flag(isAgree));
    Static("javaAgreePushNotification", {isAgree});
}

// Night pushes have a consent of their own, which KsUser holds in isAgreedNightPush beside
// isAgreedPush.
void KsSDK::AgreeNightPushNotification(bool isAgree) {
    addListener();
    PushLog("[KsSDK] AgreeNightPushNotification : " + Flag(isAgree));
    Static("javaAgreeNightPushNotification", {isAgree});
}

void KsSDK::ForceCrash() { Static("javaForceCrash"); }

void KsSDK::CheckAppPermission(std::string_view buildID) {
    Static("javaCheckAppPermission", {std::string(buildID)});
}

void KsSDK::ShowWebView(std::string_view url, bool isFull) {
    addListener();
    Static("javaShowWebview", {std::string(url), isFull});
}

void KsSDK::ShowPermissionAlert() {
    addListener();
    Static("javaShowPermissionAlert");
}

void KsSDK::ShowCouponPopup() {
    addListener();
    Static("javaShowCouponPopup");
}

// The class name in the call matters: without it this method would call itself without end.
void KsSDK::messageByNative(const std::string& message) { JavaCallForms::messageByNative(message); }

}  // namespace Vesk::Platform
