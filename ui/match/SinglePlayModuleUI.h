#pragma once

#include "engine/object/Ref.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"
#include "ui/match/ModuleUI.h"

class SinglePlayUI;

// The screen of a match the user plays: loads the play UI with the heads-up panels under the
// match screen without blocking, and makes it the screen's module play UI.
class SinglePlayModuleUI : public ModuleUI {
public:
    static constexpr const char* templatePath = "UI/GamePlay/SinglePlayModule/SinglePlayUI";

    using ModuleUI::ModuleUI;
    ~SinglePlayModuleUI() override;

    Match::PlayModuleType GetModuleType() const override { return Match::PlayModuleType::SinglePlay; }
    // Starts the load on the screen and answers true at once.
    bool Initialize() override;
    void Destroy() override;

    Engine::Ref<SinglePlayUI> singlePlayUI;

private:
    Engine::Task LoadPlayUI();
    // The load dies with this module UI: a play UI loaded after it was destroyed would be
    // attached to a module that no longer exists.
    void StopLoad();

    Engine::Coroutine loadTask_;
};
