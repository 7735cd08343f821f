#include "core/app/AppMaster.h"

#include "base/assets/AssetSource.h"
#include "base/settings/AppConfig.h"
#include "base/settings/GameSetting.h"
#include "base/sound/UISoundPlayer.h"
#include "boot/sdk/KsSDK.h"
#include "core/app/g_AppManager.h"
#include "core/assets/AssetLoader.h"
#include "core/flow/AppScene.h"
#include "core/sound/AppSound.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "tables/texts/AppString.h"
#include "ui/framework/UIManager.h"

#include <array>
#include <cstdio>
#include <iostream>

namespace {

Engine::Ref<g_AppManager> m_appMgr;

// The fixed order: the asset source every table and screen reads through, the local settings, the
// edition configuration, the built-in texts, then the screens' sound player (the app sound, silent
// until the app data brings its managers up).
constexpr AppData::Step masterSteps[] = {
    {"Assets", [] { Assets::Bind(&AssetLoader::Source()); }},
    {"GameSetting", [] { GameSetting::Initialize(); }},
    {"AppConfig", [] { AppConfig::Setting(); }},
    {"AppString", [] { AppString::Initialize(); }},
    {"UISound", [] { UISound::Bind(&AppSound::screenPlayer()); }},
};

void PlayCancelSound() { AppSound::PlayUISound(UIEffectSound::Cancel, true, 0.0f, 0.0f); }

}  // namespace

g_AppManager* AppMaster::appMgr() {
    if (!m_appMgr) {
        Engine::GameObject* go = Engine::GameObject::Create("[App]");
        m_appMgr = go->AddComponent<g_AppManager>();
        Engine::Object::DontDestroyOnLoad(go);
    }
    return m_appMgr.get();
}

void AppMaster::Initialize() {
    for (const AppData::Step& step : masterSteps) step.run();
}

std::span<const AppData::Step> AppMaster::InitializeSteps() { return masterSteps; }

bool AppMaster::OnBack() {
    if (UIManager* ui = UIManager::uiMainMgr(); ui && ui->Shuts()) {
        PlayCancelSound();
        return true;
    }
    IScene* scene = AppScene::scene();
    if (scene && scene->OnBack()) {
        PlayCancelSound();
        return true;
    }
    AppScene::Back(false);
    return true;
}

void AppMaster::ForceQuit() {
    // Nothing may be lost on the way out: the settings reach the disk and the log its end.
    Engine::PlayerPrefs::Save();
    std::cout.flush();
    std::fflush(stderr);
    Engine::Application::Quit();
}

void AppMaster::OnUpdateVersion(MsgID) { ForceQuit(); }

void AppMaster::ShowGameExit() {
    Vesk::Platform::KsSDK::ShowBanner("end");
}

void AppMaster::OnForceQuit(MsgID answer) {
    if (answer == MsgID::Ok) ShowGameExit();
}

bool AppMaster::IsBackKeyPlatform() {
    switch (Engine::Platform::platform()) {
        case Engine::RuntimePlatform::Android:
        case Engine::RuntimePlatform::IPhonePlayer:
        case Engine::RuntimePlatform::WindowsEditor:
            return true;
        default:
            return false;
    }
}
