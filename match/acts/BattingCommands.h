#pragma once

#include "base/play/SwingzoneArea.h"

#include <functional>

namespace Match {

// The commands by which the computer batter swings and bunts, the same ones a user issues; the
// game interface installs them when the match starts. A missing command does nothing.
struct BattingCommands {
    std::function<void(SwingzoneArea area, bool force)> OnSwing_V2;
    std::function<void(bool force)> OnBunt;
};

}  // namespace Match
