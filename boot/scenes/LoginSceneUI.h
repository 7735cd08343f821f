#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Slider;
}
namespace Vesk::UI {
class UILabel;
}

// The login screen: legal notice, version, the step text, the progress group with its bar and
// percentage, and the game-start panel of a new account.
class LoginSceneUI : public UIBase {
public:
    static constexpr std::string_view CopyRight = "(C) Vesk Games. All rights reserved.";

    LoginSceneUI() = default;
    LoginSceneUI(const LoginSceneUI& other);

    // Hides the progress group and the game-start panel.
    void Init() override;
    void Apply(std::string_view versionName);
    // Showing the panel also hides the progress group and the step text.
    void ActiveGameStart(bool active);
    void OnClickTeamCreate();

    void UpdateText(int stringId);
    void UpdateText(std::string_view text);
    // f from 0 to 1: the bar and "{f x 100:F1}%".
    void UpdateProgress(float f);
    void ProgressActive(bool active);

    Engine::Ref<Vesk::UI::UILabel> label_CopyRight;
    Engine::Ref<Vesk::UI::UILabel> label_Version;
    Engine::Ref<Vesk::UI::UILabel> label_Text;
    Engine::Ref<Engine::GameObject> goGameStart;
    Engine::Ref<Engine::GameObject> goProgress;
    Engine::Ref<Engine::Slider> slider_Gauge;
    Engine::Ref<Vesk::UI::UILabel> label_Precent;
    std::function<void()> onTeamCreate;
};
