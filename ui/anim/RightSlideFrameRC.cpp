/*
 * Turns the two directions of one tweener into an open and a close, and shows the backdrop for as
 * long as the frame is at least partly out. Init must run first, since it connects the tweener's
 * completion to OnTweenComplete.
 */
#include "ui/anim/RightSlideFrameRC.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/anim/UnitTweener.h"

void RightSlideFrameRC::Init() {
    UIBase::Init();
    // Drops listeners added earlier, so they have to be added after Init.
    onOpenComplete_ = Engine::Event<>();
    onCloseComplete_ = Engine::Event<>();
    onClose_ = Engine::Event<>();
    Unit::UnitTweener* tweener = unit_Tweener.get();
    if (!tweener) return;
    // Keeps a repeated Init from reporting each completion twice; it also removes anyone else's
    // listeners on this tweener.
    tweener->onTweenComplete().Clear();
    tweener->onTweenComplete().Add(this, &RightSlideFrameRC::OnTweenComplete);
    tweener->SetBeginState();
}

void RightSlideFrameRC::Open() {
    Unit::UnitTweener* tweener = unit_Tweener.get();
    if (!tweener) return;
    tweener->SetBeginState();
    tweener->PlayForward();
    if (Engine::GameObject* backdrop = go_BackBG.get()) backdrop->SetActive(true);
}

void RightSlideFrameRC::Close() {
    if (Unit::UnitTweener* tweener = unit_Tweener.get()) tweener->PlayReverse();
}

// Only raises the event; the slide back starts when something calls Close.
void RightSlideFrameRC::OnClickBackBG() { onClose_.Invoke(); }

void RightSlideFrameRC::OnTweenComplete(bool bForward) {
    if (bForward) {
        onOpenComplete_.Invoke();
        return;
    }
    // Hidden only now, so the backdrop stays up during the slide back, and before listeners hear
    // of the close.
    if (Engine::GameObject* backdrop = go_BackBG.get()) backdrop->SetActive(false);
    onCloseComplete_.Invoke();
}

namespace {
[[maybe_unused]] const bool slideFrameMethods =
    (Engine::Methods<RightSlideFrameRC>::Register("OnClickBackBG", &RightSlideFrameRC::OnClickBackBG), true);
}  // namespace

VESK_COMPONENT(RightSlideFrameRC, "RightSlideFrameRC", UIBase) {
    f.Field("unit_Tweener", &RightSlideFrameRC::unit_Tweener);
    f.Field("go_ItemRoot", &RightSlideFrameRC::go_ItemRoot);
    f.Field("go_BackBG", &RightSlideFrameRC::go_BackBG);
}
