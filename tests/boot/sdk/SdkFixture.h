/*
 * Gives the SDK and service tests a common starting state and two views of the calls made to the
 * SDK plugin. SetUp and TearDown reset the static state of the engine, the listener and the
 * preference store around each test, since it would otherwise carry over into the next one.
 * PluginCalls and PushLogs split one record of calls between them, so a test can compare
 * operations without the log lines in between.
 */
#pragma once

#include "boot/sdk/KsListener.h"
#include "boot/sdk/KsSDK.h"
#include "boot/sdk/KsSDKSettings.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/GUI.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SdkTest {

using Engine::InProcessSdk;
using Engine::JavaCall;
using Engine::JavaCallForm;
using Engine::JavaObject;
using Engine::JavaValue;
using Vesk::Platform::KsListener;
using Vesk::Platform::KsSDK;
using Vesk::Platform::KsSDKSettings;
using Lines = std::vector<std::string>;

inline JavaObject Activity() { return JavaObject{std::string(InProcessSdk::ActivityClass)}; }

// The SDK plugin's calls other than its log.
inline std::vector<JavaCall> PluginCalls() {
    std::vector<JavaCall> out;
    for (JavaCall& c : InProcessSdk::CallsOf(KsSDK::PluginClass)) {
        if (c.method != "javaPushLog") out.push_back(std::move(c));
    }
    return out;
}

// The lines sent to the SDK's log, in order.
inline Lines PushLogs() {
    Lines out;
    for (const JavaCall& c : InProcessSdk::CallsOf(KsSDK::PluginClass)) {
        // The size check guards args[0]; a log call of another shape is left out of the result.
        if (c.method == "javaPushLog" && c.args.size() == 1) out.push_back(Engine::JavaValueText(c.args[0]));
    }
    return out;
}

// An empty engine, SDK, listener and preference store; default SDK settings; a quiet console.
class SdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Platform::Reset();
        // The folder is set before the wipe, so that DeleteAll works on this test's temporary
        // folder.
        Engine::PlayerPrefs::SetFolder(folder_.path());
        Engine::PlayerPrefs::DeleteAll();
        KsSDKSettings::Use({});
        KsListener::initListener();
        Engine::GUI::Reset();
        // Comes last, so that any call recorded by the steps above does not count towards the
        // test.
        InProcessSdk::Reset();
    }
    void TearDown() override {
        KsListener::initListener();
        InProcessSdk::Reset();
        KsSDKSettings::Unload();
        Engine::GUI::Reset();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetFolder({});
        Engine::Platform::Reset();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    TempFolder folder_;
};

}  // namespace SdkTest
