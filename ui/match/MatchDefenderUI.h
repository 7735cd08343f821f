#pragma once

#include "ui/framework/UIManager.h"
#include "ui/match/MatchPanel.h"

#include <string>

// The defender panel of the heads-up layer: hidden on every state entry in this game.
class MatchDefenderUI : public MatchPanel<UIManager> {
public:
    void OnEnter(Match::GameStateType state) override;
    void SetActive(Match::GameStateType state);
    using UIManager::SetActive;
    template <class T>
    T* LoadUI(int slot, const std::string& childName) {
        return LoadSubPanel<T>(slot, childName, false, true);
    }
};
