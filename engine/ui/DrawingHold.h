#pragma once

namespace Engine {

// While one is held, nothing is drawn, for a scene whose screens nobody sees or touches: the
// screens' frame pass is left out (an explicit Canvas::ForceUpdateCanvases still runs, and what
// was queued meanwhile waits for the next pass), and a camera's render records nothing.
class DrawingHold {
public:
    DrawingHold();
    ~DrawingHold();
    DrawingHold(const DrawingHold&) = delete;
    DrawingHold& operator=(const DrawingHold&) = delete;

    static bool held();
};

}  // namespace Engine
