/*
 * Feeds simulated touches and mouse input to two joystick classes and checks the events they
 * report. The sticks are plain members of the fixture, so a host behaviour calls one of their
 * handlers each frame, chosen by the Drive functions. Their callbacks write short lines of text to
 * one shared log, and Take hands it over and empties it, which lets a test compare a whole
 * sequence at once. Input is changed first and seen in the next frame that runs, so each step of a
 * drag needs a frame of its own.
 */
#include "ui/input/Joystick_N.h"
#include "ui/input/Joystick_dev_dev.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/Input.h"
#include "tables/rules/DefaultCommonTBL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace JoystickTestLocal {

using namespace Engine;

namespace {

// The owner of a joystick: drives it once a frame, as a screen would.
class StickHost : public MonoBehaviour {
public:
    void Update() override {
        // The component exists for a moment before a Drive function sets tick, and calling an
        // empty std::function throws.
        if (tick) tick();
    }
    // Holds one handler at a time: setting it for one stick stops the calls to the other.
    std::function<void()> tick;
};

// Centre (500, 300) in a 200-wide control rectangle spanning x 400 to 600 and y 200 to 400;
// a drag of Joystick_N may begin anywhere on a 1000 x 600 screen. The dead zone is 0.1 of the width.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        Input::ClearAll();
        AssetLoader::Destroy();
        std::string rules;
        // The table is text with one row per enum value, in order. Each row is 0 except the one
        // whose index is Joystick_CenterRange, so that row must stay at its enum position. With
        // 0.1 and a 200-wide rectangle the dead zone is 20.
        for (int n = 0; n < DefaultCommonTBL::Count; ++n) {
            rules += n == static_cast<int>(DefaultCommonData::Joystick_CenterRange) ? "0.1\n" : "0\n";
        }
        // The text has to be registered before Initialize, which reads the table from the loader.
        AssetLoader::resc().AddResc("TBL/DefaultCommon", std::make_shared<TextAsset>("DefaultCommon", rules));
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());

        stick.Init(Rect(0, 0, 1000, 600));
        // The end of a drag forgets the centre: the owner places the stick as each touch begins.
        stick.onInit = [this](Vector2) { stick.OnRePotiion(control, centre); };
        // The three callbacks write to the same log, so the order of the lines is the order in
        // which the events were raised.
        stick.onBegin = [this](const Joystick_N::Result& r) { Note("begin", r); };
        stick.onMove = [this](const Joystick_N::Result& r) { Note("move", r); };
        stick.onEnd = [this](const Joystick_N::Result& r) { Note("end", r); };
        // This stick is placed once, here; unlike the other it needs no new centre for each touch.
        dev.Init(control, centre);
        dev.onStickBegin = [this](const Joystick_dev_dev::InputEvent& e) { NoteDev("begin", e); };
        dev.onStickMove = [this](const Joystick_dev_dev::InputEvent& e) { NoteDev("move", e); };
        dev.onStickEnd = [this](const Joystick_dev_dev::InputEvent& e) { NoteDev("end", e); };
    }
    void TearDown() override {
        // Table, loader, input and application are shared by the whole process, so whatever is
        // left in them would reach the next test.
        DefaultCommonTBL::Inst().Destroy();
        AssetLoader::Destroy();
        Input::ClearAll();
        Application::Reset();
        Debug::SetConsoleEnabled(true);
    }

    // Each of these replaces the tick of the same host. A test that changes from one stick to the
    // other therefore has only the last one chosen reacting to input.
    void DriveTouches() { Host()->tick = [this] { stick.OnUpdate(); }; }
    void DriveMouse() { Host()->tick = [this] { stick.OnMouseEvent(); }; }
    void DriveDevTouches() { Host()->tick = [this] { dev.OnUpdate(); }; }
    void DriveDevMouse() { Host()->tick = [this] { dev.OnMouseEvent(); }; }
    StickHost* Host() {
        // Made on first use and then kept: a second host would go on driving the earlier handler
        // beside the new one.
        if (!host) host = GameObject::Create("Stick")->AddComponent<StickHost>();
        return host;
    }

    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(log);
        // A moved-from vector is valid, but its contents are unspecified; clearing makes sure that
        // the next Take starts from nothing.
        log.clear();
        return out;
    }

    // Gives lines such as "begin 60,0 Right". The delta is rounded to whole units, so small float
    // errors do not upset the comparison.
    static std::string Shown(const char* what, Vector2 delta, StickDirections direction) {
        return std::string(what) + " " + std::to_string(static_cast<int>(std::lround(delta.x))) + "," +
               std::to_string(static_cast<int>(std::lround(delta.y))) + " " + std::string(EnumName(direction));
    }
    void Note(const char* what, const Joystick_N::Result& r) { log.push_back(Shown(what, r.deltaPosition, r.direction)); }
    void NoteDev(const char* what, const Joystick_dev_dev::InputEvent& e) {
        // Adds the finger to the line, as in "begin 60,0 Right #5".
        log.push_back(Shown(what, e.deltaPosition, e.controllerDir) + " #" + std::to_string(e.fingerID));
    }

    const Rect control{400, 200, 200, 200};
    const Vector2 centre{500, 300};
    Joystick_N stick;
    Joystick_dev_dev dev;
    StickHost* host = nullptr;
    std::vector<std::string> log;
};

// The point at the given distance from the centre, with the angle counted anticlockwise from the
// right: 90 degrees and 80 from (500, 300) give (500, 380).
Vector2 AtAngle(Vector2 centre, float degrees, float distance) {
    const float r = degrees * Mathf::Deg2Rad;
    return {centre.x + std::cos(r) * distance, centre.y + std::sin(r) * distance};
}

}  // namespace

TEST_F(JoystickTest, DirectionFollowsTheSectorsAroundTheDeadZone) {
    DriveTouches();
    struct Case {
        const char* what;
        Vector2 at;
        StickDirections direction;
    };
    // The dead zone reaches 20 from the centre and includes its edge: 515 and 520 give None, 520.5
    // gives Right. Beyond it each direction owns 45 degrees around its axis, so the borders lie at
    // 22.5, 67.5 and so on. The cases at distance 80 step half a degree to either side of each
    // border.
    const Case cases[] = {
        {"inside the dead zone", {515, 300}, StickDirections::None},
        {"on the dead zone's edge", {520, 300}, StickDirections::None},
        {"just past it", {520.5f, 300}, StickDirections::Right},
        {"right", {560, 300}, StickDirections::Right},
        {"up", {500, 360}, StickDirections::Up},
        {"left down", {440, 240}, StickDirections::Left_Down},
        {"below 22.5", AtAngle(centre, 22.0f, 80), StickDirections::Right},
        {"above 22.5", AtAngle(centre, 23.0f, 80), StickDirections::Right_Up},
        {"below 67.5", AtAngle(centre, 67.0f, 80), StickDirections::Right_Up},
        {"above 67.5", AtAngle(centre, 68.0f, 80), StickDirections::Up},
        {"below 112.5", AtAngle(centre, 112.0f, 80), StickDirections::Up},
        {"above 112.5", AtAngle(centre, 113.0f, 80), StickDirections::Left_Up},
        {"below 157.5", AtAngle(centre, 157.0f, 80), StickDirections::Left_Up},
        {"above 157.5", AtAngle(centre, 158.0f, 80), StickDirections::Left},
        {"below 202.5", AtAngle(centre, 202.0f, 80), StickDirections::Left},
        {"above 202.5", AtAngle(centre, 203.0f, 80), StickDirections::Left_Down},
        {"below 247.5", AtAngle(centre, 247.0f, 80), StickDirections::Left_Down},
        {"above 247.5", AtAngle(centre, 248.0f, 80), StickDirections::Down},
        {"below 292.5", AtAngle(centre, 292.0f, 80), StickDirections::Down},
        {"above 292.5", AtAngle(centre, 293.0f, 80), StickDirections::Right_Down},
        {"below 337.5", AtAngle(centre, 337.0f, 80), StickDirections::Right_Down},
        {"above 337.5", AtAngle(centre, 338.0f, 80), StickDirections::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::BeginTouch(0, c.at);
        Application::RunFrame();
        // The touch gets one frame to begin and one to end, hence exactly two log lines per case.
        Input::EndTouch(0);
        Application::RunFrame();
        const std::vector<std::string> seen = Take();
        ASSERT_EQ(seen.size(), 2u);
        // The direction is the text after the last space, as its names contain none: "begin 60,0
        // Right" yields "Right". The size check above must stop the test first if the log is
        // empty.
        EXPECT_EQ(seen[0].substr(seen[0].rfind(' ') + 1), EnumName(c.direction));
    }

    // The sector edges themselves, where a touch cannot land exactly: each edge opens its
    // sector, and 337.5 too gives Right.
    struct Edge {
        float angle;
        StickDirections direction;
    };
    const Edge edges[] = {{0.0f, StickDirections::Right},       {22.5f, StickDirections::Right_Up},
                          {67.5f, StickDirections::Up},         {112.5f, StickDirections::Left_Up},
                          {157.5f, StickDirections::Left},      {202.5f, StickDirections::Left_Down},
                          {247.5f, StickDirections::Down},      {292.5f, StickDirections::Right_Down},
                          {337.5f, StickDirections::Right},     {359.9f, StickDirections::Right}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.angle);
        // A distance of 50 is well past the dead zone of 20, so the angle alone decides.
        EXPECT_EQ(StickGeometry::Direction(e.angle, 50.0f, 20.0f), e.direction);
    }
    // A distance equal to the dead zone still counts as inside it, whatever the angle.
    EXPECT_EQ(StickGeometry::Direction(90.0f, 20.0f, 20.0f), StickDirections::None);
}

TEST_F(JoystickTest, DeltaStaysInTheControlRectangleWhileTheDirectionDoesNot) {
    DriveTouches();
    Input::BeginTouch(3, {560, 300});
    Application::RunFrame();
    // The centre is at x 500 and the rectangle ends at 600, so a finger at 900 gives a delta of
    // 100, not 400. The next move to y 900 is held at 400 in the same way, which makes it 100,100.
    Input::MoveTouch(3, {900, 300});
    Application::RunFrame();
    Input::MoveTouch(3, {900, 900});
    Application::RunFrame();
    // A finger that stays still is still reported.
    Application::RunFrame();
    Input::EndTouch(3);
    Application::RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin 60,0 Right", "move 100,0 Right", "move 100,100 Right_Up",
                                                 "move 100,100 Right_Up", "end 100,100 Right_Up"}));
    // After the end the stick is free for another finger; -1 stands for none.
    EXPECT_FALSE(stick.caches.isDragStart);
    EXPECT_EQ(stick.caches.fingerID, -1);
}

TEST_F(JoystickTest, ASecondFingerWaitsOnlyWhenListedBeforeTheDrag) {
    DriveTouches();
    std::vector<Vector2> inits;
    // Replaces the fixture's handler, so it must place the stick itself as well as note where each
    // drag began.
    stick.onInit = [this, &inits](Vector2 at) {
        inits.push_back(at);
        stick.OnRePotiion(control, centre);
    };
    Input::BeginTouch(0, {560, 300});
    Application::RunFrame();
    Take();

    // Listed after the dragging finger: the move is reported, the new touch not looked at.
    Input::MoveTouch(0, {500, 360});
    Input::BeginTouch(1, {100, 100});
    Application::RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"move 0,60 Up"}));
    // The dragging finger is still down and is reported in this frame too; Take drops that line
    // before the next step.
    Input::EndTouch(1);
    Application::RunFrame();
    Take();

    // Listed before it: the visit stops at the new touch and the move waits a frame.
    Input::MoveTouch(0, {440, 300});
    // Puts finger 2 at index 0 of the touch list, ahead of the dragging finger, where BeginTouch
    // would have added it behind.
    Input::BeginTouchAt(0, 2, {100, 100});
    ASSERT_EQ(Input::GetTouch(0).fingerId, 2);
    Application::RunFrame();
    EXPECT_TRUE(Take().empty());
    // Touch 2 is no longer new in this frame, so the visit gets as far as the dragging finger and
    // reports 440 - 500 = -60.
    Application::RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"move -60,0 Left"}));
    // One entry only: neither of the later touches placed the stick anew during the drag.
    EXPECT_EQ(inits, (std::vector<Vector2>{{560, 300}}));
}

TEST_F(JoystickTest, WithInputOffOnlyTheEndOfAnEarlierDragIsReported) {
    DriveTouches();
    Input::BeginTouch(0, {560, 300});
    Application::RunFrame();
    // Switched off in the middle of a drag. The move that follows raises no event and the stored
    // result is cleared, which is why the end is reported as 0,0 None and not with the last delta.
    stick.options.isAvailable = false;
    Input::MoveTouch(0, {500, 360});
    Application::RunFrame();
    EXPECT_EQ(stick.result->direction, StickDirections::None);
    EXPECT_EQ(stick.result->inputPosition, Vector2::zero);
    Input::EndTouch(0);
    Application::RunFrame();
    // No drag begins while input is off.
    Input::BeginTouch(1, {560, 300});
    Application::RunFrame();
    EXPECT_FALSE(stick.caches.isDragStart);
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin 60,0 Right", "end 0,0 None"}));
}

TEST_F(JoystickTest, MousePressMoveAndRelease) {
    DriveMouse();
    Input::SetMouse({560, 300, 0});
    Input::PressMouse(0);
    Application::RunFrame();
    Input::SetMouse({500, 240, 0});
    Application::RunFrame();
    Input::ReleaseMouse(0);
    Application::RunFrame();
    // One more frame after the release shows that the end is reported once and not repeated.
    Application::RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin 60,0 Right", "move 0,-60 Down", "end 0,-60 Down"}));
    // A mouse drag leaves the finger at 0, whereas a touch drag leaves -1.
    EXPECT_EQ(stick.caches.fingerID, 0);

    // The developer joystick the same way, from its control rectangle only.
    Take();
    DriveDevMouse();
    // (100, 100) lies outside the control rectangle, so this press is ignored from start to
    // finish.
    Input::SetMouse({100, 100, 0});
    Input::PressMouse(0);
    Application::RunFrame();
    Input::ReleaseMouse(0);
    Application::RunFrame();
    EXPECT_TRUE(Take().empty());
    Input::SetMouse({440, 360, 0});
    Input::PressMouse(0);
    Application::RunFrame();
    Input::SetMouse({520, 300, 0});
    Application::RunFrame();
    Input::ReleaseMouse(0);
    Application::RunFrame();
    // The dead zone of this one is 0.05 of the width: 20 is past 10.
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin -60,60 Left_Up #0", "move 20,0 Right #0", "end 20,0 Right #0"}));
}

TEST_F(JoystickTest, DevStickScalesByItsSensitivityAndFollowsOneFinger) {
    DriveDevTouches();
    // Deltas are doubled: the touch at 530 is 30 from the centre and is reported as 60, and so is
    // the move to y 330.
    dev.sensitivity = 2.0f;
    Input::BeginTouch(4, {100, 100});  // outside: skipped
    Input::BeginTouch(5, {530, 300});
    Application::RunFrame();
    // The finger is now inside the rectangle, but it began outside and is not taken up. Finger 5
    // keeps the stick although finger 4 comes first in the list.
    Input::MoveTouch(4, {540, 300});
    Input::MoveTouch(5, {500, 330});
    Application::RunFrame();
    Input::EndTouch(4);
    Input::EndTouch(5);
    Application::RunFrame();
    // The end carries -1 instead of 5, so a listener cannot learn from that event which finger was
    // lifted.
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin 60,0 Right #5", "move 0,60 Up #5", "end 0,60 Up #-1"}));
    EXPECT_FALSE(dev.isDragStart);
}

TEST_F(JoystickTest, DevStickWithoutDraggingStillEndsWithItsFinger) {
    DriveDevTouches();
    // The finger is still followed and its events still arrive, but the delta stays zero and the
    // direction None. The end must come through as well, or isDragStart would stay set.
    dev.isDragable = false;
    Input::BeginTouch(7, {560, 300});
    Application::RunFrame();
    Input::MoveTouch(7, {500, 360});
    Application::RunFrame();
    Input::EndTouch(7);
    Application::RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"begin 0,0 None #7", "move 0,0 None #7", "end 0,0 None #-1"}));
    EXPECT_FALSE(dev.isDragStart);
}

}  // namespace JoystickTestLocal
