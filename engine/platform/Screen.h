#pragma once

#include "engine/math/Rect.h"

#include <vector>

namespace Engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    Landscape = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct ResolutionRequest {
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    bool operator==(const ResolutionRequest&) const = default;
};

// The display as the game sees it. Headless there is no device: tests set the screen's size,
// density and safe area, and the game's resolution requests are recorded and applied.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The part not covered by notches or rounded corners, in pixels from the bottom left.
    static Rect safeArea();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // Recorded; a positive size becomes the screen's size (the safe area scales with it).
    static void SetResolution(int width, int height, bool fullScreen);
    static std::vector<ResolutionRequest> resolutionRequests();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // The device, for tests. The safe area is given for the current size and scales with it.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);

    // 1280x720 at 96 dpi, full screen, landscape, the system's sleep setting, no requests.
    static void Reset();
};

}  // namespace Engine
