#pragma once

#include "base/Singleton.h"
#include "base/scene/IScene.h"
#include "core/flow/SceneType.h"
#include "core/flow/TSceneManager.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class AsyncOperation;
class MonoBehaviour;
class Task;
}  // namespace Engine

// The scene stack: which engine scene comes next, loaded by name, a back stack for the back
// key, and the sub-scene each scene showed when it was left. Each scene's own object registers
// itself with Push when the scene starts; that object is borrowed, never owned.
class AppScene : public Singleton<AppScene> {
public:
    // One registered scene: its stack flags and the sub-scene it showed when last left forward.
    class SceneInfo : public TSceneManager<SceneType>::IScene {
    public:
        SceneInfo(SceneType type, bool rootScene, bool backScene, bool waitingUI)
            : sceneType(type), rootScene_(rootScene), backScene_(backScene), waitingUI_(waitingUI) {}

        void Enter() override;
        void Execute() override {}
        void Exit() override;
        bool isRootScene() const override { return rootScene_; }
        bool isBackScene() const override { return backScene_; }
        // Recorded only: the scene stack never shows the waiting overlay itself.
        bool isWaitingUI() const { return waitingUI_; }

        const SceneType sceneType;
        int subSceneType = 0;

    private:
        bool rootScene_;
        bool backScene_;
        bool waitingUI_;
    };

    using ChangeSceneHandler = std::function<void(SceneType, int)>;

    static void Load(SceneType type, bool force);
    static void Load(SceneType type, int subType, bool force);
    static void Back(bool force);
    // Called by every scene when it starts: the scene object the back key goes to. It also
    // hides the waiting overlay and restores the time scale a stopped game set to 0.
    static void Push(IScene* obj);
    static void Change(int subType);
    static void OnChangeScene(ChangeSceneHandler callback);
    static SceneType sceneType();
    // Null before the first Push, and once a pushed scene component is destroyed.
    static IScene* scene();

    bool Initialize();
    void Destroy();
    // The host runs the load task of an unforced move; without one the task runs on "[App]".
    void OnNextScene(Engine::MonoBehaviour* host, SceneType gameScene, int subType, bool force);
    void OnPrevScene(Engine::MonoBehaviour* host, bool force);
    void ChangeSubSceneType(int subType);

    int subSceneType() const { return subSceneType_; }
    void SetSubSceneType(int subType) { subSceneType_ = subType; }
    int stackCount() const { return sceneMgr ? sceneMgr->stackCount() : 0; }
    SceneType loadScene() const { return loadScene_; }
    const std::shared_ptr<Engine::AsyncOperation>& asyncLoad() const { return asyncLoad_; }
    // Null after Destroy.
    const TSceneManager<SceneType>* sceneManager() const { return sceneMgr ? &*sceneMgr : nullptr; }

    ChangeSceneHandler onChangeScene;

protected:
    AppScene();

private:
    void AddScene(SceneType type, bool rootScene, bool backScene, bool waitingUI);
    bool IsLoading() const;
    void StartLoad(Engine::MonoBehaviour* host, bool force);
    void NotifyChange();
    Engine::Task LoadTask(SceneType scene);

    static Engine::MonoBehaviour* SceneHost();

    std::optional<TSceneManager<SceneType>> sceneMgr;
    std::vector<std::unique_ptr<SceneInfo>> scenes_;
    SceneType loadScene_ = SceneType::None;
    std::shared_ptr<Engine::AsyncOperation> asyncLoad_;
    int subSceneType_ = 0;

    static inline IScene* scene_ = nullptr;
    // Set when the pushed scene object is a component, so a destroyed one reads as gone.
    static inline Engine::Ref<Engine::Object> sceneObject_;
    static inline bool sceneIsObject_ = false;
};
