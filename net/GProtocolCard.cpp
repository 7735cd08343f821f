/*
 * Covers the player-card messages: locking, the tendency tree, enchanting, and making, wearing and
 * releasing stuff. Most requests are one or two numbers and go through the small senders below.
 * Answers name a card by id, and the handlers look it up in the collection and change it in place,
 * passing over a card that is not held. Several also update items and money, and hand the caller
 * what it needs to show the outcome. Fields must be read in wire order even when the card turns
 * out to be missing.
 */
#include "net/GProtocol.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffUtility.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencyNodeBase.h"
#include "club/tendency/TendencyUtility.h"
#include "core/EffectPlayerEnchantInfo.h"
#include "core/EffectSkillUpInfo.h"
#include "engine/log/Debug.h"
#include "tables/PlayerSkillTBL.h"

namespace Net {

namespace {

// Gives null for a card outside the collection, which every caller has to check.
std::shared_ptr<PlayerBase> Held(std::int32_t cardID) { return CardManager::Inst().FindCard(cardID); }

// The request bodies of one card and one number.
Result SendCardValue(PROTOCOL_TYPE type, std::int32_t cardID, std::int32_t value) {
    // The card always goes first; the meaning of the second number depends on the message type.
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) {
        writer.Serialize(cardID);
        writer.Serialize(value);
    });
}

Result SendValue(PROTOCOL_TYPE type, std::int32_t value) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) { writer.Serialize(value); });
}

// The tendency answers: card, node, points (1 for a new node), then a value the client does not use.
const PlayerBase* ReadTendencyNode(PacketRead& reader, bool withPoints) {
    const std::int32_t cardID = reader.ReadInt32();
    const std::int32_t nodeNo = reader.ReadInt32();
    // The new-node answer has no points byte. Reading one there would swallow the first byte of
    // the number that follows.
    const int points = withPoints ? reader.ReadByte() : 1;
    reader.ReadInt32();
    const auto card = Held(cardID);
    // The lookup comes after all the reads, so an unknown card still consumes its whole record.
    if (!card) return nullptr;
    card->SetTendencyNodeBase(nodeNo, points);
    return card.get();
}

// Equip and unequip answers: card, piece; the change only for a card held.
Result RecvWear(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase, void (*change)(int uID, int playerID)) {
    // On an OK answer pBase becomes the card, or null when it is not held. On a failed result it
    // keeps the caller's value.
    return GProtocol::Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t uID = r.ReadInt32();
        pBase = Held(cardID);
        // The order flips here: the wire gives card then piece, but the callback takes the piece
        // first. Both are plain integers, so a swap would compile unnoticed.
        if (pBase) change(uID, cardID);
    });
}

}  // namespace

Result GProtocol::OnSend_R_PLAYER_LOCK(bool lock, const std::vector<std::int32_t>& cardIDs) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_PLAYER_LOCK), {cardIDs.size()}, [&](PacketWriter& writer) {
        // One flag, ahead of the list, applies to all the cards in it.
        writer.Serialize(static_cast<std::uint8_t>(lock ? 1 : 0));
        WriteList(writer, cardIDs, [](PacketWriter& w, std::int32_t id) { w.Serialize(id); });
    });
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(std::int32_t cardID, std::int32_t nodeNo) {
    return SendCardValue(PROTOCOL_TYPE::R_PLAYER_TENDENCY_NEW, cardID, nodeNo);
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(std::int32_t cardID, std::int32_t nodeNo) {
    return SendCardValue(PROTOCOL_TYPE::R_PLAYER_TENDENCY_LEVELUP, cardID, nodeNo);
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(std::int32_t cardID, std::int32_t targetNodeNo) {
    return SendCardValue(PROTOCOL_TYPE::R_PLAYER_TENDENCY_LINE_NEW, cardID, targetNodeNo);
}

// The answer's handler treats an item id below 1 as a reset paid with money.
Result GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(std::int32_t cardID, std::int32_t itemTID) {
    return SendCardValue(PROTOCOL_TYPE::R_PLAYER_TENDENCY_CLEAR, cardID, itemTID);
}

// Only the card is named; the new enchant, the remaining copies and the skill change all come back
// in the answer.
Result GProtocol::OnSend_R_PLAYER_ENCHANT_UP(std::int32_t cardID) { return SendValue(PROTOCOL_TYPE::R_PLAYER_ENCHANT_UP, cardID); }

Result GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(std::int32_t cardID, std::int32_t stuffUID) {
    return SendCardValue(PROTOCOL_TYPE::R_PLAYER_STUFF_EQUIP, cardID, stuffUID);
}

Result GProtocol::OnSend_R_PLAYER_STUFF_UNEQUIP(std::int32_t cardID, std::int32_t stuffUID) {
    return SendCardValue(PROTOCOL_TYPE::R_PLAYER_STUFF_UNEQUIP, cardID, stuffUID);
}

Result GProtocol::OnSend_R_PLAYER_STUFF_MAKE(std::int32_t makeTID) { return SendValue(PROTOCOL_TYPE::R_PLAYER_STUFF_MAKE, makeTID); }

Result GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(std::int32_t stuffUID) {
    return SendValue(PROTOCOL_TYPE::R_PLAYER_STUFF_RELEASE, stuffUID);
}

Result GProtocol::OnRecv_A_PLAYER_LOCK(PacketRead& reader, std::vector<std::shared_ptr<PlayerBase>>& lstBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const bool lock = r.ReadByte() != 0;
        const std::uint8_t count = ReadCount(r);
        for (std::uint8_t i = 0; i < count; ++i) {
            const auto card = Held(ReadCardID(r));
            // The id has been consumed by now, so skipping keeps the reader in step. With three
            // ids and one card not held, two cards are locked or unlocked and appended to lstBase,
            // which is not cleared first.
            if (!card) continue;
            card->isLock = lock;
            lstBase.push_back(card);
        }
    });
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW(PacketRead& reader) {
    // Passing false sets the node to 1 point.
    return Recv(reader, {}, [](PacketRead& r) { ReadTendencyNode(r, false); });
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) { ReadTendencyNode(r, true); });
}

// data is written only when the card, its tree and the node are all found. Otherwise it keeps the
// caller's value, so set it to null before the call.
Result GProtocol::OnRecv_A_PLAYER_TENDENCY_LINE_NEW(PacketRead& reader, const PlayerTendencyNodeData*& data) {
    return Recv(reader, {}, [&](PacketRead& r) {
        // The node number is needed after the card's update.
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t nodeNo = r.ReadInt32();
        const int points = r.ReadByte();
        r.ReadInt32();
        const auto card = Held(cardID);
        if (!card) return;
        card->SetTendencyNodeBase(nodeNo, points);
        if (const PlayerTendencyBase* tree = card->tendencyBase()) {
            if (const PlayerTendencyNodeBase* node = tree->GetNodeBase(nodeNo)) data = node->nodeData();
        }
    });
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t remain = r.ReadInt32();
        const MoneyPair money = ReadMoneyPair(r);
        Engine::Debug::LogError(Text::Format("PlayerID : {0}, UseItemID : {1}, RemainCount : {2}, RemainGold : {3}, RemainCash : {4}",
                                             cardID, itemTID, remain, money.gold, money.cash));
        // The payment decides which figures count. Below 1 the money pair is applied; otherwise
        // the money is read but ignored, and the item's count is set to the remainder. A remainder
        // of 4 means 4 are left, not 4 used.
        if (itemTID < 1) {
            Apply(money);
        } else if (const auto item = ItemManager::Inst().GetItemBase(itemTID)) {
            item->SetCount(remain);
        }
        if (const auto card = Held(cardID)) Manage::TendencyUtility::ResetTendency(card.get());
        // The stuff comes off by card id, so this step does not depend on the lookup above.
        Manage::StuffUtility::AllUnStuff(cardID);
    });
}

Result GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase,
                                             EffectSkillUpInfo& skillUpInfo, EffectPlayerEnchantInfo& info) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t copies = r.ReadInt32();
        const std::int32_t enchant = r.ReadInt32();
        const std::uint8_t slot = r.ReadByte();
        const std::uint8_t level = r.ReadByte();
        pBase = Held(cardID);
        // For a card not held, neither info object is touched.
        if (!pBase) return;
        // The old enchant and maximum level must be taken before SetPlayerEnchant changes the
        // card. Going from 2 to 3 gives prevEnchant 2 and currEnchant 3, with the maximum level
        // read once on each side of the change.
        info.prevEnchant = pBase->playerEnchant();
        info.currEnchant = enchant;
        info.prevMaxLevel = pBase->GetMaxLevel();
        // This is the number of copies left, not the number spent.
        pBase->playerCount = copies;
        pBase->SetPlayerEnchant(enchant);
        info.currMaxLevel = pBase->GetMaxLevel();

        // These zeros are what the caller sees when no skill changed.
        int skillID = 0;
        int skillLevel = 0;
        bool isNew = false;
        const PlayerSkillData* row = PlayerSkillTBL::GetData(pBase->playerTID());
        PlayerBase::SkillBase* skills = pBase->playerSkill();
        // The slot comes from the answer and indexes the table row, so it is checked first: a row
        // of 3 skills accepts slots 0 to 2.
        if (row && skills && slot < row->skill.size()) {
            if (PlayerBase::SkillInfo* held = skills->GetSkillInfoBySkillID(row->skill[slot])) {
                // Compared before AddSkill, which brings in the new level. A skill at level 2 that
                // is answered with 3 is reported with level 3; answered with 2, it is not
                // reported. isNew also has to be taken from the state before the change.
                if (held->skillLevel != level) {
                    skillID = held->skillID;
                    skillLevel = level;
                    isNew = !held->isValid();
                }
                skills->AddSkill(slot, level);
            }
        }
        // Set on both paths, so values from an earlier enchant do not linger in the caller's
        // object.
        skillUpInfo.SetSkillID(skillID);
        skillUpInfo.SetSkillLevel(skillLevel);
        skillUpInfo.SetIsNew(isNew);
    });
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return RecvWear(reader, pBase, &Manage::StuffUtility::OnEquipStuff);
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return RecvWear(reader, pBase, &Manage::StuffUtility::UnEquipStuff);
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_MAKE(PacketRead& reader, std::shared_ptr<StuffBase>& stuff) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t uID = r.ReadInt32();
        const std::int32_t tID = r.ReadInt32();
        std::vector<AddStatData> stats = ReadList(r, ReadStat);
        StuffManager::Inst().AddStuff(uID, tID, std::move(stats));
        // The piece can be fetched only after AddStuff has registered it under this uID.
        stuff = StuffManager::Inst().FindStuff(uID);
        const auto materials = ReadList(r, ReadItem);
        // Material counts are amounts spent, unlike the remainder in the tendency clear answer.
        for (const ItemEntry& material : materials) ItemManager::Inst().UseCount(material.itemTID, material.count);
        // The money pair ends the body, so it can be read only after both lists.
        Apply(ReadMoneyPair(r));
    });
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(PacketRead& reader, std::vector<std::shared_ptr<ItemBase>>& lstBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t uID = r.ReadInt32();
        const auto gains = ReadList(r, ReadItem);
        for (const ItemEntry& gain : gains) {
            ItemManager::Inst().AddCount(gain.itemTID, gain.count);
            // Checked after the count is added, so an item that was new to the inventory can be
            // found as well. The entry shows the amount gained, not the total, and is appended to
            // whatever lstBase already holds.
            if (ItemManager::Inst().GetItemBase(gain.itemTID))
                lstBase.push_back(std::make_shared<ItemBase>(gain.itemTID, gain.count, 0));
        }
        Manage::StuffUtility::RemoveStuff(uID);
        // The last read of the body; the piece has already been removed by then.
        Apply(ReadMoneyPair(r));
    });
}

}  // namespace Net
