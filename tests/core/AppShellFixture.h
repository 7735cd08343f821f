#pragma once

#include "base/settings/SceneList.h"
#include "core/app/AppCrash.h"
#include "core/app/g_AppManager.h"
#include "core/dev/CheatKeyBoxUI.h"
#include "core/flow/AppMove.h"
#include "core/flow/AppScene.h"
#include "core/sound/AppSound.h"
#include "engine/asset/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A scene's own object, as each scene registers with AppScene.Push.
class RecordingScene : public Engine::MonoBehaviour, public IScene {
public:
    bool OnBack() override {
        ++backCalls;
        return handlesBack;
    }
    bool OnMove(int, int) override { return false; }

    bool handlesBack = false;
    int backCalls = 0;
};

// An open screen of the main UI that answers the back key as told.
class RecordingScreen : public UIBase {
public:
    bool Shuts() override {
        if (onShuts) onShuts();
        return closes;
    }

    bool closes = false;
    std::function<void()> onShuts;
};

// The app sound's managers on a root of their own with one clip each, the cancel sound and the
// first music track, so a test reads what the shell played. Make it after the engine's reset.
class ShellSounds {
public:
    ShellSounds() {
        Engine::GameObject* root = Engine::GameObject::Create("ShellSounds");
        AppSound::uiSoundMgr().TSoundManager::Initialize(root, UISoundManager::KeyComparer::comparer);
        AppSound::uiBGMMgr().TSoundManager::Initialize(root, UIBGMManager::KeyComparer::comparer);
        AppSound::uiSoundMgr().Add(UIEffectSound::Cancel, Clip(), 1.0f, false);
        AppSound::uiBGMMgr().Add(BGMSoundType::Main_1, Clip(), 1.0f, true);
        root_ = root;
    }
    ~ShellSounds() {
        AppSound::uiSoundMgr().Destroy();
        AppSound::uiBGMMgr().Destroy();
        if (Engine::GameObject* root = root_.get()) Engine::Object::DestroyImmediate(root);
    }
    ShellSounds(const ShellSounds&) = delete;
    ShellSounds& operator=(const ShellSounds&) = delete;

    int cancelPlays() const {
        const Engine::AudioSource* audio = AppSound::uiSoundMgr().sounds()->at(UIEffectSound::Cancel).audio.get();
        return audio ? audio->playCount() : 0;
    }
    bool musicPlays() const { return AppSound::uiBGMMgr().IsPlaying(BGMSoundType::Main_1); }

private:
    static std::shared_ptr<Engine::AudioClip> Clip() { return std::make_shared<Engine::AudioClip>("clip", 1000, 1, 1000); }

    Engine::Ref<Engine::GameObject> root_;
};

// Every test starts from a fresh engine, the client's scene list and a fresh scene stack.
class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        ResetShell();
        const auto names = SceneList::Read(VESK_SOURCE_DIR "/data/scenes.json");
        ASSERT_TRUE(names.has_value());
        SceneList::Register(*names);
    }
    void TearDown() override { ResetShell(); }

    static void ResetShell() {
        // Links first: tearing the engine down runs OnDestroy of "[App]", which must not reach
        // a handler of the test that bound it.
        UIManager::SetUiMainMgr(nullptr);
        MainUI::SetCameraCanvas(nullptr);
        MainUI::SetOverlayCanvas(nullptr);
        MainUI::SetUiCamera(nullptr);
        CheatKeyBoxUI::cheatKeyBoxUI = nullptr;
        AppScene& scenes = AppScene::Inst();
        scenes.onChangeScene = nullptr;
        Engine::Application::Reset();
        Engine::Platform::Reset();
        Engine::Input::ClearAll();
        scenes.Destroy();
        scenes.Initialize();
        scenes.SetSubSceneType(0);
        AppScene::Push(nullptr);
        AppCrash::RestartGame(MsgID::Cancel);
        AppMove::Clear();
        g_AppManager::backTime = 0.0f;
        Engine::Time::SetTimeScale(1.0f);
    }

    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }

    // A scene object on a root of the active scene, pushed as the scene's own object does.
    static RecordingScene* PushSceneObject() {
        auto* scene = Engine::GameObject::Create("SceneObject")->AddComponent<RecordingScene>();
        AppScene::Push(scene);
        return scene;
    }

    // A main UI manager that outlives scene loads, as the registry's does, with one open screen.
    static RecordingScreen* OpenMainUI() {
        Engine::GameObject* go = Engine::GameObject::Create("MainUI");
        Engine::Object::DontDestroyOnLoad(go);
        auto* manager = go->AddComponent<UIManager>();
        manager->NewBases(1);
        UIManager::SetUiMainMgr(manager);
        Engine::GameObject* screen = Engine::GameObject::Create("Screen");
        screen->transform()->SetParent(go->transform(), false);
        return manager->Add<RecordingScreen>(0, screen, nullptr, true);
    }

    static std::vector<SceneType> Stack() {
        const auto* manager = AppScene::Inst().sceneManager();
        return manager ? manager->sceneStack() : std::vector<SceneType>{};
    }
};
