/*
 * Injects key, mouse and touch events into the engine's static input state and checks what a frame
 * would read. Down and up edges last until Input::NewFrame, so a multi-frame check goes inject,
 * read, NewFrame: RunFrames does this for keys and a local lambda for touches. The reads are
 * condensed into short strings or TouchView rows, so a whole history compares with one expected
 * list. The fixture clears the shared state before and after a test.
 */
#include "engine/platform/Input.h"

#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace InputTestLocal {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// Keeps the debug console quiet during a test, since bad touch events log warnings.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console switch outlives the test, so its old value is kept here and put back in
        // TearDown.
        console_ = Engine::Debug::ConsoleEnabled();
        Engine::Debug::SetConsoleEnabled(false);
        Input::ClearAll();
        // SecondFingerIgnoredWithoutMultiTouch turns this flag off, so it is set again on both
        // sides of a test.
        Input::SetMultiTouchEnabled(true);
    }
    void TearDown() override {
        Input::ClearAll();
        Input::SetMultiTouchEnabled(true);
        Engine::Debug::SetConsoleEnabled(console_);
    }

    bool console_ = true;
};

// "D" down this frame, "H" held, "U" up this frame, in that order; "-" for none.
std::string KeyState(KeyCode key) {
    // The three reads are independent: a key pressed and released within one frame gives "DU",
    // with no 'H'.
    std::string s;
    if (Input::GetKeyDown(key)) s += 'D';
    if (Input::GetKey(key)) s += 'H';
    if (Input::GetKeyUp(key)) s += 'U';
    return s.empty() ? "-" : s;
}

// Uses KeyState's letters, so a button and its KeyCode can be compared directly. The int parameter
// also lets a test ask for a button out of range, such as -1.
std::string MouseState(int button) {
    std::string s;
    if (Input::GetMouseButtonDown(button)) s += 'D';
    if (Input::GetMouseButton(button)) s += 'H';
    if (Input::GetMouseButtonUp(button)) s += 'U';
    return s.empty() ? "-" : s;
}

// Runs one injection step per frame, reads the state during the frame, then ends the frame.
std::vector<std::string> RunFrames(const std::vector<std::function<void()>>& frames,
                                   const std::function<std::string()>& read) {
    std::vector<std::string> seen;
    // An empty step still counts as a frame and adds one entry to the result.
    for (const auto& inject : frames) {
        inject();
        // The read has to come before NewFrame, which ends the edges; after it a fresh press would
        // read "H" instead of "DH".
        seen.push_back(read());
        Input::NewFrame();
    }
    return seen;
}

struct TouchView {
    int fingerId;
    TouchPhase phase;
    float x;
    float y;
    float dx;
    float dy;

    // Compares the floats exactly, which works because the tests use small whole coordinates.
    bool operator==(const TouchView&) const = default;
};

// Rows keep the order of Input's own list, so expected rows must follow it too, as with fingers 3
// and 5 below.
std::vector<TouchView> Touches() {
    std::vector<TouchView> out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Engine::Touch t = Input::GetTouch(i);
        out.push_back({t.fingerId, t.phase, t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y});
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TouchView. Without it a failed comparison would print raw bytes.
void PrintTo(const TouchView& t, std::ostream* os) {
    *os << "{id " << t.fingerId << " phase " << static_cast<int>(t.phase) << " at " << t.x << "," << t.y
        << " delta " << t.dx << "," << t.dy << "}";
}

}  // namespace

TEST_F(InputTest, KeyGoesDownIsHeldAndGoesUpAcrossFrames) {
    auto none = [] {};
    const auto seen = RunFrames({[] { Input::PressKey(KeyCode::Escape); }, none, none,
                                 [] { Input::ReleaseKey(KeyCode::Escape); }, none},
                                [] { return KeyState(KeyCode::Escape); });
    EXPECT_EQ(seen, (std::vector<std::string>{"DH", "H", "H", "U", "-"}));
}

TEST_F(InputTest, RepeatedPressOrStrayReleaseChangesNothing) {
    // A release of a key that is not down gives no 'U', a press of a held key gives no second 'D',
    // and two releases in one frame read as one.
    const auto seen = RunFrames({[] { Input::ReleaseKey(KeyCode::A); },
                                 [] { Input::PressKey(KeyCode::A); },
                                 [] { Input::PressKey(KeyCode::A); },
                                 [] { Input::ReleaseKey(KeyCode::A); Input::ReleaseKey(KeyCode::A); }},
                                [] { return KeyState(KeyCode::A); });
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "DH", "H", "U"}));
}

TEST_F(InputTest, TapIsDownOneFrameAndUpTheNext) {
    auto none = [] {};
    // A single TapKey spans two frames: the key is released by the NewFrame that ends the first,
    // with no ReleaseKey call.
    const auto seen = RunFrames({[] { Input::TapKey(KeyCode::Space); }, none, none},
                                [] { return KeyState(KeyCode::Space); });
    EXPECT_EQ(seen, (std::vector<std::string>{"DH", "U", "-"}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothEdges) {
    // The key is already up when the frame is read, so both edges show but 'H' does not.
    const auto seen = RunFrames({[] { Input::PressKey(KeyCode::P); Input::ReleaseKey(KeyCode::P); }, [] {}},
                                [] { return KeyState(KeyCode::P); });
    EXPECT_EQ(seen, (std::vector<std::string>{"DU", "-"}));
}

TEST_F(InputTest, PressAfterTapKeepsTheKeyHeld) {
    // The later PressKey cancels the release that the tap left pending, so the second frame reads
    // "H" and not "U".
    const auto seen = RunFrames({[] { Input::TapKey(KeyCode::Return); Input::PressKey(KeyCode::Return); }, [] {}},
                                [] { return KeyState(KeyCode::Return); });
    EXPECT_EQ(seen, (std::vector<std::string>{"DH", "H"}));
}

TEST_F(InputTest, MouseButtonsShareKeyStateAndCountAsAnyKey) {
    Input::PressMouse(1);
    EXPECT_EQ(MouseState(1), "DH");
    EXPECT_EQ(KeyState(KeyCode::Mouse1), "DH");
    EXPECT_EQ(MouseState(0), "-");
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    Input::NewFrame();
    // The button is still held after the frame ends, so anyKey stays true while the down edge is
    // gone.
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    Input::ReleaseMouse(1);
    EXPECT_EQ(MouseState(1), "U");
    EXPECT_FALSE(Input::anyKey());
    // Buttons past the last one are never pressed.
    Input::PressMouse(7);
    // Button 1 is up by now, so anyKey could only be true if button 7 had been accepted.
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(MouseState(-1), "-");
}

TEST_F(InputTest, TouchPhasesAdvanceFrameByFrame) {
    std::vector<std::vector<TouchView>> frames;
    auto frame = [&](const std::function<void()>& inject) {
        // Same order as in RunFrames: the touches are read before NewFrame moves their phases on.
        inject();
        frames.push_back(Touches());
        Input::NewFrame();
    };
    frame([] { Input::BeginTouch(3, {10, 20}); });
    frame([] {});
    // Moves within a frame add up: (5, -2) and then (1, 2) give the delta (6, 0) from (10, 20) to
    // (16, 20).
    frame([] { Input::MoveTouch(3, {15, 18}); Input::MoveTouch(3, {16, 20}); });
    frame([] { Input::BeginTouch(5, {100, 100}); });
    // Lifted and canceled fingers stay listed for the rest of this frame and are gone in the next,
    // hence the empty last row.
    frame([] { Input::EndTouch(3); Input::CancelTouch(5); });
    frame([] {});

    const std::vector<std::vector<TouchView>> expected = {
        {{3, TouchPhase::Began, 10, 20, 0, 0}},
        {{3, TouchPhase::Stationary, 10, 20, 0, 0}},
        {{3, TouchPhase::Moved, 16, 20, 6, 0}},
        {{3, TouchPhase::Stationary, 16, 20, 0, 0}, {5, TouchPhase::Began, 100, 100, 0, 0}},
        {{3, TouchPhase::Ended, 16, 20, 0, 0}, {5, TouchPhase::Canceled, 100, 100, 0, 0}},
        {},
    };
    EXPECT_EQ(frames, expected);
}

TEST_F(InputTest, TouchThatLandsAndMovesInOneFrameReportsBegan) {
    Input::BeginTouch(0, {1, 1});
    Input::MoveTouch(0, {4, 5});
    // Began takes precedence over Moved, but the move still counts in the position and delta: 4 -
    // 1 = 3 and 5 - 1 = 4.
    EXPECT_EQ(Touches(), (std::vector<TouchView>{{0, TouchPhase::Began, 4, 5, 3, 4}}));
}

TEST_F(InputTest, BadTouchEventsAreIgnoredWithAWarning) {
    Engine::LogCapture capture;
    Input::BeginTouch(1, {5, 5});
    Input::BeginTouch(1, {50, 50});  // the same finger again
    Input::MoveTouch(9, {1, 1});     // a finger that is not down
    Input::EndTouch(1);
    Input::MoveTouch(1, {7, 7});     // after it lifted
    // The position is still (5, 5), so neither the second landing at (50, 50) nor the move after
    // the lift took effect.
    EXPECT_EQ(Touches(), (std::vector<TouchView>{{1, TouchPhase::Ended, 5, 5, 0, 0}}));
    // One warning each for the repeated landing, the unknown finger and the move after the lift;
    // the valid EndTouch adds none.
    EXPECT_EQ(capture.Count(Engine::LogType::Warning), 3u);
}

TEST_F(InputTest, SecondFingerIgnoredWithoutMultiTouch) {
    Input::SetMultiTouchEnabled(false);
    Input::BeginTouch(0, {1, 1});
    Input::BeginTouch(1, {2, 2});
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, GetTouchOutsideTheListThrows) {
    Input::BeginTouch(0, {1, 1});
    // With one touch down, 0 is the only valid index, so 1 is the first one past the end.
    EXPECT_THROW(Input::GetTouch(1), Engine::ArgumentException);
    EXPECT_THROW(Input::GetTouch(-1), Engine::ArgumentException);
}

TEST_F(InputTest, ClearAllDropsEverythingWithoutUpEvents) {
    Input::PressKey(KeyCode::LeftShift);
    Input::SetMouse({3, 4, 0});
    Input::BeginTouch(0, {1, 1});
    Input::ClearAll();
    // "-" rather than "U" shows that clearing is not reported as a release.
    EXPECT_EQ(KeyState(KeyCode::LeftShift), "-");
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Engine::Vector3());
}

}  // namespace InputTestLocal
