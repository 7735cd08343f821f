/*
 * Pins down how the two loaders run a list of steps. The plain one runs everything inside a single
 * Loading call and moves past a failed step, while the asynchronous one makes one call per frame
 * from a host behaviour and retries a failure up to a limit. Scripted steps record when they were
 * called, and the captured log gives the order and outcome of each step. Frame count and wall
 * clock are global, so the fixture resets them around each test.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/WallClock.h"
#include "match/setup/RescAsyncLoader.h"
#include "match/setup/RescLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace RescLoaderTestLocal {

namespace {

using Match::GameResc;
using Match::RescAsyncLoader;
using Match::RescLoader;
using Match::RescType;

// The wall clock stands at 12:34:56.789 local time, so every log line can be compared whole.
class RescLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::WallClock::Reset();
        // With no offset, the UTC time set next is also the local time that the log lines print.
        Engine::WallClock::SetLocalOffset(Engine::TimeSpan(0));
        Engine::WallClock::Set(Engine::DateTime(2026, 12, 26, 12, 34, 56, 789, Engine::DateTimeKind::Utc));
        // The clock moves on only as frames run, so tests of the plain loader, which run none, see
        // one fixed stamp.
        Engine::WallClock::FollowVirtualClock(true);
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::WallClock::Reset();
    }

    // A step that records its calls into `calls` under its tag and answers from its script,
    // true once the script runs out.
    std::shared_ptr<GameResc> Step(RescType type, std::string tag, std::vector<bool> script = {}) {
        // The remaining answers sit behind a shared pointer, so copies of the function use up one
        // common script. It also lets a lambda that is not mutable remove entries.
        auto left = std::make_shared<std::vector<bool>>(std::move(script));
        return std::make_shared<GameResc>(type, [this, tag, left] {
            // Recorded before the answer is chosen, so failed tries are listed too, each with its
            // frame.
            calls.push_back(tag + "@" + std::to_string(Engine::Time::frameCount()));
            // A script of {false, false} thus fails twice and succeeds from the third call on.
            if (left->empty()) return true;
            const bool ok = left->front();
            left->erase(left->begin());
            return ok;
        });
    }

    // The frames move the clock, so the asynchronous lines are compared without their stamps.
    static std::vector<std::string> Unstamped(const Engine::LogCapture& log) {
        // Each stamp such as 34:56.789 becomes T; the rest of the line is left for an exact
        // comparison.
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages(Engine::LogType::Info))
            lines.push_back(std::regex_replace(line, std::regex(R"(\d\d:\d\d\.\d\d\d)"), "T"));
        return lines;
    }

    std::vector<std::string> calls;
};

}  // namespace

TEST_F(RescLoaderTest, NowIsLocalMinutesSecondsAndMilliseconds) {
    // The hour is left out of 12:34:56.789.
    EXPECT_EQ(RescLoader::Now(), "34:56.789");
}

TEST_F(RescLoaderTest, RatiosFollowTheStepsAndTheStadium) {
    RescLoader loader;
    std::vector<float> ratios;
    for (int i = 0; i < 3; ++i)
        loader.AddResc(std::make_shared<GameResc>(RescType::Cache, [&] {
            // Sampled inside the step, before that step has been counted as done.
            ratios.push_back(loader.calcRatio());
            return true;
        }));
    // The ratio is (done + 1) / (steps + 1): with three steps it starts at 1/4, and the steps
    // themselves see 1/4, 2/4 and 3/4 before it ends at 4/4.
    EXPECT_FLOAT_EQ(loader.calcRatio(), 0.25f);
    loader.loadStaidum = 0.5f;
    // The mean of the step ratio and the stadium's share: (0.25 + 0.5) / 2.
    EXPECT_FLOAT_EQ(loader.loadRatio(), 0.375f);
    loader.Loading();
    ratios.push_back(loader.calcRatio());
    EXPECT_EQ(ratios, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // A broken list counts as complete rather than past it.
    loader.Break();
    EXPECT_FLOAT_EQ(loader.calcRatio(), 1.0f);
}

TEST_F(RescLoaderTest, PlainLoaderRunsEveryStepAddedDuringTheRunAndLogsEach) {
    RescLoader loader;
    // Ignored, which is why the starting line below counts three steps and not four.
    loader.AddResc(nullptr);
    // Its script would succeed on a second call, but the plain loader does not retry, so it is
    // recorded once and logged as failed.
    loader.AddResc(Step(RescType::Stadium, "stadium", {false}));
    loader.AddResc(std::make_shared<GameResc>(RescType::Player, [&] {
        calls.push_back("player");
        // Joins the end of the list while the run is under way. It becomes step 04, behind the
        // Judge step, and the closing line counts four although the starting line said three.
        loader.AddResc(Step(RescType::Match, "late"));
        return true;
    }));
    loader.AddResc(std::make_shared<GameResc>(RescType::Judge, nullptr));  // no function: a failed step

    Engine::LogCapture log;
    // The return value does not report failed steps: two of the four fail here, and the run still
    // returns true and counts all four.
    EXPECT_TRUE(loader.Loading());
    EXPECT_TRUE(loader.isDone());
    EXPECT_EQ(loader.loadCount(), 4);
    // The recorded frame stays 0 because the whole run happens inside one call, with no frame in
    // between.
    EXPECT_EQ(calls, (std::vector<std::string>{"stadium@0", "player", "late@0"}));
    const std::string tail(43, '~');
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{
                  "[LOAD.N] 34:56.789 : game resc(03) load starting." + tail,
                  "[LOAD.N] 34:56.789 : game resc(01.Stadium) load step failed!",
                  "[LOAD.N] 34:56.789 : game resc(02.Player) load step ok!",
                  "[LOAD.N] 34:56.789 : game resc(03.Judge) load step failed!",
                  "[LOAD.N] 34:56.789 : game resc(04.Match) load step ok!",
                  "[LOAD.N] 34:56.789 : game resc(04) load complete." + tail,
              }));
}

TEST_F(RescLoaderTest, BreakInsideAStepEndsThePlainRun) {
    RescLoader loader;
    loader.AddResc(std::make_shared<GameResc>(RescType::Cache, [&] {
        loader.Break();
        return true;
    }));
    loader.AddResc(Step(RescType::Cache, "never"));
    loader.Loading();
    EXPECT_TRUE(loader.isDone());
    // The step that called Break is still counted; the one behind it is not run.
    EXPECT_EQ(loader.loadCount(), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RescLoaderTest, AsyncLoaderTakesOneStepPerFrameAndRetriesAFailedStep) {
    auto* host = Engine::GameObject::Create("GamePlayScene")->AddComponent<Engine::MonoBehaviour>();
    // Held by a shared pointer because the asynchronous loader refuses to start without one.
    auto loader = std::make_shared<RescAsyncLoader>(host);
    loader->AddResc(Step(RescType::Stadium, "stadium"));
    loader->AddResc(Step(RescType::Cache, "cache", {false, false}));
    loader->AddResc(Step(RescType::Match, "match"));

    Engine::LogCapture log;
    const int start = Engine::Time::frameCount();
    // Only starts the task. No step runs inside this call; the first one runs in the next frame.
    ASSERT_TRUE(loader->Loading());
    EXPECT_FALSE(loader->isDone());
    std::vector<int> doneAt;
    // The limit turns a loader that hangs into a failed assertion below, not an endless loop.
    for (int i = 0; i < 10 && !loader->isDone(); ++i) {
        Engine::Application::RunFrame();
        doneAt.push_back(loader->loadCount());
    }
    ASSERT_TRUE(loader->isDone());
    const auto at = [&](const char* tag, int frame) { return std::string(tag) + "@" + std::to_string(start + frame); };
    // One frame at the start, one per call, one after the completion line.
    EXPECT_EQ(calls, (std::vector<std::string>{at("stadium", 1), at("cache", 2), at("cache", 3), at("cache", 4),
                                               at("match", 5)}));
    // Steps finished after each frame: the stadium in frame 1, two failed tries of the cache that
    // leave the count at 1, its success in frame 4 and the match step in frame 5. Two more frames
    // pass before the loader reports done.
    EXPECT_EQ(doneAt, (std::vector<int>{1, 1, 1, 2, 3, 3, 3}));
    const std::string tail(43, '~');
    // The two failed tries leave no line, since that step succeeded within its limit.
    EXPECT_EQ(Unstamped(log),
              (std::vector<std::string>{
                  "[LOAD.A] T : game resc(03) loadB starting." + tail,
                  "[LOAD.A] T : game resc(01.Stadium) load step ok!",
                  "[LOAD.A] T : game resc(02.Cache) load step ok!",
                  "[LOAD.A] T : game resc(03.Match) load step ok!",
                  "[LOAD.A] T : game resc(03) load complete." + tail,
              }));
}

TEST_F(RescLoaderTest, AsyncLoaderGivesUpOnAStepThatKeepsFailing) {
    auto* host = Engine::GameObject::Create("GamePlayScene")->AddComponent<Engine::MonoBehaviour>();
    // The second argument limits the tries for one step to three. The script holds far more
    // failures than that, so only the limit can end it.
    auto loader = std::make_shared<RescAsyncLoader>(host, 3);
    loader->AddResc(Step(RescType::Player, "stuck", std::vector<bool>(100, false)));
    loader->AddResc(Step(RescType::Match, "next"));

    Engine::LogCapture log;
    ASSERT_TRUE(loader->Loading());
    EXPECT_TRUE(Engine::Application::RunUntil([&] { return loader->isDone(); }, 20));
    // Three tries of the stuck step and one of the next.
    EXPECT_EQ(calls.size(), 4u);
    // A step given up on still counts as finished, so the ratio can reach its end.
    EXPECT_EQ(loader->loadCount(), 2);
    const std::vector<std::string> lines = Unstamped(log);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "[LOAD.A] T : game resc(01.Player) load step failed!");
    EXPECT_EQ(lines[2], "[LOAD.A] T : game resc(02.Match) load step ok!");
}

TEST_F(RescLoaderTest, AsyncBreakFinishesTheRunningLoad) {
    auto* host = Engine::GameObject::Create("GamePlayScene")->AddComponent<Engine::MonoBehaviour>();
    auto loader = std::make_shared<RescAsyncLoader>(host);
    for (int i = 0; i < 5; ++i) loader->AddResc(Step(RescType::Player, "p"));
    ASSERT_TRUE(loader->Loading());
    // One call per frame, so two of the five steps have run when the load is broken off.
    Engine::Application::RunFrames(2);
    loader->Break();
    // The running task notices the break in a later frame, so a few frames are allowed for it.
    EXPECT_TRUE(Engine::Application::RunUntil([&] { return loader->isDone(); }, 5));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RescLoaderTest, AsyncLoaderRefusesToStartWithoutAHostOrAnOwner) {
    Engine::LogCapture log;
    auto orphan = std::make_shared<RescAsyncLoader>(nullptr);
    // First refusal: there is no host to run the task on.
    EXPECT_FALSE(orphan->Loading());

    auto* host = Engine::GameObject::Create("GamePlayScene")->AddComponent<Engine::MonoBehaviour>();
    host->gameObject()->SetActive(false);
    // Second refusal: the host exists, but its game object is inactive.
    EXPECT_FALSE(std::make_shared<RescAsyncLoader>(host)->Loading());

    host->gameObject()->SetActive(true);
    // Third refusal: the host is active again, but a loader on the stack has no shared pointer
    // owning it.
    RescAsyncLoader unowned(host);
    EXPECT_FALSE(unowned.Loading());
    // One error for each refusal.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);

    // The host going away stops the task; the loader is never done but nothing dangles.
    auto loader = std::make_shared<RescAsyncLoader>(host);
    loader->AddResc(Step(RescType::Player, "p"));
    ASSERT_TRUE(loader->Loading());
    // Destroyed at once, before a frame has passed, so not even the first step gets called.
    Engine::Object::DestroyImmediate(host->gameObject());
    Engine::Application::RunFrames(3);
    EXPECT_FALSE(loader->isDone());
    EXPECT_TRUE(calls.empty());
}

}  // namespace RescLoaderTestLocal
