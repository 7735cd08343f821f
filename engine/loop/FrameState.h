#pragma once

namespace Engine {

// Whether the frame loop is inside a frame. The parts the loop drives read it (a scene load asked
// for inside a frame waits for the frame's end) without including the loop that drives them.
class FrameState {
public:
    static bool InFrame();
    // Only the application's frame loop sets it.
    static void SetInFrame(bool inFrame);
};

}  // namespace Engine
