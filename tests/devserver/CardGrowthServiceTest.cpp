/*
 * Spends experience items and jokers on one card and compares the client's state with expected
 * text, then with what a new login loads. GrowthState() writes the card and both item counts as
 * one string, so a single comparison covers everything a request may touch. The steps share one
 * club and run in order, so each starts from the counts the last accepted one left.
 */
#include "StockedClubFixture.h"

#include "club/card/PlayerBase.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace CardGrowthServiceTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::Result;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }
constexpr int Card = 10001;
constexpr int SmallExp = 201;   // worth 500
constexpr int Joker = 50001;

// Card 10001's experience and copies, and the two items the requests spend.
std::string GrowthState() {
    std::ostringstream out;
    // A card that is not held prints -1, which keeps it apart from a held card with 0 experience.
    // An item without an entry prints 0, so it makes no difference whether a used-up item stays in
    // the list.
    const auto card = CardManager::Inst().FindCard(Card);
    out << "exp " << (card ? card->playerExp() : -1) << " x" << (card ? card->playerCount : -1);
    for (int item : {SmallExp, Joker}) {
        const auto held = ItemManager::Inst().GetItemBase(item);
        out << " item" << item << ":" << (held ? held->itemCount : 0);
    }
    return out.str();
}

// A new club with three experience items and two jokers, logged in over loopback.
class CardGrowthService : public DevServerTest::StockedClubFixture {
protected:
    CardGrowthService() : StockedClubFixture("id-growth", "growth") {}

    void SetUp() override {
        StockedClubFixture::SetUp();
        StartClub([](DevServer::Store& db) {
            // Selecting from clubs supplies the user key without the test knowing it. The ids are
            // written out in the SQL and must stay equal to SmallExp and Joker.
            db.Prepare("INSERT OR REPLACE INTO items (user_key, item_id, count) SELECT user_key, 201, 3 FROM clubs").Run();
            db.Prepare("INSERT OR REPLACE INTO items (user_key, item_id, count) SELECT user_key, 50001, 2 FROM clubs").Run();
        });
    }
};

// Each request against the server: an accepted one leaves the client as a new login reads the
// store back; a refused one changes nothing.
TEST_F(CardGrowthService, ExperienceAndJokerAnswersMatchTheStore) {
    struct Step {
        const char* what;
        std::function<Result()> send;
        bool joker;
        bool ok;
        const char* after;  // the state after the answer, empty for a refusal
    };
    // Two items of 500 give exp 1000 and leave one, which is why asking for two again is refused.
    // Two jokers then raise the copies from 1 to 3 and leave none for the last step.
    const Step steps[] = {
        {"two experience items", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(Card, SmallExp, 2); }, false, true,
         "exp 1000 x1 item201:1 item50001:2"},
        {"more than held", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(Card, SmallExp, 2); }, false, false, ""},
        {"an item that gives no experience", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(Card, Joker, 1); }, false, false,
         ""},
        {"a card not held", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(99999, SmallExp, 1); }, false, false, ""},
        {"no items", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(Card, SmallExp, 0); }, false, false, ""},
        {"two jokers", [] { return GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(Card, Joker, 2); }, true, true,
         "exp 1000 x3 item201:1 item50001:0"},
        {"a joker not held", [] { return GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(Card, Joker, 1); }, true, false, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string before = GrowthState();
        std::shared_ptr<PlayerBase> card;
        PacketRead reader = GameSession::Reader(session_->ExchangeLast(step.send));
        const Result result = step.joker ? GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(reader, card)
                                         : GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(reader, card);
        EXPECT_EQ(result.isOK(), step.ok) << result.server();
        EXPECT_EQ(reader.Remaining(), 0u);
        if (!step.ok) {
            EXPECT_EQ(GrowthState(), before);
            continue;
        }
        // The codec must hand back the very object CardManager holds, not a copy of the card.
        EXPECT_EQ(card, CardManager::Inst().FindCard(Card));
        EXPECT_EQ(GrowthState(), step.after);
        // The first comparison covers what the answer did to the client; after the login the same
        // text must come from the store, so a change made on one side only fails here.
        Relogin();
        EXPECT_EQ(GrowthState(), step.after);
    }
}

}  // namespace

}  // namespace CardGrowthServiceTestLocal
