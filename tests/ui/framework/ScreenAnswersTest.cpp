/*
 * Tests the object through which a screen registers its callbacks, called pages, for network
 * answers. A recording source takes the place of the network: it keeps the registered pages, and
 * its Answer method delivers an answer by hand. Results are read from the `seen` list, from the
 * source's own records and from the captured error log, because misuse is reported there and not
 * thrown.
 */
#include "ui/framework/ScreenAnswers.h"

#include "tests/ui/RecordingAnswers.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ScreenAnswersTestLocal {

namespace {

using Net::PROTOCOL_TYPE;
using UITest::RecordingAnswers;

// A body type known only to these tests, used to tell a matching body from a missing one or one of
// another type.
struct Card {
    int id = 0;
};

class ScreenAnswersTest : public ::testing::Test {
protected:
    // Several tests provoke errors on purpose, so console output is switched off. The setting is
    // static and must be restored in TearDown, or later tests would run silently.
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    std::shared_ptr<RecordingAnswers> source = std::make_shared<RecordingAnswers>();
    Engine::LogCapture log;
    std::vector<std::string> seen;
};

TEST_F(ScreenAnswersTest, AnUnboundScreenLogsOnceByItsNameAndRegistersNothing) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*use)(ScreenAnswers&);
    };
    // On, typed On and Clear each get a turn as the first call on an unbound object. Exactly one
    // message is expected, however many calls follow.
    const Case cases[] = {
        {"On first", [](ScreenAnswers& a) { a.On(PROTOCOL_TYPE::A_ITEM_USE, [] {}); a.Clear(); a.On(PROTOCOL_TYPE::A_MAIL_LIST, [] {}); }},
        {"typed On first", [](ScreenAnswers& a) { a.On<Card>(PROTOCOL_TYPE::A_PLAYER_LOCK, [](std::shared_ptr<Card>) {}); a.Clear(); }},
        {"Clear first", [](ScreenAnswers& a) { a.Clear(); a.On(PROTOCOL_TYPE::A_ITEM_USE, [] {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture belongs to the fixture and spans all cases, so the previous case's message
        // has to be dropped first.
        log.Clear();
        // Built without a source, which leaves it unbound. The report is once per object, not once
        // per run, as each case expects its own message.
        ScreenAnswers answers(UI::ItemInvenBoxUI);
        c.use(answers);
        EXPECT_FALSE(answers.linked());
        EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[ItemInvenBoxUI] answers are not linked"}));
    }
}

// Both screens register for A_MAIL_RECV on one source, so a Clear that went by protocol alone
// would also drop the mail screen's page.
TEST_F(ScreenAnswersTest, ClearRemovesWhatOnRegisteredForThatScreenOnly) {
    ScreenAnswers inven(source, UI::ItemInvenBoxUI);
    ScreenAnswers mail(source, UI::MailBoxUI);
    inven.On(PROTOCOL_TYPE::A_ITEM_USE, [this] { seen.push_back("inven use"); });
    inven.On(PROTOCOL_TYPE::A_MAIL_RECV, [this] { seen.push_back("inven recv"); });
    mail.On(PROTOCOL_TYPE::A_MAIL_RECV, [this] { seen.push_back("mail recv"); });

    inven.Clear();
    // Answer returns 0 when no page is left for the protocol; the line below gets 1 for the page
    // that mail still has.
    EXPECT_EQ(source->Answer(PROTOCOL_TYPE::A_ITEM_USE), 0);
    EXPECT_EQ(source->Answer(PROTOCOL_TYPE::A_MAIL_RECV), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"mail recv"}));
    EXPECT_EQ(source->Of(UI::MailBoxUI), (std::vector<PROTOCOL_TYPE>{PROTOCOL_TYPE::A_MAIL_RECV}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(ScreenAnswersTest, ATypedAnswerGetsItsBodyAndNullWithAnErrorOtherwise) {
    ScreenAnswers answers(source, UI::PlayerDetailBoxUI);
    answers.On<Card>(PROTOCOL_TYPE::A_PLAYER_LOCK, [this](std::shared_ptr<Card> card) {
        seen.push_back(card ? "card " + std::to_string(card->id) : "null");
    });
    answers.On(PROTOCOL_TYPE::A_MAIL_LIST, [this] { seen.push_back("plain"); });

    source->Answer(PROTOCOL_TYPE::A_PLAYER_LOCK, std::make_shared<Card>(Card{7}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    source->Answer(PROTOCOL_TYPE::A_MAIL_LIST, std::make_shared<Card>(Card{8}));  // a plain page ignores a body
    // A missing body and a body of another type end alike: the page still runs, with null, and one
    // error is logged for each. Typed pages therefore have to check their pointer.
    source->Answer(PROTOCOL_TYPE::A_PLAYER_LOCK);
    source->Answer(PROTOCOL_TYPE::A_PLAYER_LOCK, std::make_shared<int>(3));
    EXPECT_EQ(seen, (std::vector<std::string>{"card 7", "plain", "null", "null"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>(2, "[PlayerDetailBoxUI] answer A_PLAYER_LOCK came without its body")));
}

// Calling an empty std::function throws, so it is turned away at registration, with an error
// naming screen and protocol, instead of failing when the answer arrives.
TEST_F(ScreenAnswersTest, AnEmptyPageIsRefusedWhereItIsRegistered) {
    ScreenAnswers answers(source, UI::MailBoxUI);
    answers.On(PROTOCOL_TYPE::A_MAIL_LIST, std::function<void()>{});
    answers.On<Card>(PROTOCOL_TYPE::A_MAIL_VIEW, std::function<void(std::shared_ptr<Card>)>{});
    EXPECT_TRUE(source->pages.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[MailBoxUI] answer A_MAIL_LIST has no page to run",
                                                                              "[MailBoxUI] answer A_MAIL_VIEW has no page to run"}));
}

// Runs without the fixture, so it switches the console off and on again by itself. LinkSet returns
// its first argument and logs only when that is false, so a caller can use the result as a guard.
TEST(LinkSet, AnUnboundRequestLinkIsNamedInTheError) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::LogCapture log;
    EXPECT_TRUE(LinkSet(true, "TeamBadgeBoxUI", "sendBadgeEquip"));
    EXPECT_FALSE(LinkSet(false, "TeamBadgeBoxUI", "sendBadgeEquip"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[TeamBadgeBoxUI] sendBadgeEquip is not set"}));
    Engine::Debug::SetConsoleEnabled(true);
}

}  // namespace

}  // namespace ScreenAnswersTestLocal
