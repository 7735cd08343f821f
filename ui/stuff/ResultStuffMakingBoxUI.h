#pragma once

#include "base/assets/IAsyncAsset.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class StuffBase;
class StuffViewUI;
namespace Vesk::UI {
class UILabel;
}

// What the making-result box shows of a queued making effect. The shell builds one from the
// effect when the queue plays it: refresh redraws the equipment screens, finish ends the effect.
struct StuffMakingResult {
    std::shared_ptr<StuffBase> stuffBase;
    std::function<void()> refresh;
    std::function<void()> finish;
    AsyncAssetMaker makeLoader;
};

// The made piece in 3D with its name and stats. Closing is held back for a moment, so that the
// result is seen before the queue goes on.
class ResultStuffMakingBoxUI : public UIBase {
public:
    static constexpr int Depth = 960;
    static constexpr float BlockSeconds = 1.5f;

    // False when the box could not be made.
    static bool Open(StuffMakingResult result);

    void Init() override;
    bool Shuts() override;
    void Apply(StuffMakingResult result);
    void OnClickClose();

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Name;
    Engine::Ref<Vesk::UI::UILabel> label_Stat;
    Engine::Ref<Vesk::UI::UILabel> label_Close;
    Engine::Ref<StuffViewUI> stuffViewUI;
    StuffMakingResult makingResult;
    bool isBlocked = false;

private:
    Engine::Task Unblock();
    void ShowLabels(bool show);

    Engine::Coroutine unblock_;
};
