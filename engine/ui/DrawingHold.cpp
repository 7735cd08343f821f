#include "engine/ui/DrawingHold.h"

#include "engine/ui/CanvasUpdateRegistry.h"

namespace Engine {

namespace {

int& Holds() {
    static int holds = 0;
    return holds;
}

}  // namespace

// The pass's coroutine stops while held, so a held frame does not even resume it.
DrawingHold::DrawingHold() {
    if (Holds()++ == 0) CanvasUpdateRegistry::StopFramePass();
}

DrawingHold::~DrawingHold() {
    if (--Holds() == 0) CanvasUpdateRegistry::EnsureRunning();
}

bool DrawingHold::held() { return Holds() > 0; }

}  // namespace Engine
