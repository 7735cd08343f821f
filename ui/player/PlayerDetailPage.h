#pragma once

#include "base/scene/IState.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace PlayerDetail {
class PlayerInfo;
}

// What a page of the player detail box does when the box's card changes: re-apply its view.
class IPlayerInfoRefresh {
public:
    virtual ~IPlayerInfoRefresh() = default;
    virtual void Refresh(const PlayerDetail::PlayerInfo& info) = 0;
};

// A page of the player detail box: entered it shows itself and asks the box to fill it, left
// it hides.
class PlayerDetailPage : public UIBase, public IState, public IPlayerInfoRefresh {
public:
    void Enter() override {
        SetActive(true);
        if (onClickEnter) onClickEnter();
    }
    void Execute() override {}
    void Exit() override { SetActive(false); }

    std::function<void()> onClickEnter;
};
