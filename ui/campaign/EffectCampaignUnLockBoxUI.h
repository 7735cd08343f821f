#pragma once

#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <functional>

// The short box that announces newly opened chapters. It ignores its close button for its first
// second, then closes itself and lets the effect queue go on.
class EffectCampaignUnLockBoxUI : public UIBase {
public:
    static constexpr float CloseSeconds = 1.0f;

    // Opens the box and applies the finish; none (logged) when it cannot be opened.
    static EffectCampaignUnLockBoxUI* Open(std::function<void()> finish);

    void Apply(std::function<void()> finish);
    void OnClickClose();
    bool Shuts() override;

    // Calls the event's Finish, so the queue goes on.
    std::function<void()> onFinish;
    bool isClose = false;

private:
    Engine::Task doCloseTimer();
};
