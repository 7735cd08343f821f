/*
 * Checks that functions added to the Debug log are called with the type and text of each line, and
 * what happens when such a function logs or removes itself during the call. Tests add their
 * listeners through the fixture, which keeps the tokens and removes the listeners afterwards. One
 * test also checks the text written for a logged exception.
 */
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace DebugListenerTestLocal {

namespace {

using Line = std::pair<Engine::LogType, std::string>;

class DebugListener : public ::testing::Test {
protected:
    void SetUp() override {
        wasEnabled_ = Engine::Debug::ConsoleEnabled();
        Engine::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        // The listeners capture locals of the test by reference, so none may outlive it. A test
        // that has already removed one leaves its token in the list, so removing the same token
        // twice has to be harmless.
        for (auto token : tokens_) Engine::Debug::RemoveListener(token);
        Engine::Debug::SetConsoleEnabled(wasEnabled_);
    }

    Engine::LogListenerToken Add(Engine::LogListener listener) {
        tokens_.push_back(Engine::Debug::AddListener(std::move(listener)));
        return tokens_.back();
    }

    std::vector<Engine::LogListenerToken> tokens_;
    bool wasEnabled_ = true;
};

}  // namespace

TEST_F(DebugListener, MirrorsEveryLineUntilRemoved) {
    std::vector<Line> seen;
    // The text arrives as a view, so it is copied into a string to be kept after the call.
    const auto token = Add([&](Engine::LogType type, std::string_view text) { seen.emplace_back(type, text); });
    Engine::Debug::Log("one");
    Engine::Debug::LogWarning("two");
    Engine::Debug::LogError("three");
    Engine::Debug::RemoveListener(token);
    Engine::Debug::LogError("after");

    const std::vector<Line> expected = {
        {Engine::LogType::Info, "one"}, {Engine::LogType::Warning, "two"}, {Engine::LogType::Error, "three"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(DebugListener, ListenerThatLogsDoesNotRecurse) {
    Engine::LogCapture capture;
    std::vector<std::string> seen;
    Add([&](Engine::LogType, std::string_view text) {
        seen.emplace_back(text);
        // This line is written while the listener is still running. It reaches the capture as
        // "echo boom" but is not handed back to the listener, which would otherwise echo without
        // end.
        Engine::Debug::Log("echo " + std::string(text));
    });
    Engine::Debug::LogError("boom");

    EXPECT_EQ(seen, std::vector<std::string>{"boom"});
    EXPECT_EQ(capture.Messages(Engine::LogType::Info), std::vector<std::string>{"echo boom"});
}

TEST_F(DebugListener, ListenerMayRemoveItselfWhileCalled) {
    std::vector<std::string> seen;
    // Declared before the lambda, which captures it by reference: the token is known only after
    // Add returns, and the lambda reads it later, when a line is logged.
    Engine::LogListenerToken once = 0;
    once = Add([&](Engine::LogType, std::string_view text) {
        seen.emplace_back("once " + std::string(text));
        Engine::Debug::RemoveListener(once);
    });
    Add([&](Engine::LogType, std::string_view text) { seen.emplace_back("always " + std::string(text)); });
    Engine::Debug::Log("a");
    Engine::Debug::Log("b");

    // "always a" shows that a removal during the call does not make the next listener miss the
    // line; the missing "once b" shows that it took effect.
    EXPECT_EQ(seen, (std::vector<std::string>{"once a", "always a", "always b"}));
}

TEST_F(DebugListener, LogExceptionWritesTypeMessageAndTrace) {
    Engine::LogCapture capture;
    try {
        throw Engine::InvalidOperationException("queue closed");
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    const auto errors = capture.Messages(Engine::LogType::Error);
    // The type, message and trace form one log entry, not one for each line of the trace.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("System.InvalidOperationException: queue closed\n  at ")) << errors[0];
}

}  // namespace DebugListenerTestLocal
