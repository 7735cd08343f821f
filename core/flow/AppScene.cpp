/*
 * Drives scene changes over a TSceneManager stack. The static calls forward to the singleton,
 * which moves the stack first, then loads the engine scene named after the new type and last tells
 * the onChangeScene handler. subSceneType_ holds the sub-scene of the current scene; a forward
 * move saves it in the SceneInfo being left, and a return reads it back.
 */
#include "core/flow/AppScene.h"

#include "base/Format.h"
#include "core/app/AppMaster.h"
#include "core/app/g_AppManager.h"
#include "core/assets/AssetLoader.h"
#include "core/sound/AppSound.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "ui/overlay/WaitingUI.h"

namespace {

constexpr int StackCapacity = 8;

}  // namespace

void AppScene::SceneInfo::Enter() { Engine::Debug::Log(Text::Format("[SCENE] {0} enter!", EnumName(sceneType))); }

void AppScene::SceneInfo::Exit() { Engine::Debug::Log(Text::Format("[SCENE] {0} exit!", EnumName(sceneType))); }

AppScene::AppScene() { Initialize(); }

void AppScene::Load(SceneType type, bool force) { Load(type, 0, force); }

void AppScene::Load(SceneType type, int subType, bool force) { Inst().OnNextScene(SceneHost(), type, subType, force); }

void AppScene::Back(bool force) { Inst().OnPrevScene(SceneHost(), force); }

void AppScene::Push(IScene* obj) {
    scene_ = obj;
    // Only an engine object can be seen to be destroyed through sceneObject_. sceneIsObject_ tells
    // that case from a scene that never was an engine object, whose plain pointer scene() returns
    // unchecked.
    auto* object = dynamic_cast<Engine::Object*>(obj);
    sceneObject_ = object;
    sceneIsObject_ = object != nullptr;
    WaitingUI::Break();
    Engine::Time::SetTimeScale(1.0f);
}

void AppScene::Change(int subType) { Inst().ChangeSubSceneType(subType); }

void AppScene::OnChangeScene(ChangeSceneHandler callback) { Inst().onChangeScene = std::move(callback); }

SceneType AppScene::sceneType() {
    const AppScene& self = Inst();
    return self.sceneMgr ? self.sceneMgr->currentScene() : SceneType::None;
}

IScene* AppScene::scene() {
    if (sceneIsObject_ && !sceneObject_) return nullptr;
    return scene_;
}

bool AppScene::Initialize() {
    // Replaces any earlier manager before scenes_ is cleared, because the manager was given raw
    // pointers to those entries.
    sceneMgr.emplace(StackCapacity);
    sceneMgr->Initialize();
    scenes_.clear();
    AddScene(SceneType::LoginScene, false, false, false);
    AddScene(SceneType::TeamCreateScene, false, false, true);
    AddScene(SceneType::LobbyScene, true, true, true);
    AddScene(SceneType::GamePlayScene, false, false, false);
    AddScene(SceneType::SeasonScene, false, false, false);
    AddScene(SceneType::CampaignScene, false, true, true);
    AddScene(SceneType::BreakScene, true, false, false);
    return true;
}

void AppScene::Destroy() {
    loadScene_ = SceneType::None;
    asyncLoad_.reset();
    if (sceneMgr) sceneMgr->Destroy();
    sceneMgr.reset();
}

void AppScene::AddScene(SceneType type, bool rootScene, bool backScene, bool waitingUI) {
    // Held by unique_ptr so that each SceneInfo keeps its address while scenes_ grows.
    scenes_.push_back(std::make_unique<SceneInfo>(type, rootScene, backScene, waitingUI));
    sceneMgr->Add(type, scenes_.back().get());
}

void AppScene::OnNextScene(Engine::MonoBehaviour* host, SceneType gameScene, int subType, bool force) {
    // The match needs the memory: done even when the move is then refused.
    if (gameScene == SceneType::GamePlayScene) {
        AssetLoader::UnLoadResc();
        Engine::Resources::UnloadUnusedAssets();
        AppSound::StopBGMSound();
    }
    // A running asynchronous load refuses every move, forced ones included, and the stack stays as
    // it was.
    if (IsLoading() || !sceneMgr) return;
    if (!sceneMgr->Change(gameScene, force)) return;
    // Must run before subSceneType_ takes the new value. Leaving the lobby at sub-scene 2 for the
    // campaign with subType 1 stores 2 in the lobby's SceneInfo and makes 1 current; a return to
    // the lobby brings back 2.
    if (auto* left = dynamic_cast<SceneInfo*>(sceneMgr->previousObject())) left->subSceneType = subSceneType_;
    loadScene_ = sceneMgr->currentScene();
    subSceneType_ = subType;
    StartLoad(host, force);
    NotifyChange();
}

void AppScene::OnPrevScene(Engine::MonoBehaviour* host, bool force) {
    if (IsLoading() || !sceneMgr) return;
    if (!sceneMgr->Return()) return;
    // The sub-scene of the scene being left is not saved on this path; only the returned scene's
    // stored value is read.
    const auto* returned = dynamic_cast<const SceneInfo*>(sceneMgr->currentObject());
    subSceneType_ = returned ? returned->subSceneType : 0;
    loadScene_ = sceneMgr->currentScene();
    StartLoad(host, force);
    NotifyChange();
}

// Changes the number and tells the handler; neither the stack nor the engine scene is touched.
void AppScene::ChangeSubSceneType(int subType) {
    Engine::Debug::Log(
        Text::Format("[SCENE] {0} change sub scene ({1}>{2})", EnumName(sceneType()), subSceneType_, subType));
    subSceneType_ = subType;
    NotifyChange();
}

// asyncLoad_ is kept after a load ends, so isDone decides. A null operation counts as not loading.
bool AppScene::IsLoading() const { return asyncLoad_ && !asyncLoad_->isDone(); }

void AppScene::StartLoad(Engine::MonoBehaviour* host, bool force) {
    if (loadScene_ == SceneType::None) return;
    // The forced path starts no task and leaves asyncLoad_ as it was.
    if (force) {
        Engine::SceneManager::LoadScene(EnumName(loadScene_));
        return;
    }
    // Without a scene object to carry it, the task runs on "[App]", so a move never stands
    // without its load.
    if (!host || !host->isActiveAndEnabled()) host = AppMaster::appMgr();
    host->StartCoroutine(LoadTask(loadScene_));
}

void AppScene::NotifyChange() {
    if (onChangeScene) onChangeScene(sceneMgr ? sceneMgr->currentScene() : SceneType::None, subSceneType_);
}

Engine::Task AppScene::LoadTask(SceneType scene) {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(EnumName(scene));
    // Stored before the wait so that IsLoading refuses moves until the operation is done. The
    // local pointer keeps the operation alive if Destroy resets asyncLoad_ meanwhile.
    asyncLoad_ = operation;
    if (!operation) co_return;  // an unknown engine scene, logged by the engine
    co_await operation;
}

// Null when no scene was pushed, when it is gone or when it is not a MonoBehaviour; StartLoad then
// picks another host.
Engine::MonoBehaviour* AppScene::SceneHost() { return dynamic_cast<Engine::MonoBehaviour*>(scene()); }
