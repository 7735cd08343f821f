#pragma once

#include "match/hub/GameStateType.h"
#include "ui/framework/UICanvasGroupManager.h"
#include "ui/framework/UIResc.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/IGameStateUI.h"

#include <memory>
#include <string>

// The layer of a module UI whose slots hold the heads-up panels, each adopted from the child
// of its name. Belongs to its object; its module UI destroys it.
class ModulePlayUI : public UICanvasGroupManager, public IGameStateUI {
public:
    // Adopts the child of that name into the slot with the flag; one that follows the state is
    // registered with this layer's followers. None, logged by the find, without such a child.
    template <class T>
    T* LoadUI(int slot, const std::string& childName, bool shown) {
        T* panel = AddByFind<T>(slot, UIResc(childName), gameObject(), shown, false);
        if (auto* follower = dynamic_cast<IGameStateUI*>(panel); follower && gameStateUI) gameStateUI->Add(follower);
        return panel;
    }

    void Clear() override;

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;

    std::unique_ptr<GameStateUI> gameStateUI;

protected:
    // Followers, slots, the manager's set-up, then the six heads-up panels (and the home-run
    // overlay when homerunSlot is given) in slot order.
    void InitLayout(int slots, bool homerunSlot);
};
