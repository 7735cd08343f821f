/*
 * Keeps registered, loaded and queued scenes in one shared State and takes scenes through
 * building, activation and teardown. LoadScene queues a load and runs it at once unless a frame or
 * a builder is under way; ProcessFrameEnd runs what is left and then advances the front
 * asynchronous operation. Loads of both kinds end in Load, which runs the builder with `building`
 * set and then fires the events. Callers hold handles, which Data resolves to the scene's data.
 */
#include "engine/scene/SceneManager.h"

#include "engine/log/Debug.h"
#include "engine/loop/FrameState.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneData.h"

#include <algorithm>
#include <deque>
#include <exception>

namespace Engine {

namespace {

constexpr float ProgressStep = 0.3f;
constexpr float HeldProgress = 0.9f;

// A queued asynchronous load or unload; the front one advances once a frame.
class SceneOperation : public AsyncOperation {
public:
    // Chooses which of the fields below count: unloadHandle for an unload, buildIndex and mode for
    // a load.
    bool unload = false;
    int buildIndex = -1;
    // A handle and not a pointer, since the scene may be gone by the time the operation's turn
    // comes.
    int unloadHandle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
};

struct Registered {
    std::string name;
    SceneBuilder builder;
};

struct PendingLoad {
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
};

struct State {
    std::vector<Registered> registry;
    std::vector<std::unique_ptr<SceneData>> loaded;
    // Kept apart from `loaded`, so a Single load does not unload it and sceneCount does not count
    // it.
    std::unique_ptr<SceneData> persistent;
    // 0 means that no scene is active.
    int activeHandle = 0;
    int lastHandle = 0;
    // The scene whose builder is running, or null. While it is set, it is the target for new
    // objects and loads are deferred.
    SceneData* building = nullptr;
    std::vector<PendingLoad> pending;
    std::deque<std::shared_ptr<SceneOperation>> operations;
};

State& S() {
    // Never freed: objects left at exit must not run their teardown against registries that
    // static destruction has already taken down. Application::Reset is the orderly end.
    static auto* state = new State();
    return *state;
}

int IndexOf(std::string_view name) {
    const auto& r = S().registry;
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void ReportUnknown(std::string_view name) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings or the AssetBundle "
                    "has not been loaded.");
}

std::unique_ptr<SceneData> MakeScene(std::string name, int buildIndex) {
    auto d = std::make_unique<SceneData>();
    // Incrementing first makes the first handle 1 and leaves 0, the handle of a default Scene, for
    // "no scene". Handles are not reused before Reset, so an old one cannot match a later scene.
    d->handle = ++S().lastHandle;
    d->name = std::move(name);
    d->buildIndex = buildIndex;
    return d;
}

SceneData* ActiveData() {
    for (const auto& d : S().loaded) {
        if (d->handle == S().activeHandle) return d.get();
    }
    return nullptr;
}

// The original always has a scene; without a load, objects go to an untitled one.
SceneData* EnsureActive() {
    if (SceneData* d = ActiveData()) return d;
    if (!S().loaded.empty()) {
        // Needed when scenes exist but none was made active, for example after CreateScene as the
        // very first call. This choice fires no activeSceneChanged.
        S().activeHandle = S().loaded.front()->handle;
        return S().loaded.front().get();
    }
    auto d = MakeScene("Untitled", -1);
    d->isLoaded = true;
    SceneData* raw = d.get();
    S().loaded.push_back(std::move(d));
    S().activeHandle = raw->handle;
    return raw;
}

// Running a Single load on the spot during a frame or inside a builder could destroy the scene
// whose code is still on the call stack.
bool DeferLoads() { return FrameState::InFrame() || S().building != nullptr; }

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    const int index = IndexOf(name);
    if (index >= 0) {
        // Registering a name again swaps only the builder, so the scene keeps its build index,
        // which is its position in the registry.
        S().registry[static_cast<size_t>(index)].builder = std::move(builder);
        return;
    }
    S().registry.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return IndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        ReportUnknown(name);
        return;
    }
    LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        ReportUnknown("#" + std::to_string(buildIndex));
        return;
    }
    // The registry only grows until Reset, which drops this queue as well, so the index checked
    // above still holds when a deferred load uses it.
    S().pending.push_back({buildIndex, mode});
    if (DeferLoads()) return;
    // A load requested by a builder is deferred into this same queue, and the loop picks it up
    // once that builder has returned.
    while (!S().pending.empty() && !DeferLoads()) {
        const PendingLoad next = S().pending.front();
        // Removed before Load runs, because builders and event handlers may call LoadScene
        // themselves and would otherwise find this entry still queued.
        S().pending.erase(S().pending.begin());
        Load(next.buildIndex, next.mode);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        ReportUnknown(name);
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->buildIndex = index;
    op->mode = mode;
    S().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    SceneData* d = Data(scene.handle());
    // Data also finds the persistent scene, so it has to be ruled out by its flag. The message
    // takes the name from the handle because `d` may be null.
    if (!d || d->persistent) {
        Debug::LogError("UnloadSceneAsync: the scene '" + scene.name() + "' is not loaded");
        return nullptr;
    }
    if (S().loaded.size() == 1) {
        Debug::LogError("Unloading the last loaded scene " + d->name + " (build index: " +
                        std::to_string(d->buildIndex) + "), is not supported.");
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->unload = true;
    op->unloadHandle = d->handle;
    S().operations.push_back(op);
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(EnsureActive()->handle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* d = Data(scene.handle());
    if (!d || d->persistent || !d->isLoaded) {
        Debug::LogError("SetActiveScene: the scene '" + scene.name() + "' is not loaded");
        return false;
    }
    const Scene previous(S().activeHandle);
    if (previous == scene) return true;
    // Set before the event, so handlers that ask for the active scene get the new one. Choosing
    // the scene that is already active succeeds without an event.
    S().activeHandle = d->handle;
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return Scene();
    return Scene(S().loaded[static_cast<size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // Additive loads can give several scenes the same name; the one that comes first in the list
    // wins. The persistent scene is not searched.
    for (const auto& d : S().loaded) {
        if (d->name == name) return Scene(d->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& d : S().loaded) {
        if (d->buildIndex == buildIndex) return Scene(d->handle);
    }
    return Scene();
}

// The new scene has no builder to wait for, so it counts as loaded at once. It does not become the
// active scene here, and sceneLoaded is not fired.
Scene SceneManager::CreateScene(std::string name) {
    auto d = MakeScene(std::move(name), -1);
    d->isLoaded = true;
    const int handle = d->handle;
    S().loaded.push_back(std::move(d));
    return Scene(handle);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
    SceneData* target = Data(scene.handle());
    if (!go || !target || !go->scene_ || go->scene_ == target) return;
    // A scene's root list owns only objects without a parent, so a child has no entry there that
    // could be moved.
    if (go->transform()->parent()) {
        Debug::LogError("MoveGameObjectToScene: only root game objects can be moved ('" + go->name() + "')");
        return;
    }
    auto& roots = go->scene_->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [go](const auto& r) { return r.get() == go; });
    if (it == roots.end()) return;
    // Ownership is taken out of the slot first, since erasing a slot that still owned the object
    // would destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    target->roots.push_back(std::move(owned));
    go->SetSceneRecursive(target);
}

SceneData* SceneManager::Data(int handle) {
    if (handle == 0) return nullptr;
    for (const auto& d : S().loaded) {
        if (d->handle == handle) return d.get();
    }
    if (S().persistent && S().persistent->handle == handle) return S().persistent.get();
    return nullptr;
}

// While a builder runs, its objects go to the scene being built, even when an additive load leaves
// another scene active.
SceneData* SceneManager::TargetScene() { return S().building ? S().building : EnsureActive(); }

SceneData* SceneManager::PersistentScene() {
    if (!S().persistent) {
        S().persistent = MakeScene("DontDestroyOnLoad", -1);
        S().persistent->isLoaded = true;
        S().persistent->persistent = true;
    }
    return S().persistent.get();
}

std::vector<SceneData*> SceneManager::AllScenes() {
    std::vector<SceneData*> out;
    for (const auto& d : S().loaded) out.push_back(d.get());
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

bool SceneManager::IsPersistent(const GameObject* go) {
    return go && S().persistent && go->scene_ == S().persistent.get();
}

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
    // The builder may register scenes, so it is copied out of the registry first.
    const Registered entry = S().registry[static_cast<size_t>(buildIndex)];
    // Read before the unloads below change it. With scenes 1 (active) and 2 loaded in that order,
    // a Single load first reports 1 to 2 as scene 1 goes, then 1 to 3 once the new scene 3 is
    // built.
    const Scene previousActive(S().activeHandle);
    if (mode == LoadSceneMode::Single) {
        while (!S().loaded.empty()) Unload(S().loaded.front().get());
    }
    S().loaded.push_back(MakeScene(entry.name, buildIndex));
    // Stays valid when `loaded` grows, because the vector holds pointers and the data itself does
    // not move.
    SceneData* d = S().loaded.back().get();
    const Scene scene(d->handle);
    if (mode == LoadSceneMode::Single) {
        // Made active before the builder runs, so the builder already sees its own scene as the
        // active one; the event waits until the scene is built.
        S().activeHandle = d->handle;
        TimeState::Get().levelLoadTime = Time::timeAsDouble();
    }
    // The former value is put back after the builder, not null, so a nested Load would hand the
    // outer builder its target again.
    SceneData* outer = S().building;
    S().building = d;
    try {
        // An exception is logged and goes no further: the scene stays with whatever was built so
        // far, counts as loaded, and its events still fire.
        if (entry.builder) entry.builder(scene);
    } catch (const std::exception& e) {
        Debug::LogError("Exception while building the scene '" + entry.name + "': " + e.what());
    } catch (...) {
        Debug::LogError("Exception while building the scene '" + entry.name + "'");
    }
    S().building = outer;
    // Looked up by handle, because `d` would dangle if the scene were gone.
    if (!Data(scene.handle())) return;  // the builder unloaded it again
    d->isLoaded = true;
    if (mode == LoadSceneMode::Single) activeSceneChanged.Invoke(previousActive, scene);
    sceneLoaded.Invoke(scene, mode);
}

void SceneManager::Unload(SceneData* scene) {
    // Copied now, because the last event below fires after `scene` has been freed.
    const Scene handle(scene->handle);
    DestroyRoots(scene);
    scene->isLoaded = false;
    // Fired while the scene is still in the list, so handlers can read its name through the
    // handle, though it has no roots and no longer counts as loaded.
    sceneUnloaded.Invoke(handle);
    auto& loaded = S().loaded;
    // Searched for only after the event, since handlers may have changed the list.
    auto it = std::find_if(loaded.begin(), loaded.end(), [scene](const auto& d) { return d.get() == scene; });
    if (it == loaded.end()) return;
    // Has to be read before the erase frees the scene.
    const bool wasActive = scene->handle == S().activeHandle;
    loaded.erase(it);
    if (wasActive) {
        // The scene at the front of the list takes over. With none left the handle becomes 0 and
        // no event is fired.
        S().activeHandle = loaded.empty() ? 0 : loaded.front()->handle;
        if (!loaded.empty()) activeSceneChanged.Invoke(handle, Scene(S().activeHandle));
    }
}

void SceneManager::DestroyRoots(SceneData* scene) {
    // OnDestroy may make new objects; give up on those after a generous number of rounds.
    for (int guard = 0; !scene->roots.empty() && guard < 100000; ++guard) {
        GameObject* root = scene->roots.front().get();
        // A root already being torn down is moved to the back, not destroyed a second time, so the
        // others get their turn: with A marked, [A, B] becomes [B, A] and B is destroyed next.
        if (root->tearingDown_) {
            std::unique_ptr<GameObject> stray = std::move(scene->roots.front());
            scene->roots.erase(scene->roots.begin());
            scene->roots.push_back(std::move(stray));
            continue;
        }
        Object::DestroyImmediate(root);
    }
    // Frees the roots that are left when the guard runs out.
    scene->roots.clear();
}

void SceneManager::AdvanceOperations() {
    auto& ops = S().operations;
    if (ops.empty()) return;
    // This copy keeps the operation alive after it is popped from the queue.
    std::shared_ptr<SceneOperation> op = ops.front();
    if (op->unload) {
        ops.pop_front();
        // An earlier load or unload may have removed the scene already; the operation then still
        // finishes, so nobody waits on it forever.
        if (SceneData* d = Data(op->unloadHandle)) Unload(d);
        op->Finish();
        return;
    }
    if (op->progress() < HeldProgress) {
        // From a progress of 0, three calls give 0.3, 0.6 and 0.9, and the fourth is the first
        // that can load. The minimum ends the sum at exactly HeldProgress, whatever the rounding.
        op->SetProgress(std::min(HeldProgress, op->progress() + ProgressStep));
        return;
    }
    // An operation held here stays at the front, so the operations queued behind it, unloads
    // included, wait as well.
    if (!op->allowSceneActivation) return;
    // Popped before Load, whose builder and event handlers may queue further operations.
    ops.pop_front();
    Load(op->buildIndex, op->mode);
    // Comes after Load, so code that waits for the operation finds the scene built and its events
    // fired.
    op->Finish();
}

void SceneManager::ProcessFrameEnd() {
    // Also runs the loads that builders add meanwhile. Synchronous loads therefore come before
    // this frame's asynchronous step.
    while (!S().pending.empty()) {
        const PendingLoad next = S().pending.front();
        S().pending.erase(S().pending.begin());
        Load(next.buildIndex, next.mode);
    }
    AdvanceOperations();
}

void SceneManager::Reset() {
    while (!S().loaded.empty()) Unload(S().loaded.front().get());
    // Persistent objects go after all loaded scenes, and while the state still stands, because
    // teardown code may look scenes up.
    if (S().persistent) DestroyRoots(S().persistent.get());
    // Drops the registry and the queues and restarts the handle count, so a handle from before
    // Reset must not be kept: it may match a new scene.
    S() = State{};
    // The events are cleared last, so handlers still hear of the unloads above.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
}

}  // namespace Engine
