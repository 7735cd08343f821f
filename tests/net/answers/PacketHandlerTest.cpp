/*
 * Checks how callbacks are registered for an answer type and a UI slot, and which of them run when
 * that answer is notified. Most callbacks write a name into the fixture's journal, and Take hands
 * the journal over and empties it, so an expectation sees what ran since the previous one. The
 * page table is static state shared by the whole process, which is why the fixture destroys it
 * around each test. PacketRegister is tested on top of it, as an owner that withdraws its own
 * registrations.
 */
#include "net/answers/PacketHandler.h"
#include "net/answers/PacketRegister.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PacketHandlerTestLocal {

namespace {

using Net::PacketHandler;
using Net::PROTOCOL_TYPE;

struct Card {
    int id = 0;
};
using CardList = std::vector<std::shared_ptr<Card>>;

constexpr PROTOCOL_TYPE Lock = PROTOCOL_TYPE::A_PLAYER_LOCK;
constexpr PROTOCOL_TYPE MailView = PROTOCOL_TYPE::A_MAIL_VIEW;

// A fresh page table per test, and a journal of the callbacks that ran.
class PacketHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // Initialize keeps a table that already exists, so without this call a test could start
        // with the pages of an earlier one.
        PacketHandler::Destroy();
        PacketHandler::Initialize();
    }
    void TearDown() override {
        PacketHandler::Destroy();
        Engine::Debug::SetConsoleEnabled(true);
    }
    std::function<void()> Note(const std::string& name) {
        // The name is captured by value because the callback outlives this call. The captured
        // fixture pointer stays valid, since TearDown destroys the table before the fixture goes
        // away.
        return [this, name] { calls.push_back(name); };
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(PacketHandlerTest, ASlotRegisteredAgainKeepsItsPlaceWithTheNewCallback) {
    PacketHandler::PacketRegist(Lock, UI::MailBoxUI, Note("mail 1"));
    PacketHandler::PacketRegist(Lock, UI::PlayerInvenBoxUI, Note("inven"));
    // Same answer and same slot as the first registration, so this replaces the callback and adds
    // no page. The slot keeps its first position, hence "mail 2" before "inven" and a page count
    // of 2.
    PacketHandler::PacketRegist(Lock, UI::MailBoxUI, Note("mail 2"));
    PacketHandler::PacketRegist(MailView, UI::MailBoxUI, Note("mail view"));
    EXPECT_TRUE(PacketHandler::PacketAction(Lock));
    EXPECT_EQ(Take(), (std::vector<std::string>{"mail 2", "inven"}));
    EXPECT_EQ(PacketHandler::main->FindListenr(Lock)->dicPage.size(), 2u);
}

TEST_F(PacketHandlerTest, TheFormOfANotificationMustMatchTheRegistration) {
    std::vector<std::string> seen;
    PacketHandler::PacketRegist<Card>(Lock, UI::PlayerInfoBoxUI, [&](std::shared_ptr<Card> card) {
        seen.push_back(card ? "card " + std::to_string(card->id) : "null");
    });
    PacketHandler::PacketRegist(MailView, UI::MailBoxUI, Note("plain"));

    struct Case {
        const char* what;
        std::function<bool()> notify;
        std::vector<std::string> seen;
        std::vector<std::string> calls;
        std::size_t errors;
    };
    // A typed page is called with null when the value is of another type, but it is not called at
    // all when no value comes. A plain page is the reverse: a value makes it a mismatch.
    const Case cases[] = {
        {"a card", [] { return PacketHandler::PacketAction(Lock, std::make_shared<Card>(Card{7})); }, {"card 7"}, {}, 0},
        {"a list of cards", [] { return PacketHandler::PacketAction(Lock, std::make_shared<CardList>()); }, {"null"}, {}, 0},
        {"a null card", [] { return PacketHandler::PacketAction(Lock, std::shared_ptr<Card>()); }, {"null"}, {}, 0},
        {"no value to a typed page", [] { return PacketHandler::PacketAction(Lock); }, {}, {}, 1},
        {"a value to a plain page", [] { return PacketHandler::PacketAction(MailView, std::make_shared<Card>()); }, {}, {}, 1},
        {"no value to a plain page", [] { return PacketHandler::PacketAction(MailView); }, {}, {"plain"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        Engine::LogCapture log;
        // The result is true even in the mismatch rows: it tells that the answer has an entry, not
        // that a callback ran.
        EXPECT_TRUE(c.notify());
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>(c.errors, "Action : Error!!!"));
    }
}

TEST_F(PacketHandlerTest, ACallbackMayChangeThePagesOfTheAnswerBeingNotified) {
    // The first pass runs "mail", which removes itself, appends "item" and removes "stuff".
    // "inven" still runs after it, so removing the running page must not disturb the walk over the
    // others. The second pass finds "inven" and then "item".
    PacketHandler::PacketRegist(Lock, UI::MailBoxUI, [this] {
        calls.push_back("mail");
        PacketHandler::PacketDelete(Lock, UI::MailBoxUI);
        PacketHandler::PacketRegist(Lock, UI::ItemInvenBoxUI, Note("item"));
        PacketHandler::PacketDelete(Lock, UI::StuffInvenBoxUI);
    });
    PacketHandler::PacketRegist(Lock, UI::PlayerInvenBoxUI, Note("inven"));
    PacketHandler::PacketRegist(Lock, UI::StuffInvenBoxUI, Note("stuff"));

    // The removed page that had not run yet is skipped; the new one waits for the next time.
    EXPECT_TRUE(PacketHandler::PacketAction(Lock));
    EXPECT_EQ(Take(), (std::vector<std::string>{"mail", "inven"}));
    EXPECT_TRUE(PacketHandler::PacketAction(Lock));
    EXPECT_EQ(Take(), (std::vector<std::string>{"inven", "item"}));
}

TEST_F(PacketHandlerTest, ClearRemovesTheSlotsPagesAndDestructionOnlyItsOwnCallbacks) {
    {
        // Clear: the newer register's callback goes too; both have lost the page.
        PacketRegister first;
        first.Regist(Lock, UI::MailBoxUI, Note("first lock"));
        first.Regist(MailView, UI::MailBoxUI, Note("first view"));
        PacketRegister second;
        second.Regist(Lock, UI::MailBoxUI, Note("second lock"));
        first.Clear();
        EXPECT_FALSE(first.list().has_value());
        first.Clear();
        EXPECT_TRUE(PacketHandler::PacketAction(Lock));
        EXPECT_TRUE(PacketHandler::PacketAction(MailView));
        EXPECT_EQ(Take(), std::vector<std::string>{});

        Engine::LogCapture log;
        // A cleared register is spent: it logs one error and passes nothing on to the table, so
        // the notification below reaches no callback.
        first.Regist(Lock, UI::MailBoxUI, Note("spent"));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(PacketHandler::PacketAction(Lock));
        EXPECT_EQ(Take(), std::vector<std::string>{});
    }
    {
        // Destruction: the page the newer register replaced stays with its callback.
        auto older = std::make_unique<PacketRegister>();
        older->Regist(Lock, UI::MailBoxUI, Note("older lock"));
        older->Regist<Card>(MailView, UI::MailBoxUI, [this](std::shared_ptr<Card>) { calls.push_back("older view"); });
        PacketRegister newer;
        newer.Regist(Lock, UI::MailBoxUI, Note("newer lock"));
        // Lock now holds the newer register's callback, so it survives. The MailView page still
        // holds the older one's, so it goes, and the typed notification below adds nothing to the
        // journal.
        older.reset();
        PacketHandler::PacketAction(Lock);
        PacketHandler::PacketAction(MailView, std::make_shared<Card>());
        EXPECT_EQ(Take(), std::vector<std::string>{"newer lock"});
    }
}

TEST_F(PacketHandlerTest, NotificationsWithoutTableOrPages) {
    PacketHandler::Destroy();
    PacketRegister early;
    early.Regist(Lock, UI::MailBoxUI, Note("lost"));
    // The register records the registration although there was no table to take it. It is not
    // replayed later: the answer is still unknown after Initialize.
    EXPECT_EQ(early.list()->size(), 1u);
    EXPECT_FALSE(PacketHandler::PacketAction(Lock));
    PacketHandler::Initialize();
    EXPECT_FALSE(PacketHandler::PacketAction(Lock));

    PacketHandler::PacketRegist(Lock, UI::MailBoxUI, Note("mail"));
    PacketHandler::Initialize();  // a second call keeps the table
    PacketHandler::PacketDelete(Lock, UI::MailBoxUI);
    // Deleting a page twice, or one of an answer that was never registered, changes nothing. Lock
    // keeps its entry without pages and still answers true, while the delete creates no entry for
    // MailView, which answers false.
    PacketHandler::PacketDelete(Lock, UI::MailBoxUI);
    PacketHandler::PacketDelete(MailView, UI::MailBoxUI);
    EXPECT_TRUE(PacketHandler::PacketAction(Lock));
    EXPECT_FALSE(PacketHandler::PacketAction(MailView));
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

}  // namespace

}  // namespace PacketHandlerTestLocal
