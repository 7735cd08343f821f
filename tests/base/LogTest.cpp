#include "base/Log.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LogTestLocal {

namespace {

class VeskLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Application::RunFor(1.5);
    }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }
};

TEST_F(VeskLogTest, EachLevelWritesTheCommonLineAtItsOwnLevel) {
    Engine::LogCapture log;
    Vesk::Log::Output("[T]", "a {0}", 5);
    Vesk::Log::Warning("[W]", "{0}/{1:D2}", "x", 7);
    Vesk::Log::Error("[E]", "plain");
    const std::vector<Engine::LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(log.Messages(Engine::LogType::Info), (std::vector<std::string>{"[G][1.50000][T] : a 5"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), (std::vector<std::string>{"[G][1.50000][W] : x/07"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[G][1.50000][E] : plain"}));
}

TEST_F(VeskLogTest, NullOrEmptyTagLeavesNothingBeforeTheSeparatorAndBracesAreNotReadTwice) {
    Engine::LogCapture log;
    Vesk::Log::Output(nullptr, "n");
    const char* none = nullptr;
    Vesk::Log::Output(none, "m");
    Vesk::Log::Output("", "braces {0} stay", "{1}");
    Vesk::Log::Output("{0}", "t");
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{"[G][1.50000] : n", "[G][1.50000] : m", "[G][1.50000] : braces {1} stay",
                                        "[G][1.50000]{0} : t"}));
}

TEST_F(VeskLogTest, OnIngamePrefixesTheTagAtInformationLevel) {
    Engine::LogCapture log;
    Vesk::Log::OnIngame("[X]", "go {0}", 1);
    Vesk::Log::OnIngame(nullptr, "bare");
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{"[G][1.50000][INGAME][X] : go 1", "[G][1.50000][INGAME] : bare"}));
}

TEST_F(VeskLogTest, AFormatThatDoesNotFitWritesTheRawFormatAndTheArguments) {
    struct Case {
        const char* format;
        std::string message;
    };
    const Case cases[] = {
        {"a {2}", "a {2} 5 x"},        // index past the arguments
        {"a {0", "a {0 5 x"},          // unclosed
        {"a } b", "a } b 5 x"},        // lone closing brace
        {"a {x}", "a {x} 5 x"},        // not a number
        {"{{0}} {0}{1}", "{0} 5x"},    // escapes still work when it fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Engine::LogCapture log;
        EXPECT_NO_THROW(Vesk::Log::Warning("[T]", c.format, 5, "x"));
        EXPECT_EQ(log.Messages(Engine::LogType::Warning),
                  (std::vector<std::string>{"[G][1.50000][T] : " + c.message}));
    }
}

}  // namespace

}  // namespace LogTestLocal
