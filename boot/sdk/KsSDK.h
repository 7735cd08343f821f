#pragma once

#include "boot/sdk/KsUser.h"
#include "boot/sdk/JavaCallForms.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/JavaBridge.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Platform {

// The bridge to the platform SDK's Java plugin: one operation per SDK feature, each packing its
// arguments and calling the plugin method of the same purpose. Asynchronous outcomes come back
// through the "KsListener" object. Used through its static members; main thread only.
// The call forms (javaCall … javaCallStaticRetInt) come from JavaCallForms.
class KsSDK : public Engine::MonoBehaviour, public JavaCallForms {
public:
    static constexpr std::string_view PluginClass = "com.kssdk.JavaPlugin";
    static constexpr std::string_view ListenerName = "KsListener";
    static inline bool isGooglePlayBuild = false;
    static inline const std::string mainActivity{Engine::InProcessSdk::PlayerClass};

    // The service-mode text in any case: "alpha" -1, "beta" 0, "real" 1, anything else -1.
    static int ServiceModeNumber(std::string_view text);

    static void InitSDK();
    static std::string getServiceMode();
    static void setServiceMode(int mode);
    // None when the SDK has no user. The received text carries tokens and is never logged.
    static std::optional<KsUser> getUser();
    static void PushLog(std::string_view log);
    static int Login(int type);
    static int LoginForLink(int type, bool checkLinked);
    static void ShowLoginPopup();
    static void RestoreLogin();
    static void ShowLogoPopup(bool fixedRotation);
    static void Logout();
    static void SendLocalPushNotification(int interval, std::string_view message);
    static void SendLocalPushNotificationEx(int interval, std::string_view message, std::string_view soundName);
    static void SetScreenOrientation(int orientation);
    static void ShowLogViewer();
    static void showAccountInfoPopup();
    static void ClearAllCaches();
    static void ShowAlertDialog(std::string_view message);
    static void ShowToastMessage(std::string_view message);
    static void ShowAlertLinkConfirm();
    static void GetAccountLinkStatus();
    static void ShowAlertAccountInfo(std::string_view message);
    static void ShowBanner(std::string_view name);
    static void ShowBannerTestPopup();
    static void ShowSupportView();
    static void ShowAgreementView(std::string_view message);
    static void AgreePushNotification(bool isAgree);
    static void AgreeNightPushNotification(bool isAgree);
    static void ForceCrash();
    static void CheckAppPermission(std::string_view buildID);
    static void ShowWebView(std::string_view url, bool isFull);
    static void ShowPermissionAlert();
    static void ShowCouponPopup();
    static void initRootViewController() {}

    // The plugin's twins, named after its methods.
    static void javaInitSDK(std::string_view gameKey, int serviceMode, bool googlePlayBuild,
                            const Engine::JavaObject& activity);
    static void javaInitPush(std::string_view appId, std::string_view apiKey, const Engine::JavaObject& activity);

    // Called by name from the native side.
    void messageByNative(const std::string& message);

private:
    // Makes sure the current scene has the listener object the plugin calls back.
    static void addListener();
    static void Static(std::string_view method, const Engine::JavaArgs& args);
    static void Static(std::string_view method);
};

}  // namespace Vesk::Platform
