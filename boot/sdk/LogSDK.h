#pragma once

#include "boot/sdk/JavaCallForms.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/platform/JavaBridge.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Vesk::Platform::Log {

// The bridge to the play-log plugin, which records logins, activity and play time under a
// build identifier. Only the component registered by AddLogSDKComponent reacts to focus and
// pause. Main thread only.
// The call forms (javaCall … javaCallStaticRetInt) come from JavaCallForms.
class LogSDK : public Engine::MonoBehaviour, public JavaCallForms {
public:
    enum class ELogServiceMode : int { ELogServiceModeAlpha = -1, ELogServiceModeBeta = 0, ELogServiceModeReal = 1 };

    static constexpr std::string_view PluginClass = "com.veskworks.log.JavaPlugin";
    static constexpr std::string_view BuildID = "zorb3";
    static inline const std::string mainActivity{Engine::InProcessSdk::PlayerClass};
    static inline Engine::Ref<LogSDK> log;

    // Puts the one registered component on the object; nothing without an object or once registered.
    static void AddLogSDKComponent(Engine::GameObject* target);
    static void InitSDK(int mode);
    static void SetLogServiceMode(int mode);
    static void LogForLogin(std::string_view buildID);
    static void LogForActive(std::string_view buildID);
    static void LogForPlaytime(std::string_view buildID);

    void messageByNative(const std::string& message);

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsRegistered() const { return log.get() == this; }
};

}  // namespace Vesk::Platform::Log
