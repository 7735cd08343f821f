#pragma once

#include "ui/framework/UICanvasGroupManager.h"
#include "ui/match/MatchPanel.h"

#include <string>

// The game-play panel of the heads-up layer: always shown, it only passes the state on.
class MatchGamePlayUI : public MatchPanel<UICanvasGroupManager> {
public:
    void OnEnter(Match::GameStateType state) override { PassEnter(state); }
    template <class T>
    T* LoadUI(int slot, const std::string& childName, bool shown) {
        return LoadSubPanel<T>(slot, childName, true, shown);
    }
};
