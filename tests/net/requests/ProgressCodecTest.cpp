/*
 * Checks how requests are written and answers are read for items, mail, the shop, team buffs and
 * upgrades, badges and uniforms. A request passes through an OnSend call into the send queue,
 * taking a lock and raising the waiting overlay, and the tests look at all three. An answer is
 * built as bytes, wrapped in a PacketRead and given to its OnRecv call, after which the tests look
 * at the out values, the managers and UserInfo. Those are process-wide, so the fixture resets the
 * queue, locks and overlay around each test. The later tests cover answers that are refused, cut
 * short or about things not held.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/CardBodies.h"
#include "base/net/body/ItemBodies.h"
#include "base/net/body/MailBodies.h"
#include "base/net/body/ShopBodies.h"
#include "base/net/body/TeamBodies.h"
#include "club/card/PlayerBase.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/UseItemResultInfo.h"
#include "club/mail/MailBase.h"
#include "club/mail/MailManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "net/connection/NetworkManager.h"
#include "net/requests/Packet.h"
#include "tables/card/PlayerTBL.h"
#include "tests/net/BodyMessage.h"
#include "tests/net/LoadFixture.h"
#include "tests/net/WireBody.h"
#include "tests/net/requests/WaitingOverlay.h"
#include "ui/overlay/WaitingUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace NetTest {

namespace ProgressCodecTestLocal {

namespace {

using Net::GProtocol;
using Net::PacketRead;
using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// One request: the call that sends it, and the number and exact bytes that must then stand in the
// queue.
struct SendCase {
    const char* what;
    std::function<Net::Result()> send;
    PROTOCOL_TYPE number;
    std::vector<std::uint8_t> body;
};

// Adds to the load fixture what these calls touch besides the tables: the waiting overlay, the
// mail manager and the product manager.
class ProgressCodec : public LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        // The overlay is loaded from the resources folder, so the base set-up has to come first.
        // If this assertion fails, gtest skips the test body but still runs TearDown, with the
        // overlay's pointer possibly null.
        ASSERT_TRUE(MakeWaitingOverlay());
        MailManager::Inst().Initialize();
        ProductManager::Inst().Initialize();
        Reset();
    }
    void TearDown() override {
        // This has to come before the overlay's pointer is cleared, since Reset leaves the overlay
        // alone once the pointer is null.
        Reset();
        WaitingUI::main = nullptr;
        MailManager::Inst().Destroy();
        ProductManager::Inst().Destroy();
        LoadFixture::TearDown();
    }
    // Undoes the three traces of a send: the queued packet, the lock on its number and the waiting
    // overlay's count. The null check covers a set-up that failed before the overlay was made.
    static void Reset() {
        NetworkManager::Inst().ResetSendQ();
        Packet::UnlockAll();
        if (WaitingUI::main) WaitingUI::Break();
    }
    // Takes the bytes as the whole answer, result byte included, so a test can build a refused
    // answer from that one byte.
    static PacketRead Answer(PROTOCOL_TYPE type, const WireBody& body) {
        return PacketRead(Net::SERVER_TYPE::GSERVER, static_cast<int>(type), body.bytes);
    }
};

TEST_F(ProgressCodec, EverySendWritesItsNumberAndBodyAndTakesItsLock) {
    using P = PROTOCOL_TYPE;
    // The arguments within a row mostly differ, so that two swapped fields show up in the bytes.
    // The mail id 0x100000002 needs more than 32 bits: cut to an int it would become 2. In the two
    // rows taken as id, count, item, the body holds the item before the count, so the call with
    // 1001, 3, 501 must write 1001, 501, 3.
    const SendCase cases[] = {
        {"team exp", [] { return GProtocol::OnSend_R_ITEM_TEAM_EXP_USE(3, 2); }, P::R_ITEM_TEAM_EXP_USE,
         Bytes(Body::R_ITEM_TEAM_EXP_USE{.itemTID = 3, .count = 2})},
        {"player exp", [] { return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(10001, 301, 4); }, P::R_ITEM_PLAYER_EXP_USE,
         Bytes(Body::R_ITEM_PLAYER_EXP_USE{.cardID = 10001, .itemTID = 301, .count = 4})},
        {"joker for copies", [] { return GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(10001, 401, 2); },
         P::R_ITEM_JOKER_EXCHANGE_CARD, Bytes(Body::R_ITEM_JOKER_EXCHANGE_CARD{.cardID = 10001, .itemTID = 401, .itemCount = 2})},
        {"card to joker", [] { return GProtocol::OnSend_R_CARD_EXCHANGE_ITEM_JOKER(10001); }, P::R_CARD_EXCHANGE_ITEM_JOKER,
         Bytes(Body::R_CARD_EXCHANGE_ITEM_JOKER{.cardID = 10001})},
        {"use joker", [] { return GProtocol::OnSend_R_ITEM_USE_JOKER(10002); }, P::R_ITEM_USE_JOKER,
         Bytes(Body::R_ITEM_USE_JOKER{.cardID = 10002})},
        {"mail list", [] { return GProtocol::OnSend_R_MAIL_LIST(1); }, P::R_MAIL_LIST, Bytes(Body::R_MAIL_LIST{.pageNo = 1})},
        {"mail view", [] { return GProtocol::OnSend_R_MAIL_VIEW(0x100000002LL); }, P::R_MAIL_VIEW,
         Bytes(Body::R_MAIL_VIEW{.mailUID = 0x100000002LL})},
        {"mail recv of two", [] { return GProtocol::OnSend_R_MAIL_RECV({7, 9}); }, P::R_MAIL_RECV,
         Bytes(Body::R_MAIL_RECV{.mailUIDs = {7, 9}})},
        {"mail remove", [] { return GProtocol::OnSend_R_MAIL_REMOVE(); }, P::R_MAIL_REMOVE, {}},
        {"shop list", [] { return GProtocol::OnSend_R_SHOPPRODUCT_LIST(3); }, P::R_SHOPPRODUCT_LIST,
         Bytes(Body::R_SHOPPRODUCT_LIST{.productGroup = 3})},
        {"purchase", [] { return GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(12, 1); }, P::R_SHOPPRODUCT_PURCHASE,
         Bytes(Body::R_SHOPPRODUCT_PURCHASE{.prdUID = 12, .count = 1})},
        {"item use", [] { return GProtocol::OnSend_R_ITEM_USE(101, 2); }, P::R_ITEM_USE,
         Bytes(Body::R_ITEM_USE{.itemTID = 101, .count = 2})},
        {"deck open", [] { return GProtocol::OnSend_R_TEAM_DECK_OPEN(2); }, P::R_TEAM_DECK_OPEN, Bytes(Body::R_TEAM_DECK_OPEN{2})},
        {"buff new", [] { return GProtocol::OnSend_R_TEAM_BUFF_NEW(1001, MoneyType::Cash); }, P::R_TEAM_BUFF_NEW,
         Bytes(Body::R_TEAM_BUFF_NEW{1001, MoneyType::Cash})},
        {"buff fast with money", [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(1001, 0, 0); },
         P::R_TEAM_BUFF_FAST_PRODUCT, Bytes(Body::R_TEAM_BUFF_FAST_PRODUCT{1001, 0, 0})},
        {"buff fast with items: taken as id, count, item", [] { return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(1001, 3, 501); },
         P::R_TEAM_BUFF_FAST_PRODUCT, Bytes(Body::R_TEAM_BUFF_FAST_PRODUCT{1001, 501, 3})},
        {"buff update", [] { return GProtocol::OnSend_R_TEAM_BUFF_UPDATE(1001); }, P::R_TEAM_BUFF_UPDATE,
         Bytes(Body::R_TEAM_BUFF_UPDATE{1001})},
        {"buff slot equip", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(1001, 1, 2); }, P::R_TEAM_BUFF_SLOT_EQUIP,
         Bytes(Body::R_TEAM_BUFF_SLOT_EQUIP{1001, 1, 2})},
        {"buff slot unequip", [] { return GProtocol::OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(1, 2); }, P::R_TEAM_BUFF_SLOT_UNEQUIP,
         Bytes(Body::R_TEAM_BUFF_SLOT_UNEQUIP{1, 2})},
        {"upgrade new", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_NEW(11, MoneyType::Gold); }, P::R_TEAM_UPGRADE_NEW,
         Bytes(Body::R_TEAM_UPGRADE_NEW{11, MoneyType::Gold})},
        {"upgrade fast: taken as id, count, item", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(11, 2, 502); },
         P::R_TEAM_UPGRADE_FAST_PRODUCT, Bytes(Body::R_TEAM_UPGRADE_FAST_PRODUCT{11, 502, 2})},
        {"upgrade update", [] { return GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(11); }, P::R_TEAM_UPGRADE_UPDATE,
         Bytes(Body::R_TEAM_UPGRADE_UPDATE{11})},
        {"badge", [] { return GProtocol::OnSend_R_BADGE_EQUIP(4, MoneyType::Cash); }, P::R_BADGE_EQUIP,
         Bytes(Body::R_BADGE_EQUIP{4, MoneyType::Cash})},
        {"uniform buy", [] { return GProtocol::OnSend_R_UNIFORM_BUY(12, 7); }, P::R_UNIFORM_BUY, Bytes(Body::R_UNIFORM_BUY{12, 7})},
        {"uniform equip", [] { return GProtocol::OnSend_R_UNIFORM_EQUIP(12, 2); }, P::R_UNIFORM_EQUIP,
         Bytes(Body::R_UNIFORM_EQUIP{12, 2})},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed on every round: the queue and the overlay are expected to count exactly 1, and
        // two rows share the number R_TEAM_BUFF_FAST_PRODUCT, so the second would be refused while
        // the first one's lock was held.
        Reset();
        EXPECT_TRUE(c.send().isOK());
        // An assertion rather than an expectation, because front on an empty queue is undefined.
        ASSERT_EQ(NetworkManager::Inst().SendQCount(), 1);
        const NetworkSend& sent = NetworkManager::Inst().SendQ().front();
        EXPECT_EQ(sent.packetType, static_cast<int>(c.number));
        EXPECT_EQ(sent.eENC, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        EXPECT_EQ(sent._buff, c.body);
        EXPECT_TRUE(Packet::IsLock(c.number));
        EXPECT_EQ(WaitingUI::main->count(), 1);
        // Sends the same request again while its lock is still held. The refusal comes from the
        // client itself and is told apart from a server's result by client().
        EXPECT_EQ(c.send().client(), Net::Result::ClientLocked);
    }
}

TEST_F(ProgressCodec, TheFiguresOfTheBodies) {
    GProtocol::OnSend_R_MAIL_RECV({7, 9});
    // Two mail ids of eight bytes make 16, which leaves one byte for the rest of the body. The
    // fixed figure catches a change in the layout that the table above could miss, since its
    // expected bytes come from the body types themselves.
    EXPECT_EQ(NetworkManager::Inst().SendQ().front()._buff.size(), 17u);
}

// A shop entry in which only the id varies, so a test can tell products apart by uid and check any
// other field against a known value.
Body::ProductEntry Product(int uid) {
    return {.prdUID = uid,
            .prdType = 2,
            .prdSeq = 1,
            .itemID = 101,
            .itemCount = 1,
            .buyMethod = 0,
            .buyAmount = 500,
            .saleAmount = 0,
            .buyMaxCount = 3,
            .buyNowCount = 0,
            .remainSeconds = 600};
}

TEST_F(ProgressCodec, AProductListReplacesTheProductsHeld) {
    PacketRead reader = AnswerOf(Body::A_SHOPPRODUCT_LIST{.products = {Product(1), Product(2), Product(3)}});
    EXPECT_TRUE(GProtocol::OnRecv_A_SHOPPRODUCT_LIST(reader).isOK());
    // Nothing may be left over: an entry read too short or too long would shift the ones after it.
    EXPECT_EQ(reader.Remaining(), 0u);
    ASSERT_TRUE(ProductManager::Inst().FindProduct(3));
    // Reads a field from late in the third entry, which comes out right only if the two entries
    // before it were read at their full length.
    EXPECT_EQ(ProductManager::Inst().FindProduct(3)->buyMaxCount, 3);
    // An answer without products is a valid list, not a failure: it empties the shop, so product 1
    // from the first answer is gone.
    PacketRead empty = AnswerOf(Body::A_SHOPPRODUCT_LIST{.products = {}});
    GProtocol::OnRecv_A_SHOPPRODUCT_LIST(empty);
    EXPECT_FALSE(ProductManager::Inst().FindProduct(1));
}

TEST_F(ProgressCodec, TheUniformsOwnershipByteHasTheLastWord) {
    struct Case { int ownership; int seconds; bool unlimited; };
    // The seconds do not decide: ownership 1 is limited even with -1 seconds, and ownership 2 is
    // unlimited although 600 seconds are given.
    const Case cases[] = {{1, -1, false}, {2, 600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownership);
        // Both rounds buy uniform 12, so the first round's uniform must go before the second is
        // judged.
        TeamUniformManager::Inst().Clear();
        std::shared_ptr<TeamUniformBase> uniform;
        PacketRead reader =
            AnswerOf(Body::A_UNIFORM_BUY{12, static_cast<std::uint8_t>(c.ownership), {MoneyType::Gold, 900}, c.seconds});
        ASSERT_TRUE(GProtocol::OnRecv_A_UNIFORM_BUY(reader, uniform).isOK());
        ASSERT_TRUE(uniform);
        EXPECT_EQ(uniform->isUnlimited, c.unlimited);
        EXPECT_EQ(UserInfo::gameMoney(), 900);
    }
    std::shared_ptr<TeamUniformBase> untouched;
    // The same body sent with result 3 is refused. The caller's pointer stays empty and no byte is
    // left unread.
    PacketRead failed = AnswerOf(Body::A_UNIFORM_BUY{}, 3);
    EXPECT_FALSE(GProtocol::OnRecv_A_UNIFORM_BUY(failed, untouched).isOK());
    EXPECT_FALSE(untouched);
    EXPECT_EQ(failed.Remaining(), 0u);
}

TEST_F(ProgressCodec, AnItemUseWithoutRewardsStillFillsTheLevelUpValues) {
    // The value before the answer. The handler has to take it over as prevExp before it stores the
    // answer's 90, otherwise both ends of the level-up would read 90.
    UserInfo::SetExp(40);
    std::shared_ptr<UseItemResultInfo> info;
    PacketRead reader =
        AnswerOf(Body::A_ITEM_USE{.itemTID = 3, .used = 1, .rewards = {}, .exp = 90, .money = {.gold = 10, .cash = 20}});
    ASSERT_TRUE(GProtocol::OnRecv_A_ITEM_USE(reader, info).isOK());
    ASSERT_TRUE(info);
    // No rewards still gives a result object, with a count of 0, so the caller can read the
    // level-up values without a null check.
    EXPECT_EQ(info->Count(), 0);
    EXPECT_EQ(info->levelupInfo.prevExp(), 40);
    EXPECT_EQ(info->levelupInfo.currExp(), 90);
    EXPECT_EQ(UserInfo::accountExp(), 90);
    EXPECT_EQ(UserInfo::cash(), 20);
}

TEST_F(ProgressCodec, MailContentsMergeOnlyWhenKindAndIdMatch) {
    std::shared_ptr<std::vector<PackageContentInfo>> list;
    PacketRead reader = AnswerOf(Body::A_MAIL_RECV{.mailUIDs = {},
                                                  .contents = {{.kind = 5, .contentID = 101, .count = 5},
                                                               {.kind = 5, .contentID = 101, .count = 3},
                                                               {.kind = 4, .contentID = 101, .count = 1}}});
    ASSERT_TRUE(GProtocol::OnRecv_A_MAIL_RECV(reader, list).isOK());
    ASSERT_TRUE(list);
    // Three lines become two. The lines of kind 5 with id 101 add up to 5 + 3 = 8, while the line
    // of kind 4 keeps its own place despite the same id, because it is a card.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].contentCount, 8);
    EXPECT_FALSE((*list)[0].isCard());
    EXPECT_TRUE((*list)[1].isCard());
    // The held stock gets the same 8 as the merged line, so the card of id 101 has not been
    // counted as an item.
    EXPECT_EQ(ItemManager::Inst().GetItemBase(101)->itemCount, 8);
}

// Two lines of one item whose counts sum past the int range: the shown line and the held item
// stay at the top of the range, neither wraps to a negative count.
TEST_F(ProgressCodec, MailContentsThatSumPastTheIntRangeStayAtItsTop) {
    std::shared_ptr<std::vector<PackageContentInfo>> list;
    PacketRead reader = AnswerOf(Body::A_MAIL_RECV{.mailUIDs = {},
                                                  .contents = {{.kind = 5, .contentID = 101, .count = 2'000'000'000},
                                                               {.kind = 5, .contentID = 101, .count = 500'000'000}}});
    ASSERT_TRUE(GProtocol::OnRecv_A_MAIL_RECV(reader, list).isOK());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    // The true sum is 2,500,000,000, which is 352,516,353 above the largest int.
    EXPECT_EQ((*list)[0].contentCount, std::numeric_limits<int>::max());
    EXPECT_EQ(ItemManager::Inst().GetItemBase(101)->itemCount, std::numeric_limits<int>::max());
}

TEST_F(ProgressCodec, AMailListOnlyReadsAndNeverFails) {
    // Both start at -1, a value the answer does not carry, so the checks below prove that the
    // handler wrote them.
    int added = -1;
    int page = -1;
    PacketRead reader = AnswerOf(Body::A_MAIL_LIST{
        .pageNo = 2,
        .total = 0,
        .mails = {{.mailUID = 55, .mailTID = 1, .canRemove = 0, .attached = 1, .unlimited = 0, .remainSeconds = 3600}}});
    EXPECT_TRUE(GProtocol::OnRecv_A_MAIL_LIST(reader, added, page).isOK());
    // The answer states a total of 0 yet carries one mail, so the number added comes from the
    // mails read and not from the total.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(MailManager::Inst().GetMailBase(55));
}

// What is not held is skipped; what the answer still carries (items, money) is applied, and
// every field is read.
TEST_F(ProgressCodec, ThingsNotHeldAreSkippedAndTheRestApplied) {
    // Starts as a real card on purpose: the first case expects it to be null afterwards, which
    // shows that the handler clears the caller's pointer when the card id is not held.
    std::shared_ptr<PlayerBase> card = CardManager::Inst().BuildCard(PlayerTBL::GetDicData().begin()->first);
    std::shared_ptr<MailBase> mail;
    std::shared_ptr<PurcahseResult> bought;
    int id = 0;
    // One answer with its handler and the checks to make afterwards. The functions capture the
    // locals above by reference, so the table must not outlive the test body.
    struct Case {
        const char* what;
        PROTOCOL_TYPE type;
        std::vector<std::uint8_t> body;
        std::function<Net::Result(PacketRead&)> recv;
        std::function<void()> check;
    };
    // The cases run in order on the same managers and locals, so a later one starts from what the
    // earlier ones left: the gold of 70 set by the first purchase is what the second raises to
    // 170.
    const Case cases[] = {
        {"experience for no card", PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE,
         Bytes(Body::A_ITEM_PLAYER_EXP_USE{.cardID = 99999, .exp = 50, .itemTID = 201, .remainCount = 4}),
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(r, card); },
         [&] {
             EXPECT_FALSE(card);
             // The card's part is skipped, but the item is still set to the count the answer says
             // remains.
             EXPECT_EQ(ItemManager::Inst().GetItemBase(201)->itemCount, 4);
         }},
        {"jokers for no card", PROTOCOL_TYPE::A_ITEM_JOKER_EXCHANGE_CARD,
         Bytes(Body::A_ITEM_JOKER_EXCHANGE_CARD{.cardID = 99999, .itemTID = 50001, .remainCount = 3, .copies = 2}),
         [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(r, card); },
         [&] { EXPECT_EQ(ItemManager::Inst().GetItemBase(50001)->itemCount, 3); }},
        {"a mail not fetched", PROTOCOL_TYPE::A_MAIL_VIEW,
         Bytes(Body::A_MAIL_VIEW{.mailUID = 77,
                                 .wroteDate = 46000.0,
                                 .custom = "hi",
                                 .contents = {{.kind = 5, .contentID = 101, .count = 1}}}),
         [&](PacketRead& r) { return GProtocol::OnRecv_A_MAIL_VIEW(r, mail); }, [&] { EXPECT_FALSE(mail); }},
        {"a buff into no roster", PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_EQUIP, Bytes(Body::A_TEAM_BUFF_SLOT_EQUIP{111101, 9, 0}),
         [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(r, id); }, [&] { EXPECT_EQ(id, 111101); }},
        {"a product not listed", PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE,
         Bytes(Body::A_SHOPPRODUCT_PURCHASE{.prdUID = 5,
                                            .purchaseItemID = 101,
                                            .purchaseItemCount = 2,
                                            .added = 1,
                                            .item = {.itemTID = 101, .count = 2},
                                            .money = {.gold = 70, .cash = 80}}),
         [&](PacketRead& r) { return GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought); },
         [&] {
             // A failed assertion leaves only this function, so the loop still goes on to the next
             // case.
             ASSERT_TRUE(bought);
             EXPECT_EQ(bought->purchaseItemCount, 2);
             EXPECT_EQ(ItemManager::Inst().GetItemBase(101)->itemCount, 2);
             EXPECT_EQ(UserInfo::gameMoney(), 70);
             EXPECT_EQ(UserInfo::cash(), 80);
         }},
        {"a purchase of item 0", PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE,
         Bytes(Body::A_SHOPPRODUCT_PURCHASE{.prdUID = 5,
                                            .purchaseItemID = 1,
                                            .purchaseItemCount = 100,
                                            .added = 1,
                                            .item = {.itemTID = 0, .count = 100},
                                            .money = {.gold = 170, .cash = 80}}),
         [&](PacketRead& r) { return GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(r, bought); },
         [&] {
             // Item id 0 makes no entry in the inventory, although the answer says that 100 were
             // added. The money of the same answer still counts.
             EXPECT_FALSE(ItemManager::Inst().GetItemBase(0));
             EXPECT_EQ(UserInfo::gameMoney(), 170);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(c.type), c.body);
        EXPECT_TRUE(c.recv(reader).isOK());
        // A handler that returned early on an unknown id would leave bytes behind here.
        EXPECT_EQ(reader.Remaining(), 0u);
        c.check();
    }
}

TEST_F(ProgressCodec, AJokerForAPlayerHeldAddsACopy) {
    const int player = PlayerTBL::GetDicData().begin()->first;
    const auto held = CardManager::Inst().BuildCard(player);
    ASSERT_TRUE(held);
    // A count of its own, so that the 3 expected below can only be this 2 plus one copy.
    held->playerCount = 2;
    // Exactly one joker, so that using it empties the stock. An item that reaches 0 leaves the
    // inventory, hence the missing entry at the end.
    ItemManager::Inst().AddCount(50001, 1);
    const int cards = CardManager::Inst().cardCount();
    PacketRead reader =
        AnswerOf(Body::A_ITEM_USE_JOKER{.itemTID = 50001, .used = 1, .cardID = player, .unused = 0, .skillIndex = 0});
    EXPECT_TRUE(GProtocol::OnRecv_A_ITEM_USE_JOKER(reader).isOK());
    // The joker names a player already held, so no new card is made: the number of cards stays and
    // the held card's copies rise instead.
    EXPECT_EQ(CardManager::Inst().cardCount(), cards);
    EXPECT_EQ(held->playerCount, 3);
    EXPECT_FALSE(ItemManager::Inst().GetItemBase(50001));
}

// A body cut short raises the end of the stream before any of it is applied: what its first
// entries gave is not kept while the rest is lost.
TEST_F(ProgressCodec, AnAnswerCutShortChangesNothing) {
    // The starting values differ from anything a partly applied answer would leave. With only the
    // first entry applied the stock would be 9, with both 12, and the gold would be 70.
    ItemManager::Inst().AddCount(101, 4);
    UserInfo::SetMoney(MoneyType::Gold, 11);
    std::shared_ptr<std::vector<PackageContentInfo>> contents;
    std::shared_ptr<UseItemResultInfo> used;
    std::vector<std::shared_ptr<ItemBase>> gains;
    // Two entries for one item, so that the first can still be read whole when the end of the body
    // is missing.
    const std::vector<Body::ContentEntry> items = {{.kind = 5, .contentID = 101, .count = 5},
                                                   {.kind = 5, .contentID = 101, .count = 3}};
    // An answer in full, which the loop shortens, and the handler to read it. The results are
    // ignored because the handler is expected to throw.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> whole;
        std::function<void(PacketRead&)> recv;
    };
    const Case cases[] = {
        {"a mail claim", Bytes(Body::A_MAIL_RECV{.mailUIDs = {}, .contents = items}),
         [&](PacketRead& r) { GProtocol::OnRecv_A_MAIL_RECV(r, contents); }},
        {"an item use", Bytes(Body::A_ITEM_USE{.itemTID = 3, .used = 1, .rewards = items, .exp = 9, .money = {.gold = 70, .cash = 0}}),
         [&](PacketRead& r) { GProtocol::OnRecv_A_ITEM_USE(r, used); }},
        {"a release", Bytes(Body::A_PLAYER_STUFF_RELEASE{.stuffUID = 9,
                                                        .items = {{.itemTID = 101, .count = 5}, {.itemTID = 101, .count = 3}},
                                                        .money = {.gold = 70, .cash = 0}}),
         [&](PacketRead& r) { GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(r, gains); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> cut = c.whole;
        // Three bytes off the end leave the first entry complete. A handler that applied entries
        // while reading would already have changed the stock before it met the end.
        cut.resize(cut.size() - 3);
        // One number serves all the cases, because the handlers are called directly and not chosen
        // by it.
        PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_MAIL_RECV), cut);
        EXPECT_THROW(c.recv(reader), Net::EndOfStreamException);
        // Checked after each case, so the trace names the handler that kept part of its answer.
        EXPECT_EQ(ItemManager::Inst().GetItemBase(101)->itemCount, 4);
        EXPECT_EQ(UserInfo::gameMoney(), 11);
    }
    // The out values are shared with the handlers by reference, and a throw must leave them as
    // empty as they began.
    EXPECT_FALSE(contents);
    EXPECT_FALSE(used);
    EXPECT_TRUE(gains.empty());
}

// A reset is the normal path: its trace stays below warnings.
TEST_F(ProgressCodec, ASuccessfulTendencyResetLogsNothingAboveInfo) {
    // Starts after the set-up, so messages from loading the tables do not count.
    Engine::LogCapture log;
    PacketRead reader = AnswerOf(
        Body::A_PLAYER_TENDENCY_CLEAR{.cardID = 99999, .itemTID = 0, .remainCount = 0, .money = {.gold = 40, .cash = 5}});
    EXPECT_TRUE(GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR(reader).isOK());
    // The card id is not held, yet the money is applied, so the quiet log is not that of a handler
    // that did nothing.
    EXPECT_EQ(UserInfo::gameMoney(), 40);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

// A refused answer reads its result byte alone and leaves the caller's values and the managers.
TEST_F(ProgressCodec, ARefusedAnswerChangesNothing) {
    UserInfo::SetMoney(MoneyType::Gold, 11);
    ItemManager::Inst().AddCount(201, 3);
    std::shared_ptr<PlayerBase> card;
    std::shared_ptr<UseItemResultInfo> used;
    std::shared_ptr<std::vector<PackageContentInfo>> contents;
    // No answer here carries -5, so any write to it would show.
    int id = -5;
    const std::function<Net::Result(PacketRead&)> answers[] = {
        [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(r, card); },
        [&](PacketRead& r) { return GProtocol::OnRecv_A_ITEM_USE(r, used); },
        [&](PacketRead& r) { return GProtocol::OnRecv_A_MAIL_RECV(r, contents); },
        [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_BUFF_NEW(r, id); },
        [&](PacketRead& r) { return GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(r, id); },
        [&](PacketRead& r) { return GProtocol::OnRecv_A_UNIFORM_EQUIP(r, id); },
        [&](PacketRead& r) { return GProtocol::OnRecv_A_BADGE_EQUIP(r); },
    };
    for (const auto& recv : answers) {
        // The whole answer is the byte 3. A handler that went on to read its fields after a
        // refusal would run past the end and throw.
        PacketRead reader = Answer(PROTOCOL_TYPE::A_ITEM_USE, WireBody().u8(3));
        const Net::Result result = recv(reader);
        EXPECT_FALSE(result.isOK());
        // The server's own number reaches the caller unchanged, so it can tell one refusal from
        // another.
        EXPECT_EQ(result.server(), 3);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
    EXPECT_FALSE(card);
    EXPECT_FALSE(used);
    EXPECT_FALSE(contents);
    EXPECT_EQ(id, -5);
    EXPECT_EQ(UserInfo::gameMoney(), 11);
    EXPECT_EQ(ItemManager::Inst().GetItemBase(201)->itemCount, 3);
}

}  // namespace

}  // namespace ProgressCodecTestLocal

}  // namespace NetTest
