/*
 * Takes in the four bulk loads that fill the client after login: account, items, buffs and cards.
 * Each handler releases its own packet number, reads its lists straight through, writes them into
 * the shared managers and adds one to the server's count of loads done. Within the card load the
 * order matters, because tendencies, rosters and lineup entries refer to cards and rosters built
 * just before them. Between loads the item and card handlers cooperate, so that worn pieces reach
 * their owners whichever comes first.
 */
#include "net/GProtocol.h"

#include "base/Format.h"
#include "base/play/PlayerPosition.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffUtility.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeApply.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"
#include "engine/log/Debug.h"
#include "engine/platform/DateTime.h"
#include "net/GServer.h"
#include "net/Packet.h"
#include "tables/progression/UniformListTBL.h"

namespace Net {

namespace {

// Number of skill bytes in each card record. It fixes the length of the record, so changing it
// shifts every read that follows.
constexpr int SkillSlots = 5;
constexpr int TeamBuffSlots = 4;

// A bulk load releases its own number, which the login answer locked, and reads no result byte.
void BeginLoad(PROTOCOL_TYPE type) { Packet::Unlock(type); }

// Each load handler ends here exactly once, so the count grows by one per finished load.
Result EndLoad() {
    GServer::OnAddLoadDataCount(1);
    return Result::OK;
}

// Holds one uniform as read, so the whole packet can be taken in before any uniform is built.
struct UniformEntry {
    std::int32_t tID = 0;
    std::uint8_t unlimit = 0;
    std::int32_t seconds = 0;
};

// Replaces the uniform list with the one loaded. Clearing first means a repeated load does not
// pile up on the earlier one.
void ApplyUniforms(const std::vector<UniformEntry>& uniforms) {
    TeamUniformManager& manager = TeamUniformManager::Inst();
    manager.Clear();
    const UniformListData* own = TeamUniform::Utility::FindTeamUniform(0);
    // Falls back to 0 when the table gives no uniform for the team.
    const int defaultID = own ? own->tID : 0;
    for (const UniformEntry& entry : uniforms) {
        auto uniform = std::make_shared<TeamUniformBase>(entry.tID);
        // An entry that does not make a valid uniform is skipped, and the others still go in.
        if (!uniform->isValid()) continue;
        uniform->SetUnlimited(static_cast<int>(entry.unlimit));
        uniform->SetExpireTime(entry.seconds);
        uniform->SetDefaultUniform(defaultID);
        manager.AddUniform(uniform);
    }
    manager.SetDefaultUniform(defaultID);
}

// Reads the whole record before building anything, so a card that can't be built is skipped with
// the stream already at the start of the next one.
void ReadCard(PacketRead& reader) {
    const std::int32_t cardID = reader.ReadInt32();
    const std::int32_t count = reader.ReadInt32();
    const std::int32_t enchant = reader.ReadInt32();
    const std::int32_t exp = reader.ReadInt32();
    reader.ReadInt32();  // not used by the client
    const std::uint8_t isNew = reader.ReadByte();
    const double acquired = reader.ReadDouble();
    const std::uint8_t locked = reader.ReadByte();
    std::uint8_t skills[SkillSlots];
    for (std::uint8_t& level : skills) level = reader.ReadByte();

    const std::shared_ptr<PlayerBase> card = CardManager::Inst().BuildCard(cardID);
    if (!card) return;
    card->playerCount = count;
    card->SetPlayerEnchant(enchant);
    card->SetExp(exp);
    card->btNew = isNew;
    // The date arrives as an OLE Automation number, days counted from 30 December 1899, so 1.5 is
    // noon on the 31st. A number that does not convert leaves the card's own date in place.
    if (const auto date = Engine::DateTime::TryFromOADate(acquired)) card->createData = *date;
    card->isLock = locked != 0;
    if (PlayerBase::SkillBase* skill = card->playerSkill()) {
        // The byte's place in the record is the skill index and its value the level: bytes 3, 0,
        // 1, 0, 0 give skill 0 level 3 and skill 2 level 1. Zero levels are passed on too.
        for (int i = 0; i < SkillSlots; ++i) skill->AddSkill(i, skills[i]);
    }
}

// Needs the cards to be loaded already; a node for a card not found is read and dropped.
void ReadTendency(PacketRead& reader) {
    const std::int32_t cardID = reader.ReadInt32();
    const std::int32_t nodeNo = reader.ReadInt32();
    const std::uint8_t point = reader.ReadByte();
    if (const auto card = CardManager::Inst().FindCard(cardID)) card->SetTendencyNodeBase(nodeNo, point);
}

void ReadRoster(PacketRead& reader) {
    const std::uint8_t rosterNo = reader.ReadByte();
    const std::int32_t uniformTID = reader.ReadInt32();
    std::int32_t buffs[TeamBuffSlots];
    for (std::int32_t& buff : buffs) buff = reader.ReadInt32();
    // Built once the uniform and all four buffs have been read, so a roster that is not built does
    // not disturb the records after it.
    const std::shared_ptr<Roster> roster = UserTeamManager::Inst().BuildRoster(rosterNo);
    if (roster) {
        roster->SetTeamUniform(uniformTID);
        for (int i = 0; i < TeamBuffSlots; ++i) roster->SetTeamBuff(i, buffs[i]);
    }
    Engine::Debug::Log(Text::Format("#roster : {0},{1},{2},{3},{4},{5}", static_cast<int>(rosterNo), uniformTID, buffs[0],
                                    buffs[1], buffs[2], buffs[3]));
}

// The lineup entries come grouped by roster; the roster is looked up again at each change of number.
class LineupReader {
public:
    void Read(PacketRead& reader) {
        const std::uint8_t rosterNo = reader.ReadByte();
        const auto position = static_cast<PlayerPosition>(reader.ReadByte());
        const std::uint8_t index = reader.ReadByte();
        const std::int32_t cardID = reader.ReadInt32();
        // Entries for rosters 1, 1, 2 cost two lookups, since the second finds its roster still
        // held. After a failed lookup the pointer is null, so the next entry searches again.
        if (!roster_ || roster_->rosterNo != rosterNo) roster_ = UserTeamManager::Inst().FindRoster(rosterNo);
        if (!roster_) {
            Engine::Debug::LogError(Text::Format("[LOAD] roster({0}) find is failed!", static_cast<int>(rosterNo)));
            Engine::Debug::Break();
            return;
        }
        std::shared_ptr<PlayerBase> card;
        // Three cases: an id of 1 or more must name a loaded card, or the entry is dropped; 0
        // leaves the card null and passes true as the last argument below; a negative id leaves it
        // null and passes false.
        if (cardID >= 1) {
            card = CardManager::Inst().FindCard(cardID);
            if (!card) {
                Engine::Debug::LogError(Text::Format("[LOAD] card({0}) find is failed!", cardID));
                Engine::Debug::Break();
                return;
            }
        }
        roster_->ApplyLineup(index, position, card, cardID >= 0);
        Engine::Debug::Log(Text::Format("#lineup : {0},{1},{2},{3}", static_cast<int>(rosterNo), position,
                                        static_cast<int>(index), cardID));
    }

private:
    std::shared_ptr<Roster> roster_;
};

}  // namespace

// Reads the packet to its end before applying any of it. The order of the reads is the wire format
// and can't be changed to suit the calls below.
Result GProtocol::OnRecv_E_LOAD_GAMEDATA(PacketRead& reader) {
    BeginLoad(PROTOCOL_TYPE::E_LOAD_GAMEDATA);
    const std::int32_t accountID = reader.ReadInt32();
    const std::string name = reader.ReadString();
    const std::int32_t rating = reader.ReadInt32();
    const std::int32_t exp = reader.ReadInt32();
    const std::int32_t badgeID = reader.ReadInt32();
    const std::int32_t teamGroupTID = reader.ReadInt32();
    const std::uint8_t rosterNo = reader.ReadByte();
    const std::int32_t nameChangeCount = reader.ReadInt32();
    const MoneyPair money = ReadMoneyPair(reader);
    const double created = reader.ReadDouble();
    const auto uniforms = ReadList(reader, [](PacketRead& r) {
        UniformEntry entry;
        entry.tID = r.ReadInt32();
        entry.unlimit = r.ReadByte();
        entry.seconds = r.ReadInt32();
        return entry;
    });

    Engine::Debug::LogError(Text::Format("Key : {0} Name : {1}", accountID, name));
    UserInfo::SetAccountInfo(accountID, name, 0, 0, exp);
    UserInfo::SetAccountRating(rating);
    // This reaches the rosters that exist now. Those built by a later card load get the badge from
    // the repeat call at the end of that handler.
    UserTeamManager::Inst().SetBadgeID(badgeID);
    UserTeamManager::Inst().SetTeamListTID(teamGroupTID);
    UserInfo::SetSelectRosetNo(rosterNo);
    UserInfo::SetNameChangeCount(nameChangeCount);
    Apply(money);
    UserInfo::SetCreateDate(created);
    ApplyUniforms(uniforms);
    return EndLoad();
}

Result GProtocol::OnRecv_E_LOAD_ITEMDATA(PacketRead& reader) {
    BeginLoad(PROTOCOL_TYPE::E_LOAD_ITEMDATA);
    // Counts in these loads fit one byte, and so does the loop index: with 255 entries, i runs
    // from 0 to 254 and stops at 255 without wrapping.
    const std::uint8_t items = ReadCount(reader);
    for (std::uint8_t i = 0; i < items; ++i) {
        const ItemEntry entry = ReadItem(reader);
        auto item = std::make_shared<ItemBase>(entry.itemTID, entry.count, 0);
        // An entry that makes no valid item is dropped after its fields are read, so the next one
        // still starts in the right place.
        if (item->isValid()) ItemManager::Inst().AddItemBase(item);
    }
    const std::uint8_t pieces = ReadCount(reader);
    for (std::uint8_t i = 0; i < pieces; ++i) {
        const std::int32_t uID = reader.ReadInt32();
        const std::int32_t tID = reader.ReadInt32();
        const std::int32_t ownerID = reader.ReadInt32();
        std::vector<AddStatData> stats = ReadList(reader, ReadStat);
        StuffManager::Inst().AddStuff(uID, tID, std::move(stats));
        // The owner's card may still be on its way: the card load applies what waits.
        if (ownerID >= 1 && uID >= 1) Manage::StuffUtility::OnLoadEquipStuff(uID, ownerID);
    }
    return EndLoad();
}

// Three lists follow one another: decks, upgrade nodes, buffs. Each starts with its own count, so
// they must be read in this order.
Result GProtocol::OnRecv_E_LOAD_BUFFDATA(PacketRead& reader) {
    BeginLoad(PROTOCOL_TYPE::E_LOAD_BUFFDATA);
    TeamBuffManager& buffs = TeamBuffManager::Inst();
    const std::uint8_t decks = ReadCount(reader);
    for (std::uint8_t i = 0; i < decks; ++i) {
        const std::int32_t deckID = reader.ReadInt32();
        buffs.AddDeck(deckID);
        Engine::Debug::Log(Text::Format("#teamDeck : {0}", deckID));
    }
    const std::uint8_t upgrades = ReadCount(reader);
    for (std::uint8_t i = 0; i < upgrades; ++i) {
        const std::int32_t tID = reader.ReadInt32();
        const std::uint8_t state = reader.ReadByte();
        const std::int32_t seconds = reader.ReadInt32();
        TeamUpgradeManager::Inst().SetNodeData(tID, state, seconds);
        Engine::Debug::Log(Text::Format("#teamUpgrade : {0},{1},{2}", tID, static_cast<int>(state), seconds));
    }
    // Run once, after the last node is set, so it works on the full set of upgrades rather than a
    // partial one.
    Manage::TeamUpgradeApply::ApplyTeamUpgradeAll();
    const std::uint8_t count = ReadCount(reader);
    for (std::uint8_t i = 0; i < count; ++i) {
        const std::int32_t tID = reader.ReadInt32();
        const auto state = static_cast<TeamBuff::BuffState>(reader.ReadByte());
        const std::int32_t seconds = reader.ReadInt32();
        buffs.AddBuff(tID, state, seconds);
        Engine::Debug::Log(Text::Format("#teamBuff : {0},{1},{2}", tID, state, seconds));
    }
    return EndLoad();
}

// Cards come first because tendencies and lineup entries look them up, and rosters come before the
// lineup entries that fill them. Taking a later list earlier would break the stream and make those
// lookups fail.
Result GProtocol::OnRecv_E_LOAD_CARDDATA(PacketRead& reader) {
    BeginLoad(PROTOCOL_TYPE::E_LOAD_CARDDATA);
    const std::uint8_t cards = ReadCount(reader);
    for (std::uint8_t i = 0; i < cards; ++i) ReadCard(reader);
    const std::uint8_t tendencies = ReadCount(reader);
    for (std::uint8_t i = 0; i < tendencies; ++i) ReadTendency(reader);
    const std::uint8_t rosters = ReadCount(reader);
    for (std::uint8_t i = 0; i < rosters; ++i) ReadRoster(reader);
    // Lives outside the loop, so the roster it found is kept from one entry to the next.
    LineupReader lineups;
    const std::uint8_t slots = ReadCount(reader);
    for (std::uint8_t i = 0; i < slots; ++i) lineups.Read(reader);
    // Either of the two other loads may have come first: the badge and the worn pieces reach
    // the rosters and cards built here whatever the order.
    UserTeamManager::Inst().SetBadgeID(UserTeamManager::Inst().badgeID());
    Manage::StuffUtility::OnCardCollectionLoaded();
    return EndLoad();
}

}  // namespace Net
