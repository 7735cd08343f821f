/*
 * Covers how a failure becomes one report and how the game restarts after it. The plain test feeds
 * trace texts straight to the report formatter. The fixture tests throw real exceptions, hand them
 * to the crash handler from inside a catch block, and read the outcome from the captured error
 * log, the game log file, the time scale and the scene type. The handler remembers its last
 * failure between calls, so the order of throws and restarts inside a test decides what is
 * counted.
 */
#include "tests/core/AppShellFixture.h"

#include "engine/log/Exception.h"
#include "engine/platform/Paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// Kept out of line so that each thrower stays a frame of its own in the trace. The tests tell
// failures apart by this frame, and one of them expects its name in the report.
[[gnu::noinline]] void ThrowFromLoadStep() { throw Engine::InvalidOperationException("load step"); }
[[gnu::noinline]] void ThrowFromUpdate() { throw Engine::NullReferenceException(); }

template <class F>
void CatchInto(F&& f) {
    try {
        f();
    } catch (...) {
        // Must run inside the handler: std::current_exception gives a null pointer once the catch
        // block is left, and a null failure is not reported.
        AppCrash::CrashProcess(std::current_exception());
    }
}

// The game log file goes to a folder of the test's own.
class AppCrashTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        previousPersistent_ = Engine::Paths::persistentDataPath();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("vesk-core-crash-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::SetPersistentDataPath(folder_.string());
    }
    void TearDown() override {
        // The path is process-wide, so it goes back before the folder is removed and before the
        // shell is reset.
        Engine::Paths::SetPersistentDataPath(previousPersistent_);
        std::filesystem::remove_all(folder_);
        AppShellTest::TearDown();
    }

    // Reads in binary so that the carriage returns of a trace stay as written. A file that does
    // not exist gives an empty string.
    std::string GameLog() const {
        std::ifstream in(folder_ / "GameLog.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    std::string previousPersistent_;
    std::filesystem::path folder_;
};

}  // namespace

TEST(AppCrashReport, FirstSixPiecesOfTheTrace) {
    struct Case {
        const char* name;
        std::string trace;
        std::string report;
    };
    // A report is the trace in brackets, a newline, then "name( file)" for each piece between
    // carriage returns. The name ends before " (" and the file starts after the last slash of
    // either kind; where a mark is absent, the whole piece is used. So "  at C.Do () in
    // /data/app/C.cs:3" gives "  at C.Do( C.cs:3)". Line breaks between entries are the pieces'
    // own, which is why "a\rb" runs together as "a( a)b( b)".
    const Case cases[] = {
        {"editor trace: name before the arguments, file after the last backslash",
         "  at A.Run () [0x0] in C:\\src\\A.cs:12 \r\n  at B.Go (int) in C:\\src\\game\\B.cs:7 ",
         "[  at A.Run () [0x0] in C:\\src\\A.cs:12 \r\n  at B.Go (int) in C:\\src\\game\\B.cs:7 ]\n"
         "  at A.Run( A.cs:12 )\n  at B.Go( B.cs:7 )"},
        {"a piece without arguments or path is used whole", "native frame",
         "[native frame]\nnative frame( native frame)"},
        {"phone traces carry forward slashes", "  at C.Do () in /data/app/C.cs:3",
         "[  at C.Do () in /data/app/C.cs:3]\n  at C.Do( C.cs:3)"},
        {"empty pieces are skipped", "\r\r  at D.X () in D.cs:1\r",
         "[\r\r  at D.X () in D.cs:1\r]\n  at D.X(   at D.X () in D.cs:1)"},
        {"only six pieces are reported", "a\rb\rc\rd\re\rf\rg\rh",
         "[a\rb\rc\rd\re\rf\rg\rh]\na( a)b( b)c( c)d( d)e( e)f( f)"},
        {"an empty trace", "", "[]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppCrash::Report(c.trace), c.report);
    }
}

TEST_F(AppCrashTest, OneReportPerThrowingMethodUntilRestart) {
    Engine::LogCapture log;
    CatchInto(ThrowFromLoadStep);
    CatchInto(ThrowFromLoadStep);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    CatchInto(ThrowFromUpdate);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    CatchInto(ThrowFromUpdate);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    // Only the last method is remembered: the first one reports again.
    CatchInto(ThrowFromLoadStep);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    // This repeat stays silent. The restart then clears the remembered method, so the same throw
    // reports once more and makes the fourth.
    CatchInto(ThrowFromLoadStep);
    AppCrash::RestartGame(MsgID::Cancel);
    CatchInto(ThrowFromLoadStep);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
    // Each report is a record of the game log: "time, report".
    const std::string gameLog = GameLog();
    std::size_t records = 0;
    for (const std::string& report : log.Messages(Engine::LogType::Error)) {
        SCOPED_TRACE(report);
        // The time in front is not known here, so the match is tied to the separator before the
        // report and the newline after it.
        const std::size_t at = gameLog.find(", " + report + "\n");
        EXPECT_NE(at, std::string::npos);
        records += at != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(records, 4u);
    // Cancel only forgets the failure.
    EXPECT_EQ(AppScene::sceneType(), SceneType::None);
}

TEST_F(AppCrashTest, ReportOfAThrownErrorNamesItsThrowSite) {
    Engine::LogCapture log;
    CatchInto(ThrowFromLoadStep);
    const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
    // Stops the test here when nothing was logged, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    // The name is cut at " (" with its space, so the function's own "()" stays in it. The line
    // number is left open, but renaming the thrower or this source file breaks the match.
    EXPECT_TRUE(errors[0].starts_with("[  at void {anonymous}::ThrowFromLoadStep() ("));
    EXPECT_NE(errors[0].find("]\n  at void {anonymous}::ThrowFromLoadStep()( AppCrashTest.cpp:"), std::string::npos);
}

TEST_F(AppCrashTest, ReportStopsGameTimeUntilTheNextScenePushes) {
    AppScene::Load(SceneType::LobbyScene, true);
    Engine::Application::RunFrames(2);
    // A standard library exception takes the same path as the engine's own.
    CatchInto([] { throw std::runtime_error("library failure"); });
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    const float frozen = Engine::Time::time();
    Engine::Application::RunFrames(5);
    EXPECT_EQ(Engine::Time::time(), frozen);

    AppCrash::RestartGame(MsgID::Ok);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    EXPECT_EQ(ActiveScene(), "LoginScene");
    // The restart has already loaded the login scene, yet time stands still until a scene object
    // is pushed.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    PushSceneObject();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(AppCrashTest, KindsAndEmptyFailures) {
    Engine::LogCapture log;
    // Neither a null exception nor the null kind counts as a failure: no log entry, no stopped
    // time and, even with Ok as the answer, no restart.
    AppCrash::CrashProcess(std::exception_ptr{});
    AppCrash::CrashProcess(Crash::Null, MsgID::Ok);
    EXPECT_EQ(AppScene::sceneType(), SceneType::None);
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // A lost network restarts whatever the answer.
    AppCrash::CrashProcess(Crash::NetworkLost, MsgID::Cancel);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LoginScene);
}
