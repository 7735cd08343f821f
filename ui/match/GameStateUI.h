#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "ui/match/IGameStateUI.h"

#include <vector>

// The ordered followers of one screen or panel. The followers are mostly screen parts owned by
// their objects: such a follower is watched, and one destroyed while registered is skipped
// instead of being called through a dangling pointer.
class GameStateUI : public IGameStateUI {
public:
    // A missing follower is ignored; one added twice is called twice.
    void Add(IGameStateUI* follower);
    // Removes the first registration of the follower.
    void Del(IGameStateUI* follower);
    void Clear() {
        BeforeChange();
        gsUIs.clear();
    }
    int count() const { return static_cast<int>(gsUIs.size()); }
    // The registered followers in order, destroyed ones left out.
    std::vector<IGameStateUI*> followers() const;

    bool isActive() const override { return true; }
    // Every follower, shown or hidden, so a hidden one may show itself.
    void OnEnter(Match::GameStateType state) override;
    // Only the followers that are active.
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

private:
    struct Entry {
        IGameStateUI* follower = nullptr;
        // Set when the follower is an engine object.
        Engine::Ref<Engine::Object> object;
        bool watched = false;
    };

    // A change while OnUpdate walks the list first keeps the list as the walk began with it.
    void BeforeChange();

    std::vector<Entry> gsUIs;
    // The list as OnUpdate's walk began with it, copied only when a follower changes the list
    // during the walk (most frames walk the list itself); a walk started from inside another
    // takes its own copy.
    std::vector<Entry> updateWalk_;
    bool walkCopied_ = false;
    bool updating_ = false;
};
