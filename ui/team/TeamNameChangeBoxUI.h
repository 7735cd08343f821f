#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine

// Asks for the club's new name and shows whether the change is free or what it costs.
class TeamNameChangeBoxUI : public UIBase {
public:
    static constexpr int NameLimit = 12;  // characters

    static TeamNameChangeBoxUI* Open();
    static void OnClose();

    void Apply();
    void OnClickInput();
    void OnClickChange();
    void OnClickCancel();
    void Close();

    void Init() override;
    bool Shuts() override;

    // The typed name trimmed; nothing when it is empty, longer than the limit or holds a
    // control character.
    static std::optional<std::string> CheckName(std::string_view typed);
    // Free while the account has used fewer changes than the design's free count.
    static bool IsFreeChange();

    Engine::Ref<Engine::Text> label_CurrentTitle;
    Engine::Ref<Engine::Text> label_CurrentName;
    Engine::Ref<Engine::Text> label_Before;
    Engine::Ref<Engine::Text> label_First;
    Engine::Ref<Engine::Text> label_Ask;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Text> label_Cancel;
    Engine::Ref<Engine::Button> btn_Change;
    Engine::Ref<Engine::Text> label_Change;
    Engine::Ref<Engine::Image> img_ChangeIcon;
    std::string teamName;
    std::function<void(const std::string&)> onClickChange;
};
