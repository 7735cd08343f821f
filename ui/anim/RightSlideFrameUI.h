#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class GameObject;
}

class RightSlideFrameRC;

// The screen side of a slide frame: forwards opening and closing to its frame and raises the
// events that the screen's asset wires to its buttons and to the frame's reports.
class RightSlideFrameUI : public UIBase {
public:
    RightSlideFrameUI() = default;
    // A copy takes the references; its events start empty.
    RightSlideFrameUI(const RightSlideFrameUI& other)
        : UIBase(other), go_MainObject(other.go_MainObject), frameRC(other.frameRC) {}
    RightSlideFrameUI& operator=(const RightSlideFrameUI&) = delete;

    void Init() override;
    void Open();
    void Close();
    void OnClickClose() { onClose_.Invoke(); }
    void OnOpenComplete() { onOpenComplete_.Invoke(); }
    void OnCloseComplete() { onCloseComplete_.Invoke(); }

    Engine::Event<>& onOpenComplete() { return onOpenComplete_; }
    Engine::Event<>& onCloseComplete() { return onCloseComplete_; }
    Engine::Event<>& onClose() { return onClose_; }

    // Configuration of the asset.
    Engine::Ref<Engine::GameObject> go_MainObject;
    Engine::Ref<RightSlideFrameRC> frameRC;

private:
    void Load() {}

    Engine::Event<> onOpenComplete_;
    Engine::Event<> onCloseComplete_;
    Engine::Event<> onClose_;
};
