/*
 * Feeds an HTTP get a table of broken or unsuccessful answers from a local responder and checks
 * that each ends in an error, with an empty body and no file. Each case runs twice, in memory and
 * to a file. The time limit runs on a test clock, so a silence of thirty seconds costs no real
 * waiting: the poll loop moves that clock on once the responder has sent its part.
 */
#include "boot/login/HttpGet.h"

#include "tests/engine/platform/HttpResponder.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace HttpGetTestLocal {

using namespace std::chrono_literals;

namespace {

// Polls to the end; a stalled answer has its clock moved past the limit once the server's part
// is out. False when the get did not end in ten seconds (a guard against a hang).
bool PollToEnd(HttpGet& get, HttpResponder& server, TestClock& clock, bool stall) {
    const auto guard = std::chrono::steady_clock::now() + 10s;
    while (!get.Poll()) {
        if (std::chrono::steady_clock::now() > guard) return false;
        // The step is as long as the limit itself. Without the check for delivered bytes the limit
        // could pass before the server had sent its part, and the case would no longer be about an
        // answer that stalls.
        if (stall && server.delivered("/f") > 0) clock.Advance(30s);
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

// Whatever a careless server answers, the get ends with an error text and leaves no file.
TEST(HttpGet, AnAnswerThatIsNoWholeSuccessFailsWithTheReasonAndLeavesNoFile) {
    const std::string body(3000, 'x');
    // The error text must contain the fragment. An empty fragment is found at position 0 of any
    // text, so those cases ask for no more than a non-empty error.
    struct Case {
        const char* what;
        HttpResponder::Answer answer;
        std::string fragment;
        bool stall = false;
    };
    const Case cases[] = {
        {"a body cut short", HttpResponder::Cut(body), "transfer closed"},
        {"a body that stops coming", HttpResponder::Stalled(body), "no data from the server for 30 s", true},
        {"headers that stop coming", {"HTTP/1.1 200 OK\r\nContent-Len", std::string::npos, true},
         "no data from the server for 30 s", true},
        {"a server error", {HttpResponder::Whole("busy", "503 Service Unavailable")}, "503"},
        {"a redirect with nowhere to go", {HttpResponder::Whole("moved", "302 Found")}, "HTTP status 302"},
        {"not modified", {HttpResponder::Whole("", "304 Not Modified")}, "HTTP status 304"},
        {"an answer that is no HTTP", {"SSH-2.0-OpenSSH\r\n\r\n"}, ""},
        {"a length that is no number", {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nabc"}, ""},
        {"a chunk of no size", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n"}, ""},
        {"the connection closed at once", {"", 0}, ""},
    };
    for (const bool toFile : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (toFile ? ", to a file" : ", in memory"));
            // Server, clock and folder are new for each case and declared before the get, so the
            // get is destroyed first.
            HttpResponder server;
            server.Put("/f", c.answer);
            TestClock clock;
            TempFolder folder;
            const auto file = folder.path() / "f.part";
            const auto get = toFile ? std::make_unique<HttpGet>(server.address() + "/f", file, clock.Limit(30s))
                                    : std::make_unique<HttpGet>(server.address() + "/f", clock.Limit(30s));
            ASSERT_TRUE(PollToEnd(*get, server, clock, c.stall));
            EXPECT_FALSE(get->ok());
            EXPECT_FALSE(get->error().empty());
            EXPECT_NE(get->error().find(c.fragment), std::string::npos) << get->error();
            EXPECT_TRUE(get->body().empty());
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
}

}  // namespace HttpGetTestLocal
