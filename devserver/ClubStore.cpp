/*
 * Reads and changes one club's wallet, items, cards and experience, and supplies the clock values
 * stored with them. Each call goes straight to the store by the club's user key, with no cached
 * copy, so a read sees the write before it. Spending checks the balance first, while additions are
 * capped in SQL to stay within 32 bits.
 */
#include "devserver/ClubStore.h"

#include "devserver/Store.h"
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace DevServer {

namespace {

constexpr int Gold = 0;
constexpr int FreeMoney = 3;
constexpr std::int64_t MaxCount = std::numeric_limits<std::int32_t>::max();

// Any type but 0 maps to cash, so the Pay methods must turn away unknown types before calling.
const char* MoneyColumn(int moneyType) { return moneyType == Gold ? "gold" : "cash"; }

}  // namespace

// Wall-clock seconds since 1970, which still mean the same after a restart, as stored end times
// need.
std::int64_t ClubStore::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int32_t ClubStore::Remaining(std::int64_t endsAt) {
    // An end already past gives 0, never a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(endsAt - Now(), 0, MaxCount));
}

double ClubStore::OADateNow() {
    // Built once, on the first call.
    static const Engine::DateTime unixEpoch(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    return unixEpoch.AddSeconds(static_cast<double>(Now())).ToOADate();
}

std::int32_t ClubStore::Money(int moneyType) const {
    Statement query = store_.Prepare(std::string("SELECT ") + MoneyColumn(moneyType) + " FROM clubs WHERE user_key = ?1");
    query.Bind(1, userKey_);
    // An account without a club row has 0, so it can't meet a real price.
    return query.Step() ? static_cast<std::int32_t>(query.Int(0)) : 0;
}

bool ClubStore::Pay(const ServerTables::Cost& cost) {
    // Free prices pass before the type is looked at, so a value of 0 succeeds whatever its type.
    if (cost.type == FreeMoney || cost.value <= 0) return true;
    if (cost.type != 0 && cost.type != 1) return false;
    // This check must come first, because AddMoney stops at 0 and would hide a shortfall: paying
    // 130 from 100 would simply leave 0.
    if (Money(cost.type) < cost.value) return false;
    AddMoney(cost.type, -cost.value);
    return true;
}

bool ClubStore::Pay(const Prices::Money& price) {
    if (price.amount <= 0) return true;
    if (!price.IsWallet() || Money(price.type) < price.amount) return false;
    AddMoney(price.type, -price.amount);
    return true;
}

void ClubStore::AddMoney(int moneyType, std::int64_t amount) {
    const std::string column = MoneyColumn(moneyType);
    // Handles gains and, with a negative amount, payments. Both ends are clamped: 2147483640 plus
    // 10 becomes 2147483647.
    store_.Prepare("UPDATE clubs SET " + column + " = MAX(0, MIN(?1, " + column + " + ?2)) WHERE user_key = ?3")
        .Bind(1, MaxCount)
        .Bind(2, amount)
        .Bind(3, userKey_)
        .Run();
}

std::int32_t ClubStore::ItemCount(std::int64_t itemID) const {
    Statement query = store_.Prepare("SELECT count FROM items WHERE user_key = ?1 AND item_id = ?2");
    query.Bind(1, userKey_).Bind(2, itemID);
    return query.Step() ? static_cast<std::int32_t>(query.Int(0)) : 0;
}

void ClubStore::AddItem(std::int64_t itemID, std::int64_t count) {
    // Creates the row on the first gift and adds to it afterwards, so callers need not check
    // whether the item is held.
    store_.Prepare("INSERT INTO items (user_key, item_id, count) VALUES (?1, ?2, MIN(?3, ?4))"
                   " ON CONFLICT (user_key, item_id) DO UPDATE SET count = MIN(?4, count + ?3)")
        .Bind(1, userKey_)
        .Bind(2, itemID)
        .Bind(3, count)
        .Bind(4, MaxCount)
        .Run();
}

bool ClubStore::UseItem(std::int64_t itemID, std::int64_t count) {
    // A negative count would add items, so it is refused. A count of 0 succeeds even for an item
    // not held.
    if (count < 0 || ItemCount(itemID) < count) return false;
    store_.Prepare("UPDATE items SET count = count - ?1 WHERE user_key = ?2 AND item_id = ?3")
        .Bind(1, count)
        .Bind(2, userKey_)
        .Bind(3, itemID)
        .Run();
    return true;
}

std::optional<std::int32_t> ClubStore::CardCount(std::int64_t cardID) const {
    Statement query = store_.Prepare("SELECT count FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    query.Bind(1, userKey_).Bind(2, cardID);
    // No value means the card is not held, unlike a held card with 0 copies.
    if (!query.Step()) return std::nullopt;
    return static_cast<std::int32_t>(query.Int(0));
}

std::int32_t ClubStore::AddCard(std::int64_t cardID, std::int64_t count) {
    // A new card starts with its first skill at level 1 and the present date; a card already held
    // gains just the copies.
    store_.Prepare("INSERT INTO club_cards (user_key, player_id, count, acquired, skill0) VALUES (?1, ?2, ?3, ?4, 1)"
                   " ON CONFLICT (user_key, player_id) DO UPDATE SET count = MIN(2147483647, count + ?3)")
        .Bind(1, userKey_)
        .Bind(2, cardID)
        .Bind(3, count)
        .BindReal(4, OADateNow())
        .Run();
    return CardCount(cardID).value_or(0);
}

void ClubStore::AddExp(std::int64_t exp) {
    store_.Prepare("UPDATE clubs SET exp = MIN(2147483647, exp + ?1) WHERE user_key = ?2").Bind(1, exp).Bind(2, userKey_).Run();
}

std::int32_t ClubStore::exp() const {
    Statement query = store_.Prepare("SELECT exp FROM clubs WHERE user_key = ?1");
    query.Bind(1, userKey_);
    return query.Step() ? static_cast<std::int32_t>(query.Int(0)) : 0;
}

void ClubStore::Give(const ServerTables::Content& content) {
    // The first three kinds ignore the content's ID. Every kind outside 1 to 4 is given as an
    // item.
    switch (content.kind) {
        case 1: AddMoney(0, content.count); break;
        case 2: AddMoney(1, content.count); break;
        case 3: AddExp(content.count); break;
        case 4: AddCard(content.id, content.count); break;
        default: AddItem(content.id, content.count); break;
    }
}

}  // namespace DevServer
