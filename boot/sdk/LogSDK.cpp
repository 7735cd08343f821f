/*
 * Forwards play-log events to the static methods of a Java plugin and ties them to the
 * application's focus and pause callbacks. Gaining focus reports activity, pausing reports play
 * time, and both changes are also written through KsSDK::PushLog. The static reference log decides
 * which component reacts.
 */
#include "boot/sdk/LogSDK.h"

#include "boot/sdk/JavaCallForms.h"
#include "boot/sdk/KsSDK.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Vesk::Platform::Log::LogSDK, "Vesk.Platform.Log.LogSDK", Engine::MonoBehaviour) {}

namespace Vesk::Platform::Log {

namespace {

// The comma expression yields a bool, so the registration runs during static initialisation,
// before any lookup by name at run time.
[[maybe_unused]] const bool messageRegistered =
    (Engine::Methods<LogSDK>::Register("messageByNative", &LogSDK::messageByNative), true);

void Static(std::string_view method, const Engine::JavaArgs& args) {
    JavaCallForms::javaCallStatic(LogSDK::PluginClass, method, &args);
}

}  // namespace

void LogSDK::AddLogSDKComponent(Engine::GameObject* target) {
    if (!target || log) return;
    log = target->AddComponent<LogSDK>();
}

void LogSDK::InitSDK(int mode) { SetLogServiceMode(mode); }

void LogSDK::SetLogServiceMode(int mode) { Static("javaSetLogServiceMode", {JavaCallForms::CurrentActivity(), mode}); }

void LogSDK::LogForLogin(std::string_view buildID) { Static("javaLogForLogin", {std::string(buildID)}); }

void LogSDK::LogForActive(std::string_view buildID) { Static("javaLogForActive", {std::string(buildID)}); }

void LogSDK::LogForPlaytime(std::string_view buildID) { Static("javaLogForPlaytime", {std::string(buildID)}); }

void LogSDK::messageByNative(const std::string& message) { JavaCallForms::messageByNative(message); }

void LogSDK::OnApplicationFocus(bool focused) {
    // A second LogSDK placed on an object by other means stops here, so events are not reported
    // twice.
    if (!IsRegistered()) return;
    if (focused) {
        LogForActive(BuildID);
        KsSDK::CheckAppPermission(BuildID);
    }
    KsSDK::PushLog(std::string("[LogSDK] OnApplicationFocus : ") + (focused ? "True" : "False"));
}

void LogSDK::OnApplicationPause(bool paused) {
    if (!IsRegistered()) return;
    // Only entering the pause reports play time; resuming just writes the log line.
    if (paused) LogForPlaytime(BuildID);
    KsSDK::PushLog(std::string("[LogSDK] OnApplicationPause : ") + (paused ? "True" : "False"));
}

}  // namespace Vesk::Platform::Log
