/*
 * Checks the exact text of Vesk error lines, with the engine clock run to a known time.
 */
#include "match/Log.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VeskLog, ErrorCarriesTheTimeSinceStartTheTagAndTheMessage) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    Engine::Application::RunFor(1.5);
    Engine::LogCapture log;
    Vesk::Log::Error("[T]", "a {0}", 5);
    // The inserted "{1}" must stay as it is, not be taken for a placeholder.
    Vesk::Log::Error("", "braces {0} stay", "{1}");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[G][1.50000][T] : a 5", "[G][1.50000] : braces {1} stay"}));
}

}  // namespace
