/*
 * Checks that a server refuses requests from one club that name cards, mail or equipment of
 * another club, or things that do not exist. The fixture starts a local server, creates two clubs
 * through real logins and writes extra belongings for the second one straight into the database.
 * Requests go out over a club's own connection, and only the result byte of the answer is read.
 * The database is then read directly, so a refusal is judged by what is stored and not by the
 * answer alone.
 */
#include "GameSession.h"

#include "base/net/body/CardBodies.h"
#include "base/net/body/MailBodies.h"
#include "base/net/body/RosterBodies.h"
#include "base/net/body/ShopBodies.h"
#include "devserver/GameService.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/GProtocol.h"
#include "tests/net/LoadFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AccountSafetyTestLocal {

namespace {

using DevServerTest::GameSession;
namespace Body = Net::Body;

// Held as an int so that it compares directly with what Code returns.
constexpr int Invalid = static_cast<int>(DevServer::GameFailure::Invalid);
// Held by the second club only.
constexpr std::int32_t OtherCard = 20001;

// Two clubs on one server, each on its own connection: what one names of the other's, or of
// nobody's, is refused with a failure code and changes nothing.
class AccountSafety : public NetTest::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        // The server has to be up before the clubs are made, as each session connects to its game
        // port.
        server_ = std::make_unique<DevServer::LocalServer>(DevServerTest::ServerOptions(folder_.path()));
        mine_ = Club("id-safety-mine");
        other_ = Club("id-safety-other");
        // Keys are told apart by size: the club created first is taken to have the smaller one, so
        // the order of the two Club calls matters.
        mineKey_ = Int("SELECT MIN(user_key) FROM clubs");
        otherKey_ = Int("SELECT MAX(user_key) FROM clubs");
        DevServer::Store db = Store();
        // The other club gets two copies of the card and one piece of equipment, so the requests
        // below name things that do exist but belong to someone else.
        db.Prepare("INSERT INTO club_cards (user_key, player_id, count) VALUES (?1, ?2, 2)").Bind(1, otherKey_).Bind(2, OtherCard).Run();
        db.Prepare("INSERT INTO stuff (user_key, stuff_id) VALUES (?1, 3101)").Bind(1, otherKey_).Run();
    }
    void TearDown() override {
        // The sessions go before the server they are connected to. The send queue belongs to a
        // shared NetworkManager and would otherwise carry over into the next test.
        mine_.reset();
        other_.reset();
        server_.reset();
        NetworkManager::Inst().ResetSendQ();
        LoadFixture::TearDown();
    }

    std::unique_ptr<GameSession> Club(const std::string& userID) {
        auto session = std::make_unique<GameSession>(server_->gamePort());
        Body::R_ACCOUNT_LOGIN login;
        login.userID = userID;
        login.version = "1.0.0";
        session->CreateClub(login);
        return session;
    }
    // Opens the server's own database file anew on each call, so a query sees what the server has
    // stored by then.
    DevServer::Store Store() const { return DevServer::Store(folder_.path() / DevServer::LocalServer::DatabaseName); }
    std::int64_t Int(const std::string& sql, std::int64_t bound = 0) const {
        DevServer::Store db = Store();
        DevServer::Statement query = db.Prepare(sql);
        // A bound of 0 means that the statement has no parameter, so 0 itself cannot be looked up
        // through this helper.
        if (bound) query.Bind(1, bound);
        // -1 stands for no row. MIN and MAX give a row even when nothing matches, so callers check
        // that a key is above 0 instead of looking for -1.
        return query.Step() ? query.Int(0) : -1;
    }
    std::int64_t MailOf(std::int64_t userKey) const { return Int("SELECT MIN(mail_uid) FROM mailbox WHERE user_key = ?1", userKey); }
    std::int64_t PieceOf(std::int64_t userKey) const { return Int("SELECT MIN(uid) FROM stuff WHERE user_key = ?1", userKey); }
    std::int64_t ItemCount(std::int64_t userKey, int itemID) const {
        DevServer::Store db = Store();
        DevServer::Statement query = db.Prepare("SELECT count FROM items WHERE user_key = ?1 AND item_id = ?2");
        query.Bind(1, userKey).Bind(2, itemID);
        // An item the club has no row for counts as 0, so a first gain still compares as one more
        // than before.
        return query.Step() ? query.Int(0) : 0;
    }
    // Everything the two clubs hold, to show that a refusal changed nothing.
    std::string Holdings() const {
        DevServer::Store db = Store();
        std::string all;
        // Five columns each, so every query reads alike.
        for (const char* sql : {"SELECT user_key, gold, cash, exp, 0 FROM clubs ORDER BY user_key",
                                "SELECT user_key, item_id, count, 0, 0 FROM items ORDER BY user_key, item_id",
                                "SELECT user_key, player_id, count, locked, enchant FROM club_cards ORDER BY user_key, player_id",
                                "SELECT uid, user_key, owner, 0, 0 FROM stuff ORDER BY uid",
                                "SELECT mail_uid, user_key, received, 0, 0 FROM mailbox ORDER BY mail_uid",
                                "SELECT user_key, roster_no, idx, position, card_id FROM lineups ORDER BY user_key, roster_no, idx"}) {
            // The queries sort by key, so two snapshots differ only when the data does and not
            // because rows came back in another order.
            DevServer::Statement query = db.Prepare(sql);
            while (query.Step()) {
                for (int column = 0; column < 5; ++column) all += std::to_string(query.Int(column)) + " ";
                all += "\n";
            }
        }
        return all;
    }

    // The answer's result byte.
    template <Net::MessageBody B>
    static int Code(GameSession& session, const B& request) {
        const Net::Frame answer = session.ExchangeLast([&] { return Net::GProtocol::Send(request); });
        // An empty answer is marked as a failure here, because the -1 returned for it would pass a
        // caller that only asks for a code other than 0.
        EXPECT_FALSE(answer.body.empty());
        return answer.body.empty() ? -1 : answer.body.front();
    }

    DevServerTest::TempFolder folder_{"account-safety"};
    std::unique_ptr<DevServer::LocalServer> server_;
    std::unique_ptr<GameSession> mine_;
    std::unique_ptr<GameSession> other_;
    std::int64_t mineKey_ = 0;
    std::int64_t otherKey_ = 0;
};

// A claim that names one mail 85 times paid 85 times. It is refused whole; the mail is then
// claimed once, and once only.
TEST_F(AccountSafety, AMailNamedTwiceInOneClaimIsRefusedAndPaysOnce) {
    const std::int64_t mail = MailOf(mineKey_);
    ASSERT_GT(mail, 0);
    // Counted before any claim, so the test does not depend on how many of item 101 a new club
    // starts with.
    const std::int64_t before = ItemCount(mineKey_, 101);
    const std::string held = Holdings();
    // The round brackets make 85 copies of the uid; with braces the list would hold just the two
    // numbers 85 and mail.
    EXPECT_EQ(Code(*mine_, Body::R_MAIL_RECV{.mailUIDs = std::vector<std::int64_t>(85, mail)}), Invalid);
    EXPECT_EQ(Holdings(), held);

    // The refused claim must not have used up the mail: named once, it is accepted and adds
    // exactly one item.
    EXPECT_EQ(Code(*mine_, Body::R_MAIL_RECV{.mailUIDs = {mail}}), 0);
    EXPECT_EQ(ItemCount(mineKey_, 101), before + 1);
    EXPECT_EQ(Code(*mine_, Body::R_MAIL_RECV{.mailUIDs = {mail}}), Invalid);
    EXPECT_EQ(ItemCount(mineKey_, 101), before + 1);
}

TEST_F(AccountSafety, WhatAnotherAccountHoldsOrNobodyHoldsIsRefusedAndNothingChanges) {
    const std::int64_t otherMail = MailOf(otherKey_);
    const auto otherPiece = static_cast<std::int32_t>(PieceOf(otherKey_));
    // Without a real uid the server would refuse the request as naming nothing, and the cases on
    // the other club's belongings would pass without testing ownership.
    ASSERT_GT(otherMail, 0);
    ASSERT_GT(otherPiece, 0);
    // Paired below with the other club's mail, so the claim holds one valid entry. Paying that one
    // and skipping the other would change the holdings and fail the case.
    const std::int64_t myMail = MailOf(mineKey_);
    struct Case {
        const char* what;
        std::function<int()> send;
    };
    // Requests are wrapped in functions so that each is sent inside the loop, after its snapshot
    // is taken. Where a request takes a list, a usable entry comes first and the bad one second,
    // which catches a server that applies entries as it checks them.
    const Case cases[] = {
        // The lock changed the cards held and answered success for a list naming one not held.
        {"a lock naming the other club's card",
         [&] { return Code(*mine_, Body::R_PLAYER_LOCK{.lock = 1, .cardIDs = {10001, OtherCard}}); }},
        {"a lock naming no card", [&] { return Code(*mine_, Body::R_PLAYER_LOCK{.lock = 1, .cardIDs = {10001, 99999}}); }},
        {"a view of the other club's mail", [&] { return Code(*mine_, Body::R_MAIL_VIEW{.mailUID = otherMail}); }},
        {"a claim with the other club's mail",
         [&] { return Code(*mine_, Body::R_MAIL_RECV{.mailUIDs = {myMail, otherMail}}); }},
        {"the other club's piece worn",
         [&] { return Code(*mine_, Body::R_PLAYER_STUFF_EQUIP{.cardID = 10001, .stuffUID = otherPiece}); }},
        {"the other club's piece released", [&] { return Code(*mine_, Body::R_PLAYER_STUFF_RELEASE{.stuffUID = otherPiece}); }},
        {"the other club's card enchanted", [&] { return Code(*mine_, Body::R_PLAYER_ENCHANT_UP{.cardID = OtherCard}); }},
        {"the other club's card put in a lineup",
         [&] {
             // Position 13 here against 200 in the next case: this request is to be refused for
             // its card, that one for its position.
             return Code(*mine_, Body::R_LINEUP_CHANGE_PLAYER{.cardID = OtherCard, .rosterNo = 1, .index = 9, .position = 13});
         }},
        {"a lineup slot of no position",
         [&] { return Code(*mine_, Body::R_LINEUP_CHANGE_PLAYER{.cardID = 10001, .rosterNo = 1, .index = 9, .position = 200}); }},
        {"an optimized lineup with a slot of no position",
         [&] {
             // Slot 0 is in order and slot 1 has position 99, so the lineup must be turned down
             // whole and slot 0 left unwritten.
             return Code(*mine_, Body::R_LINEUP_OPTIMIZE{.rosterNo = 1,
                                                         .slots = {{.index = 0, .cardID = 10001, .position = 2},
                                                                   {.index = 1, .cardID = 10002, .position = 99}}});
         }},
        {"an item the club does not hold", [&] { return Code(*mine_, Body::R_ITEM_USE{.itemTID = 50001, .count = 1}); }},
        {"a product of no shop", [&] { return Code(*mine_, Body::R_SHOPPRODUCT_PURCHASE{.prdUID = 999, .count = 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case, so a change let through by one case is not reported again by
        // those after it.
        const std::string held = Holdings();
        // Any failure code will do, since the cases are refused for different reasons; only
        // success is ruled out.
        EXPECT_NE(c.send(), 0);
        EXPECT_EQ(Holdings(), held);
    }
}

}  // namespace

}  // namespace AccountSafetyTestLocal
