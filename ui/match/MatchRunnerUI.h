#pragma once

#include "ui/framework/UIManager.h"
#include "ui/match/MatchPanel.h"

#include <string>

// The runner panel of the heads-up layer: shown while a pitch or a play is on and the user's team bats.
class MatchRunnerUI : public MatchPanel<UIManager> {
public:
    // Whether the panel shows on entering the state with the attacking side as it is.
    static bool IsShownIn(Match::GameStateType state);

    void OnEnter(Match::GameStateType state) override;
    void SetActive(Match::GameStateType state);
    using UIManager::SetActive;
    template <class T>
    T* LoadUI(int slot, const std::string& childName) {
        return LoadSubPanel<T>(slot, childName, false, true);
    }
};
