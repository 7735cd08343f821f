#include "net/answers/ScreenAnswerSource.h"

#include "engine/log/Debug.h"
#include "net/answers/PacketHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ScreenAnswerSourceTestLocal {

namespace {

using Net::PacketHandler;
using Net::PROTOCOL_TYPE;

struct Card {
    int id = 0;
};

// A source of its own over a fresh page table, as the pump makes the table at start.
class ScreenAnswerSourceTest : public ::testing::Test {
protected:
    ScreenAnswerSourceTest() {
        Engine::Debug::SetConsoleEnabled(false);
        PacketHandler::Destroy();
        PacketHandler::Initialize();
    }
    ~ScreenAnswerSourceTest() override {
        PacketHandler::Destroy();
        Engine::Debug::SetConsoleEnabled(true);
    }

    std::shared_ptr<Net::ScreenAnswerSource> source = std::make_shared<Net::ScreenAnswerSource>();
    Engine::LogCapture log;
    std::vector<std::string> seen;
};

// A refresh page hears its answer in whichever form the dispatch notifies it: no mismatch error.
TEST_F(ScreenAnswerSourceTest, APlainPageHearsBothNotificationForms) {
    ScreenAnswers answers(source, UI::PlayerInvenBoxUI);
    answers.On(PROTOCOL_TYPE::A_PLAYER_LOCK, [this] { seen.push_back("lock"); });
    answers.On<Card>(PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP, [this](std::shared_ptr<Card> card) {
        seen.push_back("card " + std::to_string(card ? card->id : -1));
    });
    EXPECT_TRUE(PacketHandler::PacketAction(PROTOCOL_TYPE::A_PLAYER_LOCK, std::make_shared<std::vector<int>>()));
    EXPECT_TRUE(PacketHandler::PacketAction(PROTOCOL_TYPE::A_PLAYER_LOCK));
    EXPECT_TRUE(PacketHandler::PacketAction(PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP, std::make_shared<Card>(Card{4})));
    EXPECT_EQ(seen, (std::vector<std::string>{"lock", "lock", "card 4"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// What a closing screen clears reaches nobody afterwards; the other screens keep their pages,
// and the screen registers again into a fresh register when it opens again.
TEST_F(ScreenAnswerSourceTest, AClosedScreenHearsNothingAndOthersKeepTheirPages) {
    ScreenAnswers inven(source, UI::ItemInvenBoxUI);
    ScreenAnswers top(source, UI::MainTopUI);
    inven.On(PROTOCOL_TYPE::A_ITEM_USE, [this] { seen.push_back("inven"); });
    top.On(PROTOCOL_TYPE::A_ITEM_USE, [this] { seen.push_back("top"); });

    inven.Clear();
    PacketHandler::PacketAction(PROTOCOL_TYPE::A_ITEM_USE);
    EXPECT_EQ(seen, (std::vector<std::string>{"top"}));
    EXPECT_EQ(PacketHandler::main->FindListenr(PROTOCOL_TYPE::A_ITEM_USE)->dicPage.size(), 1u);

    inven.On(PROTOCOL_TYPE::A_ITEM_USE, [this] { seen.push_back("inven again"); });
    PacketHandler::PacketAction(PROTOCOL_TYPE::A_ITEM_USE);
    EXPECT_EQ(seen, (std::vector<std::string>{"top", "top", "inven again"}));  // a new page goes last
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// A page may clear its own screen while the answer runs.
TEST_F(ScreenAnswerSourceTest, APageMayCloseItsScreenWhileAnswered) {
    ScreenAnswers answers(source, UI::TeamDeckSelectBoxUI);
    answers.On(PROTOCOL_TYPE::A_TEAM_DECK_OPEN, [&] {
        seen.push_back("open");
        answers.Clear();
    });
    PacketHandler::PacketAction(PROTOCOL_TYPE::A_TEAM_DECK_OPEN);
    PacketHandler::PacketAction(PROTOCOL_TYPE::A_TEAM_DECK_OPEN);
    EXPECT_EQ(seen, (std::vector<std::string>{"open"}));
}

TEST_F(ScreenAnswerSourceTest, ARegistrationBeforeThePageTableIsLostWithAnError) {
    PacketHandler::Destroy();
    ScreenAnswers(source, UI::MailBoxUI).On(PROTOCOL_TYPE::A_MAIL_LIST, [] {});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "registration of A_MAIL_LIST lost"));
}

}  // namespace

}  // namespace ScreenAnswerSourceTestLocal
