/*
 * Tests a queue that runs events one after another, driven by Update calls. Update starts the next
 * event when none is running, and the event reports its end through the callback given to Active;
 * the one after it needs another Update. Fake events write their start, break and end to a
 * journal, so each test compares the whole sequence. The edge cases are breaking, ending inside
 * the start, clearing, and an end that comes from the wrong event or after the queue is gone.
 */
#include "core/effects/EventCache.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace EventCacheTestLocal {

namespace {

using Journal = std::vector<std::string>;

// Writes its start, break and end to a journal; ends when told, or at once when asked to.
class FakeEvent : public IEvent {
public:
    // The journal is held by pointer and must outlive the event.
    FakeEvent(std::string name, Journal& journal, bool endAtOnce = false)
        : name_(std::move(name)), journal_(&journal), endAtOnce_(endAtOnce) {}

    bool Active(dgEventFinish onFinish) override {
        journal_->push_back("start " + name_);
        // Stored before the early End below, which calls it.
        onFinish_ = std::move(onFinish);
        if (endAtOnce_) End();
        return true;
    }
    // Break does not report an end, so a broken event can still call End later; one test relies on
    // this.
    void Break() override { journal_->push_back("break " + name_); }
    void End() {
        journal_->push_back("end " + name_);
        // The copy keeps the callback alive during the call, even if the call lets go of the last
        // reference to this event.
        const dgEventFinish finish = onFinish_;
        finish(this);
    }

private:
    std::string name_;
    Journal* journal_;
    bool endAtOnce_;
    dgEventFinish onFinish_;
};

class EventCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }

    std::shared_ptr<FakeEvent> Make(std::string name, bool endAtOnce = false) {
        auto event = std::make_shared<FakeEvent>(std::move(name), journal_, endAtOnce);
        cache_.Add(event);
        return event;
    }

    Journal journal_;
    EventCache cache_{4};
};

TEST_F(EventCacheTest, RunsTheEventsOneAfterAnotherInTheOrderAdded) {
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    cache_.Update();
    // A second Update while an event runs starts nothing. The count of 2 covers only b and c, not
    // the running a.
    cache_.Update();  // a is still running
    EXPECT_EQ(cache_.count(), 2);
    a->End();
    cache_.Update();
    b->End();
    cache_.Update();
    c->End();
    cache_.Update();
    EXPECT_EQ(journal_, (Journal{"start a", "end a", "start b", "end b", "start c", "end c"}));
    EXPECT_EQ(cache_.current(), nullptr);
}

TEST_F(EventCacheTest, BreakStopsTheRunningEventAndKeepsOrDropsTheRest) {
    struct Case {
        bool isAll;
        int waiting;
        Journal journal;
    };
    // Three events are added and a is started. Breaking only a leaves b and c waiting, and the
    // next Update starts b; breaking all leaves none, so that Update starts nothing.
    const Case cases[] = {{false, 2, {"start a", "break a", "start b"}}, {true, 0, {"start a", "break a"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isAll);
        journal_.clear();
        EventCache cache(4);
        for (const char* name : {"a", "b", "c"}) cache.Add(std::make_shared<FakeEvent>(name, journal_));
        cache.Update();
        cache.Break(c.isAll);
        EXPECT_EQ(cache.current(), nullptr);
        EXPECT_EQ(cache.count(), c.waiting);
        cache.Update();
        EXPECT_EQ(journal_, c.journal);
    }
}

TEST_F(EventCacheTest, AnEndReportedByAnotherEventIsLoggedAndTheQueueMovesOn) {
    auto a = Make("a");
    Make("b");
    Make("c");
    cache_.Update();
    cache_.Break(false);
    cache_.Update();
    Engine::LogCapture log;
    a->End();  // a was broken: b is running
    cache_.Update();
    // There is no "end b": the report from a is logged as an error but still frees the running
    // place, so the next Update starts c.
    EXPECT_EQ(journal_, (Journal{"start a", "break a", "start b", "end a", "start c"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), Journal{"[EVENT.CACHE] event finish error!"});
}

TEST_F(EventCacheTest, AnEventMayEndInsideItsStart) {
    Make("a", true);
    Make("b");
    cache_.Update();
    // An event that ends within Active must not be left as the running one; b still waits for the
    // next Update.
    EXPECT_EQ(cache_.current(), nullptr);
    cache_.Update();
    EXPECT_EQ(journal_, (Journal{"start a", "end a", "start b"}));
}

TEST_F(EventCacheTest, ClearKeepsTheRunningEventAndNullIsIgnored) {
    auto a = Make("a");
    Make("b");
    cache_.Add(nullptr);
    EXPECT_EQ(cache_.count(), 2);
    cache_.Update();
    // Only the waiting b is dropped. The running a stays current, so its later end is accepted
    // without an error.
    cache_.Clear();
    EXPECT_EQ(cache_.count(), 0);
    Engine::LogCapture log;
    a->End();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(cache_.current(), nullptr);
}

TEST_F(EventCacheTest, AnEndAfterTheQueueIsGoneDoesNothing) {
    // The test shares ownership of the event, so it outlives the queue in the inner scope and
    // calls back after the queue is destroyed.
    auto a = std::make_shared<FakeEvent>("a", journal_);
    {
        EventCache cache(1);
        cache.Add(a);
        cache.Update();
    }
    Engine::LogCapture log;
    a->End();
    EXPECT_EQ(journal_, (Journal{"start a", "end a"}));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace EventCacheTestLocal
