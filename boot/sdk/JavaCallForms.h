#pragma once

#include "engine/platform/JavaBridge.h"

#include <string>
#include <string_view>

namespace Vesk::Platform {

// The five ways the SDK bridges call a Java plugin, with their console lines. A null list is
// sent as an empty one; the line shows the list's text form only when one was given.
class JavaCallForms {
public:
    static void javaCall(std::string_view className, std::string_view method, const Engine::JavaArgs* args = nullptr);
    static void javaCallStatic(std::string_view className, std::string_view method,
                               const Engine::JavaArgs* args = nullptr);
    static std::string javaCallStaticRet(std::string_view className, std::string_view method,
                                         const Engine::JavaArgs* args = nullptr);
    static bool javaCallStaticRetBool(std::string_view className, std::string_view method,
                                      const Engine::JavaArgs* args = nullptr);
    static int javaCallStaticRetInt(std::string_view className, std::string_view method,
                                    const Engine::JavaArgs* args = nullptr);

    // The native side's message to an object that carries a bridge component.
    static void messageByNative(std::string_view message);

    // The current Android activity, read from the engine's Java player class.
    static Engine::JavaObject CurrentActivity();
};

}  // namespace Vesk::Platform
