#pragma once

#include "club/goods/Prices.h"
#include "devserver/ServerTables.h"
#include "base/net/PacketWriter.h"
#include "base/net/body/Records.h"

#include <cstdint>
#include <optional>

namespace DevServer {

class Store;

// The club rows the progression, shop, item and mail requests share: money, items and cards,
// and timers kept as wall-clock ends. Every call runs inside the request's transaction.
class ClubStore {
public:
    ClubStore(Store& store, std::int64_t userKey) : store_(store), userKey_(userKey) {}

    // Unix seconds now, and the seconds from now to an end (0 once it has passed).
    static std::int64_t Now();
    static std::int32_t Remaining(std::int64_t endsAt);
    // Now as an OLE automation date in universal time, the dates the messages carry.
    static double OADateNow();
    static constexpr std::int64_t SecondsPerDay = 86400;

    // A buff's or rune's development state, as the team tables keep it.
    static constexpr int Developing = 0;
    static constexpr int Completed = 1;

    std::int32_t Money(int moneyType) const;
    std::int32_t gold() const { return Money(0); }
    std::int32_t cash() const { return Money(1); }
    // Takes the price; false, and nothing taken, when the club has less (a free price always passes).
    bool Pay(const ServerTables::Cost& cost);
    // The same for a price worked out by the price functions: nothing for a price of 0 or less,
    // refused for another money than gold or cash.
    bool Pay(const Prices::Money& price);
    void AddMoney(int moneyType, std::int64_t amount);
    // Gold and cash, as the answers carry them.
    Net::Body::MoneyPair Totals() const { return {.gold = gold(), .cash = cash()}; }

    std::int32_t ItemCount(std::int64_t itemID) const;
    void AddItem(std::int64_t itemID, std::int64_t count);
    // False, and nothing taken, when fewer are held.
    bool UseItem(std::int64_t itemID, std::int64_t count);

    std::optional<std::int32_t> CardCount(std::int64_t cardID) const;
    // A new card with its first skill, or copies added to the card held; the copies after.
    std::int32_t AddCard(std::int64_t cardID, std::int64_t count);
    void AddExp(std::int64_t exp);
    std::int32_t exp() const;

    // Gives one content: money, experience, a card or an item.
    void Give(const ServerTables::Content& content);

private:
    Store& store_;
    std::int64_t userKey_;
};

}  // namespace DevServer
