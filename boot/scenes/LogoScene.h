#pragma once

#include "base/scene/IScene.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

class LogoSceneUI;

// The scene object of "LogoScene", the app's first scene: it sets the edition configuration,
// lets its screen play the two intro clips and then loads the login scene.
class LogoScene : public Engine::MonoBehaviour, public IScene {
public:
    static constexpr const char* SceneName = "LogoScene";
    // The screen placed in the scene: UI/Logo/LogoSceneUI.
    static constexpr const char* ScreenPath = "UI/Logo/LogoSceneUI";

    // The engine scene "LogoScene": this object with its screen as a child.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override { sceneUI = nullptr; }

    // The back key is taken and does nothing: the intro never goes back.
    bool OnBack() override { return true; }
    bool OnMove(int, int) override { return true; }
    void OnNextEndScene();

    Engine::Ref<LogoSceneUI> sceneUI;
};
