/*
 * Checks a polled HTTP download against a local responder, with the stall limit measured on a test
 * clock that moves only when told to. Each test waits in real time until the wanted bytes have
 * arrived, then advances the test clock to see whether the transfer gives up. Silence from the
 * server must end it, while a pause caused by the owner not taking bytes must not.
 */
#include "engine/platform/UrlTransfer.h"

#include "tests/engine/platform/HttpResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace UrlTransferTestLocal {

using Engine::UrlTransfer;
using namespace std::chrono_literals;

namespace {

// Polls until the condition holds or the transfer ends; false when neither came in ten seconds
// (a guard against a hang, not a measure).
bool PollUntil(UrlTransfer& transfer, const std::function<bool()>& condition) {
    const auto guard = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        // The condition is tested again on the way out, because the Poll that ended the transfer
        // may also have delivered what was waited for.
        if (transfer.Poll() || std::chrono::steady_clock::now() > guard) return condition();
        std::this_thread::yield();
    }
    return true;
}

UrlTransfer::Options WithStall(const TestClock& clock) {
    UrlTransfer::Options options;
    // The limit is tied to the given clock, so thirty seconds pass by a call to Advance and
    // without real waiting.
    options.stall = clock.Limit(30s);
    return options;
}

}  // namespace

TEST(UrlTransfer, ASilentServerFailsTheTransferOnceTheStallLimitPassesAndNotBefore) {
    const std::string body(1000, 'b');
    const std::string whole = HttpResponder::Whole(body);
    struct Case {
        const char* what;
        HttpResponder::Answer answer;
        // What the client has seen once the server's part is in.
        std::function<bool(const UrlTransfer&)> arrived;
    };
    // The second case stops after the whole response less its body, which is just the headers. The
    // third waits for 500 of 1000 bytes.
    const Case cases[] = {
        {"silent from the start", {"", 0, true}, [](const UrlTransfer&) { return true; }},
        {"headers and then nothing", {whole, whole.size() - body.size(), true},
         [](const UrlTransfer& t) { return t.responseCode() == 200; }},
        {"half the body and then nothing", HttpResponder::Stalled(body),
         [&](const UrlTransfer& t) { return t.held().size() == body.size() / 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpResponder server;
        server.Put("/file", c.answer);
        TestClock clock;
        UrlTransfer transfer(server.address() + "/file", WithStall(clock));
        // Both sides must be settled before the clock moves: data arriving after the Advance could
        // count as fresh activity and shift the limit.
        ASSERT_TRUE(PollUntil(transfer, [&] { return server.delivered("/file") == 1 && c.arrived(transfer); }));
        ASSERT_FALSE(transfer.isDone()) << transfer.error();

        // One millisecond short of the limit must not fail the transfer; the next millisecond
        // reaches it exactly and must.
        clock.Advance(30s - 1ms);
        EXPECT_FALSE(transfer.Poll());
        clock.Advance(1ms);
        EXPECT_TRUE(transfer.Poll());
        EXPECT_FALSE(transfer.ok());
        EXPECT_EQ(transfer.error(), "no data from the server for 30 s");
        // The half body received earlier is dropped on failure, so an owner can't take a partial
        // result.
        EXPECT_TRUE(transfer.held().empty());
    }
}

TEST(UrlTransfer, BytesTheOwnerHasNotTakenYetAreNoStall) {
    const std::string body(64 * 1024, 'h');
    HttpResponder server;
    server.Put("/file", body);
    TestClock clock;
    UrlTransfer::Options options = WithStall(clock);
    // The body is 64 times this limit, so the transfer has to pause long before the end.
    options.maxHeld = 1024;
    UrlTransfer transfer(server.address() + "/file", options);
    ASSERT_TRUE(PollUntil(transfer, [&] { return transfer.held().size() >= 1024; }));
    ASSERT_FALSE(transfer.isDone());

    // The transfer waits for its owner, who comes back after longer than the limit.
    clock.Advance(2min);
    EXPECT_FALSE(transfer.Poll());
    std::string got;
    std::uint8_t buffer[4096];
    while (true) {
        transfer.WaitForData();
        const std::size_t n = transfer.Take(buffer);
        got.append(reinterpret_cast<const char*>(buffer), n);
        // Both conditions are needed: a finished transfer may still hold bytes, and an empty Take
        // may only mean that more are on the way.
        if (n == 0 && transfer.isDone()) break;
    }
    EXPECT_TRUE(transfer.ok()) << transfer.error();
    EXPECT_EQ(got, body);
}

}  // namespace UrlTransferTestLocal
