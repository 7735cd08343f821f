/*
 * Holds one flag shared by the whole process, false until a frame sets it.
 */
#include "engine/loop/FrameState.h"

namespace Engine {

namespace {

bool& Flag() {
    static bool inFrame = false;
    return inFrame;
}

}  // namespace

bool FrameState::InFrame() { return Flag(); }

void FrameState::SetInFrame(bool inFrame) { Flag() = inFrame; }

}  // namespace Engine
