/*
 * Small readers and appliers shared by the protocol handlers for money, items, attachments, stats
 * and season records. A reader takes its fields in wire order and changes no game state; the Apply
 * overloads then write balances to the user's account. Keeping the two apart lets a handler read a
 * whole packet before acting on it.
 */
#include "net/GProtocol.h"

#include "base/net/body/Records.h"
#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "tables/PlayerTBL.h"

namespace Net {

namespace {

constexpr int SeasonRecordValues = 18;
constexpr int BatterRecordValues = 15;

}  // namespace

std::shared_ptr<PlayerBase> GProtocol::FindCard(std::int32_t cardID) { return CardManager::Inst().FindCard2CardID(cardID); }

MoneyPair GProtocol::ReadMoneyPair(PacketRead& reader) {
    MoneyPair money;
    money.gold = reader.ReadInt32();
    money.cash = reader.ReadInt32();
    return money;
}

// The values are new balances, not changes, so they replace what the account shows.
void GProtocol::Apply(const MoneyPair& money) {
    UserInfo::SetMoney(MoneyType::Gold, money.gold);
    UserInfo::SetMoney(MoneyType::Cash, money.cash);
}

void GProtocol::Apply(const Body::MoneyPair& money) {
    UserInfo::SetMoney(MoneyType::Gold, money.gold);
    UserInfo::SetMoney(MoneyType::Cash, money.cash);
}

MoneyTotal GProtocol::ReadMoneyTotal(PacketRead& reader) {
    MoneyTotal money;
    money.type = static_cast<MoneyType>(reader.ReadByte());
    money.total = reader.ReadInt32();
    return money;
}

void GProtocol::Apply(const MoneyTotal& money) { UserInfo::SetMoney(money.type, money.total); }

ItemEntry GProtocol::ReadItem(PacketRead& reader) {
    ItemEntry item;
    item.itemTID = reader.ReadInt32();
    item.count = reader.ReadInt32();
    return item;
}

ContentEntry GProtocol::ReadContent(PacketRead& reader) {
    ContentEntry content;
    content.kind = reader.ReadByte();
    content.contentID = reader.ReadInt32();
    content.count = reader.ReadInt32();
    return content;
}

AddStatData GProtocol::ReadStat(PacketRead& reader) {
    // Read in a statement of its own, because C++ does not fix the order in which call arguments
    // are evaluated. With both reads inside the call, type and value could change places.
    const auto type = static_cast<AddStatType>(reader.ReadByte());
    return AddStatData(type, reader.ReadByte());
}

std::shared_ptr<IRecord> GProtocol::ReadSeasonRecord(PacketRead& reader) {
    const std::int32_t teamTID = reader.ReadInt32();
    const std::int32_t playerTID = reader.ReadInt32();
    int values[SeasonRecordValues];
    // All 18 values are taken before the role is known, so a batter's record uses up as many bytes
    // as a pitcher's.
    for (int& value : values) value = reader.ReadInt32();
    const PlayerData* player = PlayerTBL::GetData(playerTID);
    // A player missing from the table is treated as a batter.
    if (player && player->IsPitcher()) {
        auto record = std::make_shared<PitcherRecord>(playerTID, playerTID, teamTID);
        for (int i = 0; i < SeasonRecordValues; ++i) record->Put(i, values[i]);
        return record;
    }
    // A batter's sheet has 15 counters; the last three values are not its own.
    auto record = std::make_shared<BatterRecord>(playerTID, playerTID, teamTID);
    for (int i = 0; i < BatterRecordValues; ++i) record->Put(i, values[i]);
    return record;
}

}  // namespace Net
