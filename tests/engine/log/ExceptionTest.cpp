/*
 * Checks what an Engine exception records when it is thrown: message, runtime type name, file,
 * line, function and the stack of callers. Small throwing functions that are kept out of line give
 * the stack a known shape, and Inspect runs the checks while the exception is being handled. The
 * other tests cover the default messages, catching by base type and the printed form.
 */
#include "engine/log/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A named namespace, so a build that exports symbols can name these frames.
namespace exception_test {

// Set by ThrowFromHelper just before it throws, so it has to be read after that call and not
// before.
int throwLine = 0;

// Must stay a function of its own: the tests look for its name as the throw site and for its
// caller in the next frame.
[[gnu::noinline]] void ThrowFromHelper() {
    // The throw has to stay on the very next line. A line put between the two would make the
    // recorded number differ from this one.
    throwLine = __LINE__ + 1;
    throw Engine::KeyNotFoundException("no key 7");
}

[[gnu::noinline]] void CallsThrower() {
    ThrowFromHelper();
    asm volatile("");  // keeps the call from becoming a tail call, so this frame stays on the stack
}

// Throws the same type as ThrowFromHelper, so only the place of the throw can tell the two apart.
[[gnu::noinline]] void ThrowFromOtherHelper() { throw Engine::KeyNotFoundException("no key 8"); }

}  // namespace exception_test

using exception_test::CallsThrower;
using exception_test::ThrowFromHelper;
using exception_test::ThrowFromOtherHelper;
using exception_test::throwLine;

namespace {

// Runs check on what thrower throws, inside the handler, so nothing is sliced.
template <typename F, typename G>
void Inspect(F&& thrower, G&& check) {
    try {
        thrower();
        // Reached only when thrower returns normally; without it, a thrower that did not throw
        // would pass with no check made.
        ADD_FAILURE() << "nothing was thrown";
    } catch (const Engine::Exception& e) {
        check(e);
    }
}

std::string TargetSiteOf(void (*thrower)()) {
    std::string site;
    // The site is copied into a string inside the handler, as the exception is gone once Inspect
    // returns.
    Inspect(thrower, [&](const Engine::Exception& e) { site = e.TargetSite(); });
    return site;
}

}  // namespace

TEST(Exception, RecordsThrowSiteAndCallerFrames) {
    Inspect(CallsThrower, [](const Engine::Exception& e) {
        EXPECT_EQ(e.Message(), "no key 7");
        EXPECT_STREQ(e.what(), "no key 7");
        EXPECT_TRUE(std::string(e.File()).ends_with("ExceptionTest.cpp"));
        EXPECT_EQ(e.Line(), throwLine);
        EXPECT_NE(std::string(e.Function()).find("ThrowFromHelper"), std::string::npos);

        const std::vector<std::string> lines = e.StackLines();
        // Guards the reads of lines[0] and lines[1] below: on failure it leaves this lambda at
        // once.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0],
                  "  at " + std::string(e.Function()) + " (" + e.File() + ":" + std::to_string(throwLine) + ")");
        // Without exported symbols a frame reads "module+0xoffset"; with them the caller is named,
        // right after the throw site: neither the constructor nor the thrower appears again.
        if (lines[1].find("+0x") == std::string::npos) {
            EXPECT_EQ(lines[1], "  at exception_test::CallsThrower()");
        }
        for (size_t i = 1; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            EXPECT_TRUE(lines[i].starts_with("  at "));
            EXPECT_EQ(lines[i].find("Exception::"), std::string::npos);
            EXPECT_EQ(lines[i].find("CaptureStack"), std::string::npos);
            EXPECT_EQ(lines[i].find("ThrowFromHelper"), std::string::npos);
        }
        // The trace is the same lines joined by newlines, so it opens with the first line and one
        // line break.
        EXPECT_EQ(e.StackTrace().substr(0, lines[0].size() + 1), lines[0] + "\n");
    });
}

TEST(Exception, TargetSiteIdentifiesTheThrowingFunction) {
    // Two separate throws from one function give the same site, so the value depends on the
    // function and not on the single exception.
    EXPECT_EQ(TargetSiteOf(ThrowFromHelper), TargetSiteOf(ThrowFromHelper));
    EXPECT_NE(TargetSiteOf(ThrowFromHelper), TargetSiteOf(ThrowFromOtherHelper));
}

TEST(Exception, KindsCarryRuntimeNamesAndDefaultMessages) {
    struct Case {
        std::function<void()> thrower;
        std::string typeName;
        std::string message;
    };
    // Without an argument a type supplies its own default text; with one, the text is used as
    // given. The last case shows that an empty string counts as given: the message stays empty and
    // does not fall back to the default.
    const std::vector<Case> cases = {
        {[] { throw Engine::Exception(); }, "System.Exception", "Exception of type 'System.Exception' was thrown."},
        {[] { throw Engine::ArgumentException(); }, "System.ArgumentException",
         "Value does not fall within the expected range."},
        {[] { throw Engine::ArgumentNullException(); }, "System.ArgumentNullException", "Value cannot be null."},
        {[] { throw Engine::ArgumentOutOfRangeException("index"); }, "System.ArgumentOutOfRangeException", "index"},
        {[] { throw Engine::InvalidOperationException(); }, "System.InvalidOperationException",
         "Operation is not valid due to the current state of the object."},
        {[] { throw Engine::NullReferenceException(); }, "System.NullReferenceException",
         "Object reference not set to an instance of an object."},
        {[] { throw Engine::IndexOutOfRangeException(); }, "System.IndexOutOfRangeException",
         "Index was outside the bounds of the array."},
        {[] { throw Engine::KeyNotFoundException(); }, "System.Collections.Generic.KeyNotFoundException",
         "The given key was not present in the dictionary."},
        {[] { throw Engine::FormatException("bad"); }, "System.FormatException", "bad"},
        {[] { throw Engine::IOException(); }, "System.IO.IOException", "I/O error occurred."},
        {[] { throw Engine::NotSupportedException(); }, "System.NotSupportedException",
         "Specified method is not supported."},
        {[] { throw Engine::NotImplementedException(); }, "System.NotImplementedException",
         "The method or operation is not implemented."},
        {[] { throw Engine::Exception(""); }, "System.Exception", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        try {
            c.thrower();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Engine::Exception& e) {
            // The name is the dotted runtime name, not the C++ one, and its prefix differs by
            // type, as with System.IO and System.Collections.Generic.
            EXPECT_EQ(e.TypeName(), c.typeName);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(Exception, ArgumentKindsAreCaughtAsArgumentException) {
    auto caughtAsArgument = [](const std::function<void()>& thrower) {
        // The handler for ArgumentException has to come first. Handlers are tried in order, and
        // the one for the base type would otherwise take the argument kinds too.
        try {
            thrower();
        } catch (const Engine::ArgumentException&) {
            return true;
        } catch (const Engine::Exception&) {
            return false;
        }
        // Reached when nothing is thrown, which counts as not caught.
        return false;
    };
    EXPECT_TRUE(caughtAsArgument([] { throw Engine::ArgumentNullException("key"); }));
    EXPECT_TRUE(caughtAsArgument([] { throw Engine::ArgumentOutOfRangeException("index"); }));
    EXPECT_FALSE(caughtAsArgument([] { throw Engine::InvalidOperationException(); }));
}

TEST(Exception, ToStringLeadsWithTypeAndMessage) {
    Inspect([] { throw Engine::FormatException("bad cell"); }, [](const Engine::Exception& e) {
        // Only the start is compared, since the frames after it depend on the build.
        EXPECT_TRUE(e.ToString().starts_with("System.FormatException: bad cell\n  at ")) << e.ToString();
    });
}
