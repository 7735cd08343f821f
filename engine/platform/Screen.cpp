/*
 * Keeps the simulated display in one shared state that the getters read and the setters change.
 * Sizes arrive through SetResolution, which also logs the request, or SetSize, and both refuse a
 * size that is not positive. The safe area is stored with the size it was given for and scaled
 * when read, so SetSafeArea should follow the size its numbers refer to.
 */
#include "engine/platform/Screen.h"

#include "engine/log/Debug.h"

#include <string>

namespace Engine {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // The safe area as set, and the screen size it was set for; it scales with later sizes.
    Rect safeArea{0.0f, 0.0f, 1280.0f, 720.0f};
    int safeWidth = 1280;
    int safeHeight = 720;
    std::vector<ResolutionRequest> requests;
};

ScreenState& Display() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return Display().width; }
int Screen::height() { return Display().height; }
float Screen::dpi() { return Display().dpi; }

Rect Screen::safeArea() {
    const ScreenState& s = Display();
    if (s.width == s.safeWidth && s.height == s.safeHeight) return s.safeArea;
    // The divisors cannot be zero, since they are copied from a size that is kept positive. With
    // an area of (40, 0, 1200, 720) set at 1280x720, a 2560x1440 screen gives factors of 2 and the
    // area (80, 0, 2400, 1440). Scaling starts from the area as set, so repeated resizes do not
    // build up rounding.
    const float sx = static_cast<float>(s.width) / static_cast<float>(s.safeWidth);
    const float sy = static_cast<float>(s.height) / static_cast<float>(s.safeHeight);
    return Rect(s.safeArea.x * sx, s.safeArea.y * sy, s.safeArea.width * sx, s.safeArea.height * sy);
}

bool Screen::fullScreen() { return Display().fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { Display().fullScreen = fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = Display();
    // The request is recorded and the full-screen flag applied before the size is checked, so a
    // call with 0x0 still does both and leaves only the size alone.
    s.requests.push_back({width, height, fullScreen});
    s.fullScreen = fullScreen;
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("[Screen] resolution " + std::to_string(width) + "x" + std::to_string(height) +
                          " ignored; the size stays " + std::to_string(s.width) + "x" + std::to_string(s.height));
        return;
    }
    s.width = width;
    s.height = height;
}

std::vector<ResolutionRequest> Screen::resolutionRequests() { return Display().requests; }
int Screen::sleepTimeout() { return Display().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { Display().sleepTimeout = timeout; }
ScreenOrientation Screen::orientation() { return Display().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { Display().orientation = orientation; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("[Screen] size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
        return;
    }
    Display().width = width;
    Display().height = height;
}

void Screen::SetDpi(float dpi) { Display().dpi = dpi; }

void Screen::SetSafeArea(Rect area) {
    ScreenState& s = Display();
    s.safeArea = area;
    // Remembering the current size makes the scale 1 until the size next changes.
    s.safeWidth = s.width;
    s.safeHeight = s.height;
}

void Screen::Reset() { Display() = ScreenState(); }

}  // namespace Engine
