/*
 * Checks that the price functions of Prices and the charges of the local server agree, for shop
 * products, recipes, stuff releases, tendency resets, enchant steps, jokers, experience items and
 * money items. A test computes the quote from a table row, writes a known stock straight into the
 * server's database, sends the request through the fixture's session and reads the database again;
 * the difference has to equal the quote. The helpers of the fixture do the writing and reading by
 * SQL under the key of the one club that SetUp looked up, so StartClub has to run before any of
 * them. Loops that may skip rows count the rows they did check, so that an empty pass fails.
 */
#include "StockedClubFixture.h"

#include "base/net/body/CardBodies.h"
#include "base/net/body/ItemBodies.h"
#include "base/net/body/ShopBodies.h"
#include "club/goods/Prices.h"
#include "club/goods/Product.h"
#include "club/goods/ProductManager.h"
#include "devserver/GameService.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/TendencyResetTBL.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace PriceAgreementTestLocal {

namespace {

using DevServerTest::GameSession;
namespace Body = Net::Body;

// The server's refusal reasons as int, the type Code() returns. NoMoney also answers a shortage of
// items or card copies, as the recipe and enchant tests expect.
constexpr int NoMoney = static_cast<int>(DevServer::GameFailure::NoMoney);
constexpr int Invalid = static_cast<int>(DevServer::GameFailure::Invalid);
// Enough of either money for any price of the sample tables.
constexpr std::int64_t Rich = 100000000;

// Every priced action of the sample tables, quoted as the screens quote it (the price function
// on the client's own table row) and charged by the local server: what the store lost and gained
// is the quote, to the unit.
class PriceAgreement : public DevServerTest::StockedClubFixture {
protected:
    PriceAgreement() : StockedClubFixture("id-prices", "prices") {}

    // The club's row exists only after StartClub, so the key and the lineup are read last. The
    // empty callback leaves the club as the fixture stocks it; the tests set their own amounts.
    void SetUp() override {
        StockedClubFixture::SetUp();
        ProductManager::Inst().Initialize();
        StartClub([](DevServer::Store&) {});
        DevServer::Store db = Store();
        DevServer::Statement club = db.Prepare("SELECT user_key FROM clubs");
        ASSERT_TRUE(club.Step());
        userKey_ = club.Int(0);
        // Remembered once for BenchPlayer, which must not hand out a card that sits in a lineup.
        // No request in these tests edits a lineup, so the set stays valid.
        DevServer::Statement lineup = db.Prepare("SELECT card_id FROM lineups");
        while (lineup.Step()) inLineup_.insert(static_cast<int>(lineup.Int(0)));
    }
    void TearDown() override {
        ProductManager::Inst().Destroy();
        StockedClubFixture::TearDown();
    }

    // Opens the same database file the running server uses, on a new connection for each helper
    // call. The helpers therefore read what the server has written there, not what the client
    // believes it holds.
    DevServer::Store Store() const { return DevServer::Store(folder_.path() / DevServer::LocalServer::DatabaseName); }
    // The first column of the first row, with the user key as ?1 and a and b as ?2 and ?3. No row
    // reads as 0, so an item without a row and an item with count 0 look the same to the tests. A
    // zero argument is not bound at all, so this helper cannot be used to look for the value 0.
    std::int64_t Int(const std::string& sql, std::int64_t a = 0, std::int64_t b = 0) const {
        DevServer::Store db = Store();
        DevServer::Statement query = db.Prepare(sql);
        query.Bind(1, userKey_);
        if (a) query.Bind(2, a);
        if (b) query.Bind(3, b);
        return query.Step() ? query.Int(0) : 0;
    }
    // Binds like Int: zero arguments are skipped, so a statement that has to store a zero needs
    // its own Bind calls, as SetMoney and SetItems do.
    void Run(const std::string& sql, std::int64_t a = 0, std::int64_t b = 0, std::int64_t c = 0) const {
        DevServer::Store db = Store();
        DevServer::Statement statement = db.Prepare(sql);
        statement.Bind(1, userKey_);
        if (a) statement.Bind(2, a);
        if (b) statement.Bind(3, b);
        if (c) statement.Bind(4, c);
        statement.Run();
    }

    // Any type other than Cash reads the gold column. A quote that is no wallet money thus still
    // yields a number, which the shop test compares with 0.
    std::int64_t Money(int type) const {
        return Int(type == static_cast<int>(MoneyType::Cash) ? "SELECT cash FROM clubs WHERE user_key = ?1"
                                                             : "SELECT gold FROM clubs WHERE user_key = ?1");
    }
    void SetMoney(std::int64_t gold, std::int64_t cash) const {
        DevServer::Store db = Store();
        db.Prepare("UPDATE clubs SET gold = ?2, cash = ?3 WHERE user_key = ?1").Bind(1, userKey_).Bind(2, gold).Bind(3, cash).Run();
    }
    std::int64_t Items(int itemID) const { return Int("SELECT count FROM items WHERE user_key = ?1 AND item_id = ?2", itemID); }
    // Sets the count outright instead of adding to it, so a test knows the exact stock whatever
    // earlier rounds of its loop left behind.
    void SetItems(int itemID, std::int64_t count) const {
        DevServer::Store db = Store();
        db.Prepare("INSERT OR REPLACE INTO items (user_key, item_id, count) VALUES (?1, ?2, ?3)")
            .Bind(1, userKey_)
            .Bind(2, itemID)
            .Bind(3, count)
            .Run();
    }
    std::int64_t Copies(int cardID) const {
        return Int("SELECT count FROM club_cards WHERE user_key = ?1 AND player_id = ?2", cardID);
    }
    // The card of the player, replaced by one of `copies` copies at the enchant step and experience.
    void SetCard(int cardID, std::int64_t copies, int enchant, std::int64_t exp) const {
        DevServer::Store db = Store();
        db.Prepare("INSERT OR REPLACE INTO club_cards (user_key, player_id, count, enchant, exp) VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, userKey_)
            .Bind(2, cardID)
            .Bind(3, copies)
            .Bind(4, enchant)
            .Bind(5, exp)
            .Run();
    }
    // A player of the kind whose card sits in no lineup of the club.
    int BenchPlayer(int kind) const {
        // The first match is enough, as the quotes depend on the kind and not on the player. With
        // no match the result is 0, and the callers skip that kind.
        for (const auto& [id, row] : PlayerTBL::GetDicData())
            if (row.cardKind == kind && !inLineup_.contains(id)) return id;
        return 0;
    }
    template <Net::MessageBody B>
    int Code(const B& request) {
        // The first byte of an answer's body is its result code, 0 for accepted. An empty body
        // gives -1, which cannot be mistaken for an accepted request.
        const Net::Frame answer = session_->ExchangeLast([&] { return Net::GProtocol::Send(request); });
        return answer.body.empty() ? -1 : answer.body.front();
    }

    std::int64_t userKey_ = 0;
    std::set<int> inLineup_;
};

TEST_F(PriceAgreement, EveryShopProductCostsWhatItsRowShows) {
    std::vector<std::shared_ptr<Product>> listed;
    // Asks for the groups 0 to 9 one by one and gathers their products before buying any. The
    // shared pointers keep the products alive whatever the manager does with its list when the
    // next group arrives.
    for (std::uint8_t group = 0; group < 10; ++group) {
        Net::PacketRead list = GameSession::Reader(
            session_->ExchangeLast([&] { return Net::GProtocol::OnSend_R_SHOPPRODUCT_LIST(group); }));
        ASSERT_TRUE(Net::GProtocol::OnRecv_A_SHOPPRODUCT_LIST(list).isOK());
        for (const auto& product : *ProductManager::Inst().lstProduct) listed.push_back(product);
    }
    ASSERT_FALSE(listed.empty());
    for (const auto& product : listed) {
        SCOPED_TRACE(product->prdUID);
        const Prices::Money quote = Prices::ShopPurchase(static_cast<int>(product->buyMethod), product->buyAmount, 1);
        // Both monies are refilled before each purchase, so the balance afterwards shows this
        // purchase alone and no product fails because of the ones before it.
        SetMoney(Rich, Rich);
        ASSERT_EQ(Code(Body::R_SHOPPRODUCT_PURCHASE{.prdUID = product->prdUID, .count = 1}), 0);
        // Only the money the quote names is compared. A product not paid from the wallet must
        // leave the balance that is read at Rich, hence the expected 0.
        EXPECT_EQ(Rich - Money(quote.type), quote.IsWallet() ? quote.amount : 0);
    }
}

TEST_F(PriceAgreement, EveryRecipeTakesTheMoneyAndItemsItsRowShows) {
    ASSERT_FALSE(StuffMakingTBL::GetList().empty());
    std::set<int> made;
    for (const StuffMakingData& recipe : StuffMakingTBL::GetList()) {
        if (!made.insert(recipe.tID).second) continue;  // the first recipe of an id answers
        SCOPED_TRACE(recipe.tID);
        const Prices::Making quote = Prices::StuffMaking(recipe);
        SetMoney(Rich, Rich);
        std::map<int, std::int64_t> before;
        // One more than the recipe needs of each item, so that taking too many shows as well as
        // taking too few: for a count of 4 the stock is 5 and 1 must remain. The quote has to list
        // an item once, since a second entry would overwrite the stock set for the first.
        for (const ItemUnit& item : quote.items) {
            SetItems(item.itemTID, item.itemCount + 1);
            before[item.itemTID] = item.itemCount + 1;
        }
        ASSERT_EQ(Code(Body::R_PLAYER_STUFF_MAKE{.makeTID = recipe.tID}), 0);
        EXPECT_EQ(Rich - Money(quote.money.type), quote.money.amount);
        for (const ItemUnit& item : quote.items) EXPECT_EQ(before[item.itemTID] - Items(item.itemTID), item.itemCount);
    }
}

// A recipe naming one item on two lines uses both counts: one short of the sum is refused.
TEST_F(PriceAgreement, ARecipeWithAnItemOnTwoLinesTakesTheSum) {
    const StuffMakingData* recipe = nullptr;
    for (const StuffMakingData& row : StuffMakingTBL::GetList()) {
        // Counts the lines per item id, leaving out lines without an id or a count. The first
        // recipe with an item on two counted lines is kept.
        std::map<int, int> lines;
        for (const StuffMaterialData& m : row.lstMaterials)
            if (m.tID > 0 && m.count > 0) ++lines[m.tID];
        for (const auto& [id, count] : lines)
            if (count > 1 && !recipe) recipe = &row;
    }
    // Stops here if the sample tables hold no such recipe, before the pointer is used.
    ASSERT_TRUE(recipe);
    const Prices::Making quote = Prices::StuffMaking(*recipe);
    SetMoney(Rich, Rich);
    // Exactly the quoted amounts, with nothing to spare, so that a single missing item decides
    // between refusal and acceptance.
    for (const ItemUnit& item : quote.items) SetItems(item.itemTID, item.itemCount);
    const ItemUnit& shared = *std::max_element(quote.items.begin(), quote.items.end(),
                                               [](const ItemUnit& a, const ItemUnit& b) { return a.itemCount < b.itemCount; });
    SetItems(shared.itemTID, shared.itemCount - 1);
    EXPECT_EQ(Code(Body::R_PLAYER_STUFF_MAKE{.makeTID = recipe->tID}), NoMoney);
    // Only this one item is topped up again. The others still have their exact stock, so the
    // accepted request also proves that the refused one took none of them.
    SetItems(shared.itemTID, shared.itemCount);
    EXPECT_EQ(Code(Body::R_PLAYER_STUFF_MAKE{.makeTID = recipe->tID}), 0);
    EXPECT_EQ(Items(shared.itemTID), 0);
}

TEST_F(PriceAgreement, EveryPieceReleasesAtItsRowsPrice) {
    int released = 0;
    for (const auto& [stuffID, piece] : StuffListTBL::GetDicData()) {
        // The price belongs to the grade and kind of the piece, not to its id. Pieces without a
        // row have no price to compare and are passed over.
        const StuffRemoveData* row = StuffRemoveTBL::GetData(piece.grade, piece.kind);
        if (!row) continue;
        SCOPED_TRACE(stuffID);
        const Prices::Money quote = Prices::StuffRelease(*row);
        SetMoney(Rich, Rich);
        Run("INSERT INTO stuff (user_key, stuff_id) VALUES (?1, ?2)", stuffID);
        // The insert names no uid, so the database assigns it; the highest uid of the club is
        // taken to be the piece just added.
        const auto uid = static_cast<std::int32_t>(Int("SELECT MAX(uid) FROM stuff WHERE user_key = ?1"));
        ASSERT_EQ(Code(Body::R_PLAYER_STUFF_RELEASE{.stuffUID = uid}), 0);
        EXPECT_EQ(Rich - Money(quote.type), quote.amount);
        ++released;
    }
    EXPECT_GT(released, 0);
}

TEST_F(PriceAgreement, ATendencyResetCostsTheRowsMoneyOrItsItem) {
    const PlayerTendencyResetData& row = TendencyResetTBL::GetData();
    const Prices::Money money = Prices::TendencyResetMoney(row);
    const ItemUnit item = Prices::TendencyResetItem(row);
    ASSERT_TRUE(item.isValid());

    SetMoney(Rich, Rich);
    // An item id of 0 asks to pay with money.
    ASSERT_EQ(Code(Body::R_PLAYER_TENDENCY_CLEAR{.cardID = 10001, .itemTID = 0}), 0);
    EXPECT_EQ(Rich - Money(money.type), money.amount);

    SetMoney(Rich, Rich);
    // Two more than the price, so exactly 2 must be left. The refilled money has to stay whole in
    // both wallets, since the item pays instead.
    SetItems(item.itemTID, item.itemCount + 2);
    ASSERT_EQ(Code(Body::R_PLAYER_TENDENCY_CLEAR{.cardID = 10001, .itemTID = item.itemTID}), 0);
    EXPECT_EQ(Items(item.itemTID), 2);
    EXPECT_EQ(Money(0), Rich);
    EXPECT_EQ(Money(1), Rich);

    // Another item than the row's pays nothing.
    SetItems(201, 5);
    EXPECT_EQ(Code(Body::R_PLAYER_TENDENCY_CLEAR{.cardID = 10001, .itemTID = 201}), Invalid);
    EXPECT_EQ(Items(201), 5);
}

// Each step of each kind takes the copies its row asks; the highest step goes no further.
TEST_F(PriceAgreement, EveryEnchantStepTakesTheCopiesItsRowAsks) {
    int steps = 0;
    for (const PlayerDefineKindData& kind : PlayerDefineKindTBL::GetDatas()) {
        const int k = static_cast<int>(kind.kind);
        const int card = BenchPlayer(k);
        const PlayerEnchantDataList* list = PlayerEnchantTBL::GetDataList(k);
        if (!card || !list) continue;
        // The price of a step stands in the row of the step it leads to. With a highest step of 5
        // the loop runs from 1 to 4 and reads the rows 2 to 5.
        for (int step = 1; step < PlayerEnchantTBL::GetMaxEnchant(k); ++step) {
            SCOPED_TRACE(std::to_string(k) + " step " + std::to_string(step));
            const PlayerEnchantData* next = PlayerEnchantTBL::GetData(k, step + 1);
            ASSERT_TRUE(next);
            const int quote = Prices::EnchantCopies(*next);
            // One copy short must be refused, unless the row asks for no copies: then the step is
            // expected to succeed.
            SetCard(card, quote - 1, step, 0);
            EXPECT_EQ(Code(Body::R_PLAYER_ENCHANT_UP{.cardID = card}), quote > 0 ? NoMoney : 0);
            // Writes the whole card again, because the try before may have raised it when the
            // quote is 0. With a quote of 2 the card has 5 copies and keeps 3.
            SetCard(card, quote + 3, step, 0);
            ASSERT_EQ(Code(Body::R_PLAYER_ENCHANT_UP{.cardID = card}), 0);
            EXPECT_EQ(Copies(card), 3);
            EXPECT_EQ(Int("SELECT enchant FROM club_cards WHERE user_key = ?1 AND player_id = ?2", card), step + 1);
            ++steps;
        }
        // Fifty copies are on hand and the answer is still Invalid, not NoMoney: the refusal comes
        // from the missing next step, and it takes no copies.
        SetCard(card, 50, PlayerEnchantTBL::GetMaxEnchant(k), 0);
        EXPECT_EQ(Code(Body::R_PLAYER_ENCHANT_UP{.cardID = card}), Invalid);
        EXPECT_EQ(Copies(card), 50);
    }
    EXPECT_GT(steps, 0);
}

// The jokers of a card's kind: what a conversion gives, what copies and a chosen card cost.
TEST_F(PriceAgreement, EveryKindsJokersAreWhatItsRowSays) {
    int kinds = 0;
    for (const PlayerDefineKindData& kind : PlayerDefineKindTBL::GetDatas()) {
        const int k = static_cast<int>(kind.kind);
        const int card = BenchPlayer(k);
        if (!card) continue;
        SCOPED_TRACE(k);
        ++kinds;
        // The quote depends on the kind alone, so the 7 copies set below do not enter into it, yet
        // all of them go. The joker count starts at 0, so what is read afterwards is the gain.
        const ItemUnit converted = Prices::ConversionJokers(kind);
        SetItems(converted.itemTID, 0);
        SetCard(card, 7, 1, 0);
        ASSERT_EQ(Code(Body::R_CARD_EXCHANGE_ITEM_JOKER{.cardID = card}), 0);
        EXPECT_EQ(Items(converted.itemTID), converted.itemCount);
        EXPECT_EQ(Copies(card), 0);

        // The price of 2 copies. The card starts with 1 and ends with 3, and the one joker above
        // the price stays.
        const ItemUnit exchanged = Prices::JokerExchange(kind, 2);
        SetCard(card, 1, 1, 0);
        SetItems(exchanged.itemTID, exchanged.itemCount + 1);
        ASSERT_EQ(Code(Body::R_ITEM_JOKER_EXCHANGE_CARD{.cardID = card, .itemTID = exchanged.itemTID, .itemCount = 2}), 0);
        EXPECT_EQ(Items(exchanged.itemTID), 1);
        EXPECT_EQ(Copies(card), 3);
        // A joker of another kind is not this card's.
        const int otherJoker = kind.jokerItemID == 50001 ? 50002 : 50001;
        SetItems(otherJoker, 5);
        EXPECT_EQ(Code(Body::R_ITEM_JOKER_EXCHANGE_CARD{.cardID = card, .itemTID = otherJoker, .itemCount = 1}), Invalid);
        EXPECT_EQ(Items(otherJoker), 5);

        const ItemUnit chosen = Prices::JokerForCard(kind);
        // Removes the row itself, not just its copies, so the joker has to create the card anew
        // with one copy.
        Run("DELETE FROM club_cards WHERE user_key = ?1 AND player_id = ?2", card);
        SetItems(chosen.itemTID, chosen.itemCount);
        ASSERT_EQ(Code(Body::R_ITEM_USE_JOKER{.cardID = card}), 0);
        EXPECT_EQ(Items(chosen.itemTID), 0);
        EXPECT_EQ(Copies(card), 1);
    }
    EXPECT_GT(kinds, 0);
}

// The experience box's preview, up to the level cap of the card's step, is what the card gets.
TEST_F(PriceAgreement, EveryExperienceItemGivesWhatTheBoxPreviews) {
    const std::vector<const ItemData*> items = ItemTBL::GetData(ItemEffectType::ExpItem);
    ASSERT_FALSE(items.empty());
    const int card = 10001;
    const int kind = PlayerTBL::GetData(card)->cardKind;
    const PlayerLevelupExpList* levels = PlayerLevelupExpTBL::GetDataList(kind);
    ASSERT_TRUE(levels);
    // The cap comes from the row of enchant step 1, the step SetCard gives the card below; the two
    // have to stay the same for the quote to fit.
    const int maxLevel = PlayerEnchantTBL::GetData(kind, 1)->maxLevel;
    const int cap = levels->GetDataByLevel(maxLevel)->prevExp;
    for (const ItemData* item : items) {
        // From nothing, and from just below the cap, where the worth is cut.
        for (const int exp : {0, cap - 1}) {
            for (const int count : {1, 3}) {
                SCOPED_TRACE(std::to_string(item->TID) + " from " + std::to_string(exp) + " x" + std::to_string(count));
                const int quote = Prices::ExperienceGain(*levels, maxLevel, exp, item->itemEffectValue, count);
                // Card and item stock are set anew for each combination, so no gain carries over.
                // From cap - 1 a single point is left up to the cap.
                SetCard(card, 1, 1, exp);
                SetItems(item->TID, count);
                ASSERT_EQ(Code(Body::R_ITEM_PLAYER_EXP_USE{.cardID = card, .itemTID = item->TID, .count = count}), 0);
                EXPECT_EQ(Int("SELECT exp FROM club_cards WHERE user_key = ?1 AND player_id = ?2", card) - exp, quote);
                // The whole count is used up even where the cap cuts the gain.
                EXPECT_EQ(Items(item->TID), 0);
            }
        }
    }
}

TEST_F(PriceAgreement, EveryMoneyItemGivesWhatTheSummaryShows) {
    int used = 0;
    for (const auto& [id, item] : ItemTBL::GetDicData()) {
        const bool gold = item.itemEffectType == ItemEffectType::Gold;
        if (!gold && item.itemEffectType != ItemEffectType::Cash) continue;
        SCOPED_TRACE(id);
        // From empty wallets, the balance afterwards is the worth itself.
        SetMoney(0, 0);
        SetItems(id, 3);
        ASSERT_EQ(Code(Body::R_ITEM_USE{.itemTID = id, .count = 3}), 0);
        // Type 0 reads gold and 1 reads cash. All three items are used in one request and must
        // give the worth of three.
        EXPECT_EQ(Money(gold ? 0 : 1), Prices::ItemUseWorth(item.itemEffectValue, 3));
        ++used;
    }
    EXPECT_GT(used, 0);
}

}  // namespace

}  // namespace PriceAgreementTestLocal
