/*
 * Checks that script text turns into steps and that running those steps drives a UI frame by
 * frame. The parse tests hand text straight to Parse and compare the steps or the named problem.
 * The run tests build a small UI, parse a script through Steps and let RunScript alternate script
 * updates with frames until the script finishes. Results are then read from the click events, the
 * captured log and the script's failure text.
 */
#include "engine/ui/AutomationScript.h"

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace AutomationScriptTestLocal {

namespace {

using Engine::AutomationScript;
using UiTest::UiFixture;

TEST(AutomationScriptParse, EachStepReadsAndABadLineIsNamed) {
    std::string problem;
    const auto steps = AutomationScript::Parse("# a comment\n\ntimeout 5\nwait-path Canvas/Ok 2\npress Ok\npress-if Box 3\n"
                                               "drag List 0 -200 8\ntype Name  Aces  Club \nwait-log  RECV Packet >> A\n"
                                               "wait 0.5\ndump\nquit\n",
                                               problem);
    ASSERT_TRUE(steps) << problem;
    ASSERT_EQ(steps->size(), 10u);
    EXPECT_EQ((*steps)[0].kind, AutomationScript::Kind::Timeout);
    EXPECT_DOUBLE_EQ((*steps)[1].seconds, 2.0);
    EXPECT_EQ((*steps)[1].line, 4);
    EXPECT_EQ((*steps)[4].delta.y, -200.0f);
    EXPECT_EQ((*steps)[4].frames, 8);
    // Spaces around the text are dropped, and the double space inside it is kept.
    EXPECT_EQ((*steps)[5].text, "Aces  Club");
    EXPECT_EQ((*steps)[6].text, "RECV Packet >> A");

    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"press", "line 1: press needs an object path"},
        {"ok\n\nclick Ok", "line 1: unknown step 'ok'"},
        {"wait-path A 0", "line 1: wait-path takes a path and a number of seconds"},
        {"press-if A", "line 1: press-if needs an object path and a number of seconds"},
        {"drag A 1", "line 1: drag needs a path, two numbers and optionally a number of frames"},
        {"type A", "line 1: type needs an input field's path and the text"},
        {"\nwait soon", "line 2: wait needs a number of seconds"},
        {"wait-log", "line 1: wait-log needs the text to wait for"},
        {"timeout inf", "line 1: timeout needs a number of seconds"},
        {"wait-path A nan", "line 1: wait-path takes a path and a number of seconds"},
        {"drag A inf 1", "line 1: drag needs a path, two numbers and optionally a number of frames"},
        {"drag A 0 1 601", "line 1: drag takes at most 600 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        EXPECT_FALSE(AutomationScript::Parse(c.text, why));
        EXPECT_EQ(why, c.problem);
    }
}

class AutomationScriptRun : public UiFixture {
protected:
    // Runs frames with the script between them until it ends or the frames run out.
    static bool RunScript(AutomationScript& script, int frames, const std::function<void(int)>& perFrame = {}) {
        // The script updates before perFrame runs, so an object shown by perFrame on frame 3 is
        // first seen by the script on frame 4.
        for (int frame = 0; frame < frames && !script.finished(); ++frame) {
            script.Update();
            if (perFrame) perFrame(frame);
            Frame();
        }
        // Asked again after the loop, so a script that ends in its last allowed frame still
        // counts. A script that has not ended can be passed in again and carries on.
        return script.finished();
    }
    static std::vector<AutomationScript::Step> Steps(const char* text) {
        std::string problem;
        auto steps = AutomationScript::Parse(text, problem);
        EXPECT_TRUE(steps) << problem;
        // A failed parse gives an empty list, so the test reports the problem without reading an
        // empty optional.
        return steps ? *steps : std::vector<AutomationScript::Step>{};
    }
};

TEST_F(AutomationScriptRun, APressWaitsForItsObjectAndForNothingToCoverItThenClicks) {
    MakeEventSystem();
    Engine::Canvas* canvas = OverlayCanvas();
    Engine::GameObject* ok = Box("Ok", canvas->transform(), 100, 100, 80, 40)->gameObject();
    ok->SetActive(false);
    // Cover is a later sibling of Ok and lies over it, so a click at Ok's place would land on
    // Cover while it is active.
    Engine::Image* cover = Box("Cover", canvas->transform(), 0, 0, 800, 600);
    AutomationScript script(Steps("press Ok\nquit\n"));
    // The button shows on frame 3; something covers it until frame 6.
    EXPECT_TRUE(RunScript(script, 50, [&](int frame) {
        if (frame == 3) ok->SetActive(true);
        if (frame == 6) cover->gameObject()->SetActive(false);
    }));
    EXPECT_FALSE(script.failed()) << script.failure();
    const auto events = UiTest::TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Ok.Click"), events.end());
    // A step that pressed as soon as Ok showed would have clicked Cover between frames 3 and 6.
    EXPECT_EQ(std::find(events.begin(), events.end(), "Cover.Click"), events.end());
}

TEST_F(AutomationScriptRun, APressIfGoesOnWithoutItsObjectOnceALaterStepsObjectShows) {
    MakeEventSystem();
    Engine::Canvas* canvas = OverlayCanvas();
    Box("Lobby", canvas->transform(), 100, 100, 80, 40);
    // PatchBox is never made. The step may wait 60 seconds for it, but Lobby, the next step's
    // object, already shows, so the script moves on and ends within 20 frames.
    AutomationScript script(Steps("press-if PatchBox 60\npress Lobby\n"));
    EXPECT_TRUE(RunScript(script, 20));
    EXPECT_FALSE(script.failed()) << script.failure();
    const auto events = UiTest::TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Lobby.Click"), events.end());
}

TEST_F(AutomationScriptRun, AWaitForALogLineEndsWithItAndAMissingObjectFailsAtItsTimeout) {
    AutomationScript logged(Steps("wait-log Table load complete\n"));
    EXPECT_FALSE(RunScript(logged, 3));
    Engine::Debug::Log("[TBL] Table load complete! : AppStringTBL(27)");
    // The same script is still waiting from the first run. Its text sits in the middle of the
    // logged line, so a partial match is enough.
    EXPECT_TRUE(RunScript(logged, 3));
    EXPECT_FALSE(logged.failed());

    Engine::LogCapture log;
    // This wait-path gives no seconds of its own, so the limit set by timeout applies. A failure
    // also ends the script, which is why it is both finished and failed.
    AutomationScript missing(Steps("timeout 0\nwait-path Nowhere\nquit\n"));
    EXPECT_TRUE(RunScript(missing, 5));
    EXPECT_TRUE(missing.failed());
    EXPECT_EQ(missing.failure(), "automation line 2: 'Nowhere' did not come within 0 s");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "automation line 2"));
}

}  // namespace

namespace {

// A read logs the shown texts at and below its object in tree order; hidden and empty ones are
// left out, and it waits for its object like a press.
TEST_F(AutomationScriptRun, AReadLogsTheShownTextsBelowItsObject) {
    Engine::Canvas* canvas = OverlayCanvas();
    Engine::RectTransform* slot = Ui("Slot", canvas->transform());
    // Returns the object so that the caller can hide it.
    const auto text = [&](const char* name, Engine::Transform* parent, const char* value) {
        Engine::GameObject* go = Ui(name, parent)->gameObject();
        go->AddComponent<Engine::Text>()->SetText(value);
        return go;
    };
    text("Name", slot, "Kim");
    Engine::GameObject* group = Ui("Group", slot)->gameObject();
    text("Position", group->transform(), "SS");
    text("Empty", group->transform(), "");
    text("Hidden", slot, "unseen")->SetActive(false);
    slot->gameObject()->SetActive(false);

    Engine::LogCapture log;
    AutomationScript script(Steps("read Slot\nquit\n"));
    // Slot is still hidden, so the read step holds the script through both frames.
    EXPECT_FALSE(RunScript(script, 2));
    slot->gameObject()->SetActive(true);
    EXPECT_TRUE(RunScript(script, 3));
    EXPECT_FALSE(script.failed());
    // Kim is a direct child of Slot and SS lies one level deeper under Group; both are joined on
    // one line.
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "[Automation] read Slot : Kim | SS"));
    EXPECT_FALSE(log.Contains("unseen"));

    std::string why;
    EXPECT_FALSE(AutomationScript::Parse("read", why));
    EXPECT_EQ(why, "line 1: read needs an object path");
}

}  // namespace

}  // namespace AutomationScriptTestLocal
