#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Scene.h"
#include "engine/task/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
struct SceneData;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Creates the objects of a scene; objects created while it runs land in that scene.
using SceneBuilder = std::function<void(Scene)>;

// The registry of named scenes (in registration order, which gives the build indices) and
// the loaded scenes. A single load unloads every loaded scene except the persistent one.
// Loads asked for inside a frame happen at its end; outside a frame they happen at once.
class SceneManager {
public:
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress climbs over a few frames and holds at 0.9 while allowSceneActivation is false.
    // Null (and an error logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, without the persistent one.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // An empty scene, loaded additively, not built from the registry.
    static Scene CreateScene(std::string name);
    // Moves a root game object into another loaded scene.
    static void MoveGameObjectToScene(GameObject* go, Scene scene);

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;

    // Engine side.
    static SceneData* Data(int handle);
    // The scene a new root joins: the one being built, else the active one (made on demand).
    static SceneData* TargetScene();
    static SceneData* PersistentScene();
    // Loaded scenes in order, the persistent one last when it exists.
    static std::vector<SceneData*> AllScenes();
    static void ProcessFrameEnd();
    // Destroys every object of every scene and forgets registrations and events.
    static void Reset();
    static bool IsPersistent(const GameObject* go);

private:
    static void Load(int buildIndex, LoadSceneMode mode);
    static void Unload(SceneData* scene);
    static void DestroyRoots(SceneData* scene);
    static void AdvanceOperations();
};

}  // namespace Engine
