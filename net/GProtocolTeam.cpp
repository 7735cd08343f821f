/*
 * Sends the requests for decks, team buffs, runes, badges and uniforms and applies their answers
 * to the matching managers. Requests of the same shape share the Send helpers. The answers that
 * start or speed up a buff or a rune share one layout, read by ReadDevelopment, and differ in the
 * item block and in the manager they update. Answers that carry money read it in wire order along
 * with the other fields and apply the amounts locally.
 */
#include "net/GProtocol.h"

#include "club/items/ItemManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "club/uniform/TeamUniformUtility.h"

namespace Net {

namespace {

// The two node states given to SetNodeData: 0 when development starts or is sped up, 1 when the
// update answer arrives.
constexpr int RuneDeveloping = 0;
constexpr int RuneCompleted = 1;

// The cost type goes out as one byte, so the MoneyType values sent here have to stay within 0 to
// 255.
Result SendIdMoney(PROTOCOL_TYPE type, std::int32_t id, MoneyType costType) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) {
        writer.Serialize(id);
        writer.Serialize(static_cast<std::uint8_t>(costType));
    });
}

// The parameters come as count then item, but the wire wants the item first: id 7, itemCount 3,
// itemTID 501 leaves as 7, 501, 3. They share one type, so a swap would compile without complaint.
Result SendFastProduct(PROTOCOL_TYPE type, std::int32_t id, std::int32_t itemCount, std::int32_t itemTID) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) {
        writer.Serialize(id);
        writer.Serialize(itemTID);
        writer.Serialize(itemCount);
    });
}

Result SendId(PROTOCOL_TYPE type, std::int32_t id) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) { writer.Serialize(id); });
}

// The development answers: id, [item, count used,] money, remaining seconds.
struct Development {
    std::int32_t id = 0;
    ItemEntry item;
    MoneyTotal money;
    std::int32_t seconds = 0;
};

// withItem has to match the packet. The item block sits between the ID and the money, so a wrong
// flag would make the money and the seconds come from the wrong bytes.
Development ReadDevelopment(PacketRead& reader, bool withItem) {
    Development development;
    development.id = reader.ReadInt32();
    if (withItem) development.item = GProtocol::ReadItem(reader);
    development.money = GProtocol::ReadMoneyTotal(reader);
    development.seconds = reader.ReadInt32();
    return development;
}

// A buffTID of 0 empties the slot, which is how the unequip answer uses it. An unknown roster
// number changes nothing.
void SetRosterBuff(std::uint8_t rosterNo, std::uint8_t slot, int buffTID) {
    if (const auto roster = UserTeamManager::Inst().FindRoster(rosterNo)) roster->SetTeamBuff(slot, buffTID);
}

// Serves both the new and the fast-product answer. teamBuffTID is handed back from the packet, not
// from the request, and the seconds are the time still left as the server gives it.
Result RecvBuffDevelopment(PacketRead& reader, int& teamBuffTID, bool withItem) {
    return GProtocol::Recv(reader, {}, [&](PacketRead& r) {
        const Development development = ReadDevelopment(r, withItem);
        teamBuffTID = development.id;
        TeamBuffManager::Inst().AddBuff(development.id, TeamBuff::BuffState::Progress, development.seconds);
        GProtocol::Apply(development.money);
        // The item is taken off with the ID and count the server confirms. Without the item block
        // both fields keep their defaults, hence the test.
        if (withItem) ItemManager::Inst().UseCount(development.item.itemTID, development.item.count);
    });
}

// The rune counterpart of RecvBuffDevelopment: same layout, but the state goes to a node of
// TeamUpgradeManager.
Result RecvRuneDevelopment(PacketRead& reader, int& runeID, bool withItem) {
    return GProtocol::Recv(reader, {}, [&](PacketRead& r) {
        const Development development = ReadDevelopment(r, withItem);
        runeID = development.id;
        TeamUpgradeManager::Inst().SetNodeData(development.id, RuneDeveloping, development.seconds);
        GProtocol::Apply(development.money);
        if (withItem) ItemManager::Inst().UseCount(development.item.itemTID, development.item.count);
    });
}

}  // namespace

Result GProtocol::OnSend_R_TEAM_DECK_OPEN(std::int32_t deckID) { return SendId(PROTOCOL_TYPE::R_TEAM_DECK_OPEN, deckID); }

Result GProtocol::OnSend_R_TEAM_BUFF_NEW(std::int32_t buffTID, MoneyType costType) {
    return SendIdMoney(PROTOCOL_TYPE::R_TEAM_BUFF_NEW, buffTID, costType);
}

Result GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(std::int32_t buffTID, std::int32_t itemCount, std::int32_t itemTID) {
    return SendFastProduct(PROTOCOL_TYPE::R_TEAM_BUFF_FAST_PRODUCT, buffTID, itemCount, itemTID);
}

Result GProtocol::OnSend_R_TEAM_BUFF_UPDATE(std::int32_t buffTID) { return SendId(PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE, buffTID); }

// The order is buff, roster, slot. The equip answer brings the three back in the same order, so
// the two have to change together.
Result GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(std::int32_t buffTID, std::uint8_t rosterNo, std::uint8_t slotIndex) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_EQUIP), {}, [&](PacketWriter& writer) {
        writer.Serialize(buffTID);
        writer.Serialize(rosterNo);
        writer.Serialize(slotIndex);
    });
}

Result GProtocol::OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(std::uint8_t rosterNo, std::uint8_t slotIndex) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_UNEQUIP), {}, [&](PacketWriter& writer) {
        writer.Serialize(rosterNo);
        writer.Serialize(slotIndex);
    });
}

Result GProtocol::OnSend_R_TEAM_UPGRADE_NEW(std::int32_t runeTID, MoneyType costType) {
    return SendIdMoney(PROTOCOL_TYPE::R_TEAM_UPGRADE_NEW, runeTID, costType);
}

Result GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(std::int32_t runeTID, std::int32_t itemCount, std::int32_t itemTID) {
    return SendFastProduct(PROTOCOL_TYPE::R_TEAM_UPGRADE_FAST_PRODUCT, runeTID, itemCount, itemTID);
}

Result GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(std::int32_t runeTID) { return SendId(PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE, runeTID); }

Result GProtocol::OnSend_R_BADGE_EQUIP(std::int32_t badgeID, MoneyType costType) {
    return SendIdMoney(PROTOCOL_TYPE::R_BADGE_EQUIP, badgeID, costType);
}

// timeVal goes out as a full 32-bit value, unlike the cost types above, which are cut to a byte.
Result GProtocol::OnSend_R_UNIFORM_BUY(std::int32_t uniformTID, std::int32_t timeVal) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_UNIFORM_BUY), {}, [&](PacketWriter& writer) {
        writer.Serialize(uniformTID);
        writer.Serialize(timeVal);
    });
}

Result GProtocol::OnSend_R_UNIFORM_EQUIP(std::int32_t uniformTID, std::uint8_t rosterNo) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_UNIFORM_EQUIP), {}, [&](PacketWriter& writer) {
        writer.Serialize(uniformTID);
        writer.Serialize(rosterNo);
    });
}

// The money is read before the deck is added but applied last, so reading stays in wire order
// while the deck is updated first.
Result GProtocol::OnRecv_A_TEAM_DECK_OPEN(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t deckID = r.ReadInt32();
        const MoneyTotal money = ReadMoneyTotal(r);
        TeamBuffManager& buffs = TeamBuffManager::Inst();
        // AddDeck has to come before the lookup, since GetTeamDeck is expected to find the deck
        // just added. The state is set only when it does.
        buffs.AddDeck(deckID);
        if (TeamDeckInfo* deck = buffs.GetTeamDeck(deckID)) buffs.SetDeckState(*deck);
        Apply(money);
    });
}

Result GProtocol::OnRecv_A_TEAM_BUFF_NEW(PacketRead& reader, int& teamBuffTID) {
    return RecvBuffDevelopment(reader, teamBuffTID, false);
}

Result GProtocol::OnRecv_A_TEAM_BUFF_FAST_PRODUCT(PacketRead& reader, int& teamBuffTID) {
    return RecvBuffDevelopment(reader, teamBuffTID, true);
}

// The state comes from the packet here, whereas the new and fast-product answers set Progress
// themselves.
Result GProtocol::OnRecv_A_TEAM_BUFF_UPDATE(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t buffID = r.ReadInt32();
        const auto state = static_cast<TeamBuff::BuffState>(r.ReadByte());
        const std::int32_t seconds = r.ReadInt32();
        TeamBuffManager::Inst().AddBuff(buffID, state, seconds);
    });
}

Result GProtocol::OnRecv_A_TEAM_BUFF_SLOT_EQUIP(PacketRead& reader, int& buffTID) {
    return Recv(reader, {}, [&](PacketRead& r) {
        buffTID = r.ReadInt32();
        const std::uint8_t rosterNo = r.ReadByte();
        const std::uint8_t slot = r.ReadByte();
        SetRosterBuff(rosterNo, slot, buffTID);
    });
}

// The answer names the roster and the slot but no buff, so 0 is passed to clear the slot.
Result GProtocol::OnRecv_A_TEAM_BUFF_SLOT_UNEQUIP(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::uint8_t rosterNo = r.ReadByte();
        const std::uint8_t slot = r.ReadByte();
        SetRosterBuff(rosterNo, slot, 0);
    });
}

Result GProtocol::OnRecv_A_TEAM_UPGRADE_NEW(PacketRead& reader, int& itemID) { return RecvRuneDevelopment(reader, itemID, false); }

Result GProtocol::OnRecv_A_TEAM_UPGRADE_FAST_PRODUCT(PacketRead& reader, int& upgradeID) {
    return RecvRuneDevelopment(reader, upgradeID, true);
}

Result GProtocol::OnRecv_A_TEAM_UPGRADE_UPDATE(PacketRead& reader, int& itemID) {
    return Recv(reader, {}, [&](PacketRead& r) {
        itemID = r.ReadInt32();
        // This byte sits where the buff update carries its state. It is read to reach the seconds
        // but not used: the node is set to RuneCompleted whatever it holds.
        r.ReadByte();
        const std::int32_t seconds = r.ReadInt32();
        TeamUpgradeManager::Inst().SetNodeData(itemID, RuneCompleted, seconds);
    });
}

// The badge answer has no roster number, unlike the uniform one, so the badge is applied without
// one.
Result GProtocol::OnRecv_A_BADGE_EQUIP(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t badgeID = r.ReadInt32();
        const MoneyTotal money = ReadMoneyTotal(r);
        TeamUniform::Utility::ApplyTeamBadge(badgeID);
        Apply(money);
    });
}

Result GProtocol::OnRecv_A_UNIFORM_BUY(PacketRead& reader, std::shared_ptr<TeamUniformBase>& uniBase) {
    // Cleared before Recv so that the caller does not keep an older uniform if the body is not
    // run.
    uniBase = nullptr;
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t uniformID = r.ReadInt32();
        const std::uint8_t ownership = r.ReadByte();
        const MoneyTotal money = ReadMoneyTotal(r);
        const std::int32_t seconds = r.ReadInt32();
        Apply(money);
        TeamUniformManager::Inst().AddUniform(uniformID, seconds);
        // The uniform is fetched after AddUniform so that the caller gets the manager's own entry.
        // It can be null, and then the ownership value has nowhere to go.
        uniBase = TeamUniformManager::Inst().GetUniform(uniformID);
        if (uniBase) uniBase->SetUnlimited(static_cast<int>(ownership));
    });
}

// The roster number comes back with the answer, so the uniform goes to the roster the server
// names, even if another one has been opened in the meantime.
Result GProtocol::OnRecv_A_UNIFORM_EQUIP(PacketRead& reader, int& uniformID) {
    return Recv(reader, {}, [&](PacketRead& r) {
        uniformID = r.ReadInt32();
        const std::uint8_t rosterNo = r.ReadByte();
        TeamUniform::Utility::ApplyUniform(uniformID, static_cast<int>(rosterNo));
    });
}

}  // namespace Net
