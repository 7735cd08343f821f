/*
 * Drives the local server through the client's own send and receive functions and checks that
 * client and store stay in agreement. The long test runs a table of requests in order: ClubState
 * writes the client's managers out as text, and after an accepted change a new login must produce
 * the same text, while a refusal must leave it as it was. Later requests build on what earlier
 * ones left in the store, so the order of the table is part of the test. Two shorter tests cover
 * the welcome mail of a new club and a second login that pushes out the first connection.
 */
#include "StockedClubFixture.h"

#include "club/card/PlayerBase.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "club/items/ItemBase.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/PlayerExpInfo.h"
#include "club/items/UseItemResultInfo.h"
#include "club/mail/MailBase.h"
#include "club/mail/MailManager.h"
#include "club/roster/Roster.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "club/uniform/TeamUniformBase.h"
#include "core/flow/AppBreak.h"
#include "net/answers/GlobalProtocol.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

namespace ProgressServiceTestLocal {

namespace {

using DevServerTest::GameSession;
using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using Net::Result;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }
// The result codes as they arrive from the server, written as plain numbers and compared with
// Result::server(). A renumbering of the codes on the server's side therefore shows up as a failed
// step.
constexpr int Invalid = 7;
constexpr int NoMoney = 9;

// What the login loads carry of the club's progression, written out.
std::string ClubState() {
    std::ostringstream out;
    out << "gold " << UserInfo::gameMoney() << " cash " << UserInfo::cash() << " exp " << UserInfo::accountExp() << " badge "
        << UserTeamManager::Inst().badgeID() << "\n";
    // The loads list items by id; answers append new ones.
    std::map<int, int> items;
    // Keyed by id to take the order out of the comparison; without it an item appended by an
    // answer would differ from the same item loaded at login.
    for (const auto& item : ItemManager::Inst().itemList) items[item->itemID()] = item->itemCount;
    for (const auto& [id, count] : items) out << "item " << id << " x" << count << "\n";
    // Cards, decks and buffs are written in the order the managers hold them, so a different order
    // after the login counts as a difference too.
    for (const auto& card : CardManager::Inst().cards())
        out << "card " << card->playerTID() << " x" << card->playerCount << " exp " << card->playerExp() << "\n";
    for (int deck : TeamBuffManager::Inst().lstActiveDeckID) out << "deck " << deck << "\n";
    for (const auto& buff : TeamBuffManager::Inst().lstBuffBase)
        out << "buff " << buff->buffTID() << " " << static_cast<int>(buff->state()) << "\n";
    // Runes not yet begun are left out, so a rune first appears in the text when its development
    // starts.
    for (const auto& [id, rune] : TeamUpgradeManager::Inst().GetDicData())
        if (rune.state != TeamUpgrade::State::NoneDevelop) out << "rune " << id << " " << static_cast<int>(rune.state) << "\n";
    // Sorted by id like the items. Only whether a uniform is unlimited is written, not when a
    // limited one ends.
    std::map<int, bool> uniforms;
    for (const auto& uniform : TeamUniformManager::Inst().lstData) uniforms[uniform->uniformID()] = uniform->isUnlimited;
    for (const auto& [id, unlimited] : uniforms) out << "uniform " << id << (unlimited ? " unlimited" : " limited") << "\n";
    // Only roster 1 is written, the one the equip steps work on. An x after a slot's buff number
    // marks a closed slot, so opening or closing a slot changes the text even if its buff does
    // not.
    if (const auto roster = UserTeamManager::Inst().FindRoster(1)) {
        out << "roster 1 uniform " << roster->uniformID() << " buffs";
        for (const auto& slot : roster->teamBuffs.teamBuffs) out << " " << slot.teamBuffTID << (slot.isOpen ? "" : "x");
        out << "\n";
    }
    return out.str();
}

// A club stocked for the script below: its money, items and extra card are the amounts that the
// steps are counted against.
class ProgressService : public DevServerTest::StockedClubFixture {
protected:
    ProgressService() : StockedClubFixture("id-progress", "progress") {}

    // The mail and product managers are set up before the club starts. The callback writes to the
    // store directly, and each insert selects the user key from clubs, so it need not know the
    // key.
    void SetUp() override {
        StockedClubFixture::SetUp();
        MailManager::Inst().Initialize();
        ProductManager::Inst().Initialize();
        StartClub([](DevServer::Store& db) {
            // The speed-ups cost 10 cash a minute: 100 for a missing item, 300 for each half hour finished.
            db.Prepare("UPDATE clubs SET gold = 30000, cash = 1370").Run();
            // Two of the speed-up item. The first speed-up uses one; the next asks for two with
            // one left, so one is missing and costs 100 cash, which brings 1370 down to 1270.
            db.Prepare("INSERT INTO items (user_key, item_id, count) SELECT user_key, 301, 2 FROM clubs").Run();
            // Jokers for the step that trades one of them for copies of card 10001.
            db.Prepare("INSERT INTO items (user_key, item_id, count) SELECT user_key, 50001, 2 FROM clubs").Run();
            // A card outside the lineup, needed because the conversion to jokers refuses lineup
            // cards: the script tries 10001 first and is refused, then converts 20001.
            db.Prepare("INSERT INTO club_cards (user_key, player_id, count) SELECT user_key, 20001, 2 FROM clubs").Run();
        });
    }
    // The session goes before the server it talks to, and both before the managers that the
    // answers are read into.
    void TearDown() override {
        session_.reset();
        server_.reset();
        MailManager::Inst().Destroy();
        ProductManager::Inst().Destroy();
        StockedClubFixture::TearDown();
    }
};

using Recv = std::function<Result(PacketRead&)>;

// One row of the script. The test hands send to the session and gives the answer to recv, which
// takes nothing but the reader; receive functions with further results are wrapped in lambdas that
// store these in the test's local variables. For an accepted step with changes set to false the
// state is not compared at all, neither for a change nor for its absence.
struct Step {
    const char* what;
    std::function<Result()> send;
    Recv recv;
    int code;       // the server's result code: 0 accepted
    bool changes;   // an accepted step changes what the loads carry
};

// Each request in turn: an accepted one leaves the client as a new login reads the store back;
// a refused one reads its one byte, names its reason and changes nothing.
TEST_F(ProgressService, EachAnswerMatchesTheStoreAndEachRefusalChangesNothing) {
    // These variables receive what the answers carry. They are declared before the table because
    // its lambdas refer to them, and they outlive the loop so that the last values can be checked
    // after it.
    int id = 0;
    std::shared_ptr<TeamUniformBase> uniform;
    std::shared_ptr<PurcahseResult> bought;
    std::shared_ptr<UseItemResultInfo> used;
    std::shared_ptr<PlayerBase> card;
    std::shared_ptr<ItemBase> joker;
    std::int32_t jokers = 0;
    std::shared_ptr<MailBase> mail;
    std::shared_ptr<std::vector<PackageContentInfo>> contents;
    int added = 0;
    int page = 0;
    // Unknown until the mail list has been read. The later mail steps capture it by reference and
    // so send the value it has when they run; a capture by value would send the 0 it has while the
    // table is built.
    std::int64_t mailUID = 0;
    const auto G = MoneyType::Gold;
    const auto C = MoneyType::Cash;
    // The order matters. A deck opens once and is refused the second time; a buff has to be
    // started before it can be sped up, finished, collected and equipped; the box is bought before
    // it is opened, and the mail is received before it is removed. Refusals sit next to the
    // accepted step they contrast with. The speed-up with 1000 items comes when none are left, so
    // it would cost 1000 times 100 cash, far more than the 1270 on hand, and is answered with
    // NoMoney.
    const Step steps[] = {
        {"deck", [] { return GProtocol::OnSend_R_TEAM_DECK_OPEN(2); }, GProtocol::OnRecv_A_TEAM_DECK_OPEN, 0, true},
        {"deck again", [] { return GProtocol::OnSend_R_TEAM_DECK_OPEN(2); }, GProtocol::OnRecv_A_TEAM_DECK_OPEN, Invalid, false},
        {"deck of no row", [] { return GProtocol::OnSend_R_TEAM_DECK_OPEN(99); }, GProtocol::OnRecv_A_TEAM_DECK_OPEN, Invalid, false},
        {"buff", [G] { return GProtocol::OnSend_R_TEAM_BUFF_NEW(111101, G); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_NEW(r, id); }, 0, true},
        {"buff whose first level is not done", [G] { return GProtocol::OnSend_R_TEAM_BUFF_NEW(111102, G); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_NEW(r, id); }, Invalid, false},
        {"collect before time", [] { return GProtocol::OnSend_R_TEAM_BUFF_UPDATE(111101); }, GProtocol::OnRecv_A_TEAM_BUFF_UPDATE,
         Invalid, false},
        {"speed up with an item", [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(111101, 1, 301); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(r, id); }, 0, true},
        {"speed up with more items than held, the missing one paid in cash",
         [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(111101, 2, 301); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(r, id); }, 0, true},
        {"speed up with more missing items than the cash pays", [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(111101, 1000, 301); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(r, id); }, NoMoney, false},
        {"finish with money", [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(111101, 0, 0); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(r, id); }, 0, true},
        {"collect", [] { return GProtocol::OnSend_R_TEAM_BUFF_UPDATE(111101); }, GProtocol::OnRecv_A_TEAM_BUFF_UPDATE, 0, true},
        {"equip into a closed slot", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(111101, 1, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(r, id); }, Invalid, false},
        {"equip", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(111101, 1, 0); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(r, id); }, 0, true},
        {"unequip", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(1, 0); }, GProtocol::OnRecv_A_TEAM_BUFF_SLOT_UNEQUIP, 0,
         true},
        {"rune", [G] { return GProtocol::OnSend_R_TEAM_UPGRADE_NEW(101, G); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_UPGRADE_NEW(r, id); }, 0, true},
        {"rune finished with money", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(101, 0, 0); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(r, id); }, 0, false},
        {"rune collected", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(101); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(r, id); }, 0, true},
        {"rune collected again", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(101); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(r, id); }, Invalid, false},
        {"badge", [G] { return GProtocol::OnSend_R_BADGE_EQUIP(2, G); }, GProtocol::OnRecv_A_BADGE_EQUIP, 0, true},
        {"badge of no row", [G] { return GProtocol::OnSend_R_BADGE_EQUIP(99, G); }, GProtocol::OnRecv_A_BADGE_EQUIP, Invalid, false},
        {"uniform for a week", [] { return GProtocol::OnSend_R_UNIFORM_BUY(13, 7); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_UNIFORM_BUY(r, uniform); }, 0, true},
        {"uniform of no option", [] { return GProtocol::OnSend_R_UNIFORM_BUY(13, 5); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_UNIFORM_BUY(r, uniform); }, Invalid, false},
        {"uniform for ever", [] { return GProtocol::OnSend_R_UNIFORM_BUY(12, -1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_UNIFORM_BUY(r, uniform); }, 0, true},
        {"uniform worn", [] { return GProtocol::OnSend_R_UNIFORM_EQUIP(13, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_UNIFORM_EQUIP(r, id); }, 0, true},
        {"uniform not held", [] { return GProtocol::OnSend_R_UNIFORM_EQUIP(21, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_UNIFORM_EQUIP(r, id); }, Invalid, false},
        {"shop list", [] { return GProtocol::OnSend_R_SHOPPRODUCT_LIST(1); }, GProtocol::OnRecv_A_SHOPPRODUCT_LIST, 0, false},
        {"box bought", [] { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(1, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought); }, 0, true},
        {"past the limit", [] { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(1, 3); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought); }, Invalid, false},
        {"more than the cash", [] { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(3, 100); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought); }, NoMoney, false},
        {"gold for cash", [] { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(11, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought); }, 0, true},
        {"box opened", [] { return GProtocol::OnSend_R_ITEM_USE(101, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_USE(r, used); }, 0, true},
        {"box not held", [] { return GProtocol::OnSend_R_ITEM_USE(101, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_USE(r, used); }, NoMoney, false},
        {"item without a use", [] { return GProtocol::OnSend_R_ITEM_USE(601, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_USE(r, used); }, Invalid, false},
        {"experience item", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(10001, 201, 2); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(r, card); }, 0, true},
        {"experience for a card not held", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(99999, 201, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(r, card); }, Invalid, false},
        {"jokers for copies", [] { return GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(10001, 50001, 1); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(r, card); }, 0, true},
        {"a lineup card to jokers", [] { return GProtocol::OnSend_R_CARD_EXCHANGE_ITEM_JOKER(10001); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(r, joker, jokers); }, Invalid, false},
        {"a bench card to jokers", [] { return GProtocol::OnSend_R_CARD_EXCHANGE_ITEM_JOKER(20001); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(r, joker, jokers); }, 0, true},
        {"a joker used", [] { return GProtocol::OnSend_R_ITEM_USE_JOKER(20002); }, GProtocol::OnRecv_A_ITEM_USE_JOKER, 0, true},
        {"a joker for no player", [] { return GProtocol::OnSend_R_ITEM_USE_JOKER(99999); }, GProtocol::OnRecv_A_ITEM_USE_JOKER, Invalid,
         false},
        {"mail list", [] { return GProtocol::OnSend_R_MAIL_LIST(1); },
         [&](PacketRead& r) {
             const Result result = GProtocol::OnRecv_A_MAIL_LIST(r, added, page);
             // Keeps the uid of the first mail for the view, receive and removed-mail steps. The
             // check comes first because front() must not be called on an empty list; without a
             // mail the uid stays 0.
             if (MailManager::Inst().isValid()) mailUID = MailManager::Inst().lstBase->front()->mailUID;
             return result;
         },
         0, false},
        {"mail view", [&] { return GProtocol::OnSend_R_MAIL_VIEW(mailUID); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_MAIL_VIEW(r, mail); }, 0, false},
        {"mail received", [&] { return GProtocol::OnSend_R_MAIL_RECV({mailUID}); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_MAIL_RECV(r, contents); }, 0, true},
        {"mail received again", [&] { return GProtocol::OnSend_R_MAIL_RECV({mailUID}); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_MAIL_RECV(r, contents); }, Invalid, false},
        {"mail removed", [] { return GProtocol::OnSend_R_MAIL_REMOVE(); }, GProtocol::OnRecv_A_MAIL_REMOVE, 0, false},
        {"a removed mail", [&] { return GProtocol::OnSend_R_MAIL_VIEW(mailUID); },
         [&](PacketRead& r) { return GProtocol::OnRecv_A_MAIL_VIEW(r, mail); }, Invalid, false},
        {"cash price of the badge", [C] { return GProtocol::OnSend_R_BADGE_EQUIP(3, C); }, GProtocol::OnRecv_A_BADGE_EQUIP, Invalid,
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken before the request is sent, since the receive function changes the managers that
        // ClubState reads.
        const std::string before = ClubState();
        PacketRead reader = GameSession::Reader(session_->ExchangeLast(step.send));
        const Result result = step.recv(reader);
        EXPECT_EQ(result.isOK(), step.code == 0);
        EXPECT_EQ(result.server(), step.code);
        // The answer must be read to its last byte. This catches a receive function that stops
        // early, and a refusal that carries more than its code.
        EXPECT_EQ(reader.Remaining(), 0u);
        // What the client made of the answer by itself, before any new login.
        const std::string applied = ClubState();
        // Refused steps and accepted ones without a visible change end here, without a new login.
        // A refusal must leave the text exactly as it was.
        if (step.code != 0 || !step.changes) {
            if (step.code != 0) {
                EXPECT_EQ(applied, before);
            }
            continue;
        }
        // Without this check, an answer that neither the client nor the store acted on would pass
        // the comparison after the login.
        EXPECT_NE(applied, before);
        // The new login loads the managers from the store again. Equal texts then mean that the
        // client's own update and the server's write came to the same result; the next step goes
        // on from this freshly loaded state.
        Relogin();
        EXPECT_EQ(ClubState(), applied);
    }
    ASSERT_TRUE(uniform);
    // The last accepted purchase is uniform 12, asked for with -1 days, and it replaced the weekly
    // uniform 13 in this variable.
    EXPECT_TRUE(uniform->isUnlimited);
    ASSERT_TRUE(used);
    // The box gave three results. Two refused uses were read into the same variable afterwards, so
    // this also shows that a refusal leaves the earlier result in place.
    EXPECT_EQ(used->Count(), 3);
    // Card 20001 is of kind 2, whose conversion gives four of its jokers, whatever its copies.
    EXPECT_EQ(jokers, 4);
    ASSERT_TRUE(joker);
    // The answer names the joker of the converted card's kind, 50002, and not the 50001 that SetUp
    // put in stock.
    EXPECT_EQ(joker->itemID(), 50002);
    ASSERT_TRUE(contents);
    // Three contents from the one mail, still there after the second, refused attempt to receive
    // it.
    EXPECT_EQ(contents->size(), 3u);
    EXPECT_EQ(page, 1);
}

TEST_F(ProgressService, ANewClubFindsItsWelcomeMail) {
    int added = 0;
    int page = 0;
    // Page 1 is the first request of this test, so the mail it finds comes from the start of the
    // club and from no step here.
    PacketRead reader = GameSession::Reader(session_->ExchangeLast([] { return GProtocol::OnSend_R_MAIL_LIST(1); }));
    ASSERT_TRUE(GProtocol::OnRecv_A_MAIL_LIST(reader, added, page).isOK());
    EXPECT_EQ(added, 1);
    ASSERT_TRUE(MailManager::Inst().isValid());
    // The mail still has its attachment and cannot be removed yet; in the script above it is
    // received before the remove request.
    const auto& mail = MailManager::Inst().lstBase->front();
    EXPECT_TRUE(mail->isAttachItem);
    EXPECT_FALSE(mail->isCanRemove);
    EXPECT_TRUE(mail->IsValid());
}

}  // namespace

namespace {

// Logs the same account in on a second connection while the first is open, then follows the notice
// through the client: the server sends it to the first session, and the global handler turns it
// into an app break.
TEST_F(ProgressService, ASecondLoginBreaksTheFirstClientWithLoginOverlap) {
    GameSession second(server_->gamePort());
    // The same login data as the fixture's own session, so the server sees one account twice.
    PacketRead answer = GameSession::Reader(second.ExchangeLast([this] { return GProtocol::OnSend_R_ACCOUNT_LOGIN(Login()); }));
    ASSERT_EQ(Net::ReadBody<Net::Body::A_ACCOUNT_LOGIN>(answer).code, 0);
    std::optional<Net::Frame> logout;
    // Other frames may wait ahead of the notice and are passed over. The loop ends at the logout
    // frame, or when Receive has nothing more to give.
    while (auto frame = session_->Receive()) {
        if (frame->packetType == Number(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT)) {
            logout = std::move(frame);
            break;
        }
    }
    // Has to stop the test if no notice came, because the lines below read the frame out of the
    // optional.
    ASSERT_TRUE(logout);
    // Compares the whole body byte for byte, so both the reason and the layout of the message are
    // fixed.
    EXPECT_EQ(logout->body, Net::MessageBytes(Net::Body::E_ACCOUNT_LOGOUT{.logoutType = Net::Body::E_ACCOUNT_LOGOUT::LoginElsewhere}));
    PacketRead reader = GameSession::Reader(*logout);
    // The frame was taken off the session by hand, so it is passed to the client's handler here;
    // the break type checked next is what that handler sets.
    Net::GlobalProtocol::OnRecvMessage(PROTOCOL_TYPE::E_ACCOUNT_LOGOUT, reader);
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_LoginOverlap);
    // The older connection is closed; the newer one goes on.
    EXPECT_FALSE(session_->Receive());
    int added = 0;
    int page = 0;
    // An ordinary request over the second connection, to show that closing the first one did not
    // take the newer login with it.
    PacketRead list = GameSession::Reader(second.ExchangeLast([] { return GProtocol::OnSend_R_MAIL_LIST(1); }));
    EXPECT_TRUE(GProtocol::OnRecv_A_MAIL_LIST(list, added, page).isOK());
    EXPECT_EQ(added, 1);
}

}  // namespace

}  // namespace ProgressServiceTestLocal
