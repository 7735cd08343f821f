/*
 * Holds the conversions the answer handlers share, turning wire structures into the client's own:
 * card lookup, money, stat lists and season records. The money overloads write straight into
 * UserInfo, while the stat and record helpers build new objects and leave storing them to the
 * caller.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/Records.h"
#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "tables/card/PlayerTBL.h"

namespace Net {

namespace {

// Must not exceed SeasonRecord::Values, because the batter loop indexes the wire array up to this
// bound.
constexpr int BatterRecordValues = 15;

}  // namespace

std::shared_ptr<PlayerBase> GProtocol::FindCard(std::int32_t cardID) { return CardManager::Inst().FindCard2CardID(cardID); }

// The amounts are new balances, not changes, so applying the same pair twice does no harm.
void GProtocol::Apply(const Body::MoneyPair& money) {
    UserInfo::SetMoney(MoneyType::Gold, money.gold);
    UserInfo::SetMoney(MoneyType::Cash, money.cash);
}

void GProtocol::Apply(const Body::MoneyTotal& money) { UserInfo::SetMoney(money.type, money.total); }

std::vector<AddStatData> GProtocol::ToStats(const std::vector<Body::StatEntry>& entries) {
    std::vector<AddStatData> stats;
    stats.reserve(entries.size());
    // Keeps order and repeats: two entries of one type stay two stats and are not summed.
    for (const Body::StatEntry& entry : entries) stats.emplace_back(static_cast<AddStatType>(entry.type), entry.value);
    return stats;
}

std::shared_ptr<IRecord> GProtocol::MakeSeasonRecord(const Body::SeasonRecord& wire) {
    const PlayerData* player = PlayerTBL::GetData(wire.playerTID);
    // A player without a table row counts as a batter, so a record is returned in either case.
    if (player && player->IsPitcher()) {
        auto record = std::make_shared<PitcherRecord>(wire.playerTID, wire.playerTID, wire.teamTID);
        // The position in the wire array is the counter's index, so value 0 goes to counter 0 and
        // so on. A pitcher takes the full array.
        for (std::size_t i = 0; i < Body::SeasonRecord::Values; ++i) record->Put(static_cast<int>(i), wire.values[i]);
        return record;
    }
    // A batter's sheet has 15 counters; the last three values are not its own.
    auto record = std::make_shared<BatterRecord>(wire.playerTID, wire.playerTID, wire.teamTID);
    for (int i = 0; i < BatterRecordValues; ++i) record->Put(i, wire.values[static_cast<std::size_t>(i)]);
    return record;
}

}  // namespace Net
