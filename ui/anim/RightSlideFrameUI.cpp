/*
 * Passes Open and Close down to the frame, and does nothing when no frame is set. The reports come
 * back up through the methods registered by name below.
 */
#include "ui/anim/RightSlideFrameUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/anim/RightSlideFrameRC.h"

void RightSlideFrameUI::Init() {
    UIBase::Init();
    Load();
}

void RightSlideFrameUI::Open() {
    if (RightSlideFrameRC* frame = frameRC.get()) frame->Open();
}

void RightSlideFrameUI::Close() {
    if (RightSlideFrameRC* frame = frameRC.get()) frame->Close();
}

namespace {
// The three handlers are bound by string, so a rename must keep these names in step with whatever
// refers to them.
[[maybe_unused]] const bool slideFrameUiMethods =
    (Engine::Methods<RightSlideFrameUI>::Register("OnClickClose", &RightSlideFrameUI::OnClickClose),
     Engine::Methods<RightSlideFrameUI>::Register("OnOpenComplete", &RightSlideFrameUI::OnOpenComplete),
     Engine::Methods<RightSlideFrameUI>::Register("OnCloseComplete", &RightSlideFrameUI::OnCloseComplete), true);
}  // namespace

VESK_COMPONENT(RightSlideFrameUI, "RightSlideFrameUI", UIBase) {
    f.Field("go_MainObject", &RightSlideFrameUI::go_MainObject);
    f.Field("frameRC", &RightSlideFrameUI::frameRC);
}
