#pragma once

#include "match/hub/GameStateType.h"
#include "match/hub/Instance.h"
#include "ui/framework/UIResc.h"
#include "ui/match/GameStateUI.h"
#include "ui/match/IGameStateUI.h"

#include <memory>
#include <string>

// What the six heads-up panels share: their own followers, no slots, and the passing on of
// state changes. Base is the panel's screen-manager kind (plain or canvas group).
template <class Base>
class MatchPanel : public Base, public IGameStateUI {
public:
    void Init() override {
        stateUIs = std::make_unique<GameStateUI>();
        this->NewBases(0);
        Base::Init();
    }
    void Clear() override {
        if (stateUIs) stateUIs->Clear();
        stateUIs.reset();
        Base::Clear();
    }

    bool isActive() const override { return UIBase::isActive(); }
    void OnUpdate(Match::GameStateType state) override {
        if (stateUIs) stateUIs->OnUpdate(state);
    }
    void OnExit(Match::GameStateType state) override {
        if (stateUIs) stateUIs->OnExit(state);
    }

    static Match::GameInterface* gameInterface() { return Match::Instance::gameInterface(); }

    std::unique_ptr<GameStateUI> stateUIs;

protected:
    // A sub-panel in one of the panel's slots, registered when it follows the state: activated
    // by finding the named child, or adopted from it.
    template <class T>
    T* LoadSubPanel(int slot, const std::string& childName, bool adopt, bool shown) {
        T* panel = adopt ? this->template AddByFind<T>(slot, UIResc(childName), this->gameObject(), shown, false)
                         : this->template Active<T>(slot, UIResc(childName), this->gameObject(), true, false);
        if (auto* follower = dynamic_cast<IGameStateUI*>(panel); follower && stateUIs) stateUIs->Add(follower);
        return panel;
    }
    void PassEnter(Match::GameStateType state) {
        if (stateUIs) stateUIs->OnEnter(state);
    }
};
