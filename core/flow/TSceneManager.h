#pragma once

#include "base/scene/IState.h"
#include "base/scene/TStateManager.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A TStateManager of scene objects plus a back stack of scene keys, oldest first. A root
// scene empties the stack when entered; a back scene is remembered when another scene
// replaces it, and Return goes back to the last one remembered.
template <class T, class KeyEqual = std::equal_to<T>>
class TSceneManager {
public:
    // A state that also tells how it stands on the back stack.
    class IScene : public IState {
    public:
        virtual bool isRootScene() const = 0;
        virtual bool isBackScene() const = 0;
    };

    explicit TSceneManager(int stack_capacity, KeyEqual comparer = KeyEqual())
        : sceneMgr_(comparer), equal_(std::move(comparer)) {
        sceneStack_.reserve(static_cast<size_t>(std::max(stack_capacity, 0)));
    }
    TSceneManager(KeyEqual comparer, int stack_capacity) : TSceneManager(stack_capacity, std::move(comparer)) {}

    bool Initialize() { return true; }

    void Destroy() {
        sceneStack_.clear();
        sceneMgr_.Destroy();
    }

    void Update() { sceneMgr_.Update(); }

    IState* Find(T eScene) const { return sceneMgr_.Find(eScene); }
    void Add(T eScene, IScene* oScene) { sceneMgr_.Add(eScene, oScene); }
    void Remove(T eScene) { sceneMgr_.Remove(eScene); }

    // False also when the key has no scene object; the state manager has then moved to it anyway.
    bool Change(T eScene, bool force = false) {
        if (!sceneMgr_.ChangeState(eScene, force)) return false;
        IScene* current = currentObject();
        if (!current) return false;
        if (current->isRootScene()) sceneStack_.clear();
        if (!sceneStack_.empty()) {
            auto it = std::find_if(sceneStack_.begin(), sceneStack_.end(),
                                   [&](T key) { return equal_(key, sceneMgr_.currentState()); });
            if (it != sceneStack_.end()) sceneStack_.erase(it);
        }
        IScene* previous = previousObject();
        if (!current->isRootScene() && previous && previous->isBackScene())
            sceneStack_.push_back(sceneMgr_.previousState());
        return true;
    }

    // The scene left by Return is not remembered.
    bool Return() {
        if (sceneStack_.empty()) return false;
        T key = sceneStack_.back();
        sceneStack_.pop_back();
        return sceneMgr_.ChangeState(key, true) && currentObject() != nullptr;
    }

    T currentScene() const { return sceneMgr_.currentState(); }
    IScene* currentObject() const { return dynamic_cast<IScene*>(sceneMgr_.currentObject()); }
    T previousScene() const { return sceneMgr_.previousState(); }
    IScene* previousObject() const { return dynamic_cast<IScene*>(sceneMgr_.previousObject()); }
    int stackCount() const { return static_cast<int>(sceneStack_.size()); }
    const std::vector<T>& sceneStack() const { return sceneStack_; }

private:
    TStateManager<T, KeyEqual> sceneMgr_;
    KeyEqual equal_;
    std::vector<T> sceneStack_;
};
