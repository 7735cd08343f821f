#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class GameObject;
}

namespace Unit {
class UnitTweener;
}

// A frame that slides in from the side over a backdrop, driven by its tweener; it reports
// when opening and closing have finished. Starts closed: the tweener at its begin state.
class RightSlideFrameRC : public UIBase {
public:
    RightSlideFrameRC() = default;
    // A copy takes the references; its events start empty.
    RightSlideFrameRC(const RightSlideFrameRC& other)
        : UIBase(other), unit_Tweener(other.unit_Tweener), go_ItemRoot(other.go_ItemRoot), go_BackBG(other.go_BackBG) {}
    RightSlideFrameRC& operator=(const RightSlideFrameRC&) = delete;

    void Init() override;
    void Open();
    void Close();
    void OnClickBackBG();

    Engine::Event<>& onOpenComplete() { return onOpenComplete_; }
    Engine::Event<>& onCloseComplete() { return onCloseComplete_; }
    Engine::Event<>& onClose() { return onClose_; }

    // Configuration of the asset.
    Engine::Ref<Unit::UnitTweener> unit_Tweener;
    Engine::Ref<Engine::GameObject> go_ItemRoot;
    Engine::Ref<Engine::GameObject> go_BackBG;

private:
    void OnTweenComplete(bool bForward);

    Engine::Event<> onOpenComplete_;
    Engine::Event<> onCloseComplete_;
    Engine::Event<> onClose_;
};
