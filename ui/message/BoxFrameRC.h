#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"
#include "ui/framework/UIBase.h"

#include <string_view>

namespace Engine {
class Text;
}

// The common frame of boxes: a title and a close button. The close event's listeners come from
// the box that owns the frame.
class BoxFrameRC : public UIBase {
public:
    using OnCloseEvent = Engine::VoidUIEvent;

    BoxFrameRC() = default;
    BoxFrameRC(const BoxFrameRC& other);

    void SetTitle(std::string_view title);
    void SetCloseButton(bool active);
    // Plays the cancel sound and raises the close event, also when nobody listens.
    void OnClickClose();

    Engine::Ref<Engine::Text> text_Title;
    Engine::Ref<Engine::GameObject> go_CloseButton;
    OnCloseEvent onClickClose;
};
