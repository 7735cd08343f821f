#pragma once

#include "base/EnumNames.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "ui/message/BoxFrameRC.h"

#include <optional>
#include <string_view>

// Gives its box the frame of its type, loaded once behind the box's own content.
class BoxFrameUI : public Engine::MonoBehaviour {
public:
    VESK_ENUM_NESTED(Type, int, (Full, 0), (Middle, 1), (Small, 2))

    BoxFrameUI() = default;
    BoxFrameUI(const BoxFrameUI& other)
        : Engine::MonoBehaviour(other), frameType(other.frameType), titleID(other.titleID), onClickClose(other.onClickClose) {}

    // Loads the frame unless one is loaded; a Full frame, or a missing template, gives none.
    void Init();
    void SetTitle(int stringID);
    void SetTitle(std::string_view title);
    // Shows or hides the loaded frame's close button (also a frame loaded later).
    void SetCloseButton(bool active);

    void Awake() override { Init(); }

    // "BoxFrameSmall", "BoxFrameMiddle", or empty for no frame.
    static std::string_view TemplateName(Type type);

    Type frameType = Type::Full;
    int titleID = 0;
    BoxFrameRC::OnCloseEvent onClickClose;
    Engine::Ref<BoxFrameRC> frameRc;

private:
    std::optional<bool> closeButton_;
};
