#pragma once

#include "engine/ui/ScrollRect.h"

namespace Vesk::UI {

// The program's scroll view: its own background image is made invisible at creation (it only
// catches drags), and ResetPosition puts the view back at its start.
class UIScrollRect : public Engine::ScrollRect {
public:
    // Horizontal views go to the left end, vertical ones to the top.
    void ResetPosition();

    void Awake() override;
};

}  // namespace Vesk::UI
