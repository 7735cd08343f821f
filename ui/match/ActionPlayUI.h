#pragma once

#include "ui/framework/UICanvasGroupManager.h"
#include "ui/match/MatchPanel.h"

#include <string>

// The action panel of the heads-up layer: shown for every state of a played or watched game.
class ActionPlayUI : public MatchPanel<UICanvasGroupManager> {
public:
    void OnEnter(Match::GameStateType state) override;
    void OnChangePlayer() {}
    template <class T>
    T* LoadUI(int slot, const std::string& childName) {
        return LoadSubPanel<T>(slot, childName, true, false);
    }

    static Match::DataManager* dataMgr() { return Match::Instance::dataMgr(); }
};
