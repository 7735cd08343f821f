/*
 * Sends the requests on player cards and their equipment, and applies the answers to the card
 * collection, items, stuff and money. Each receive runs Recv first and leaves early on a refusal,
 * before any out parameter is written. Cards are then looked up by the id in the answer, and a
 * card that is not held is passed over while the result stays OK. Callers therefore have to check
 * the returned card or list as well as the result.
 */
#include "net/requests/GProtocol.h"

#include "base/Format.h"
#include "base/net/body/CardBodies.h"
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
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerSkillTBL.h"

namespace Net {

namespace {

// Null when the card is not held, so callers test it before use.
std::shared_ptr<PlayerBase> Held(std::int32_t cardID) { return CardManager::Inst().FindCard(cardID); }

// A tendency node's new points on a card held; the card, null when not held.
PlayerBase* SetNode(std::int32_t cardID, std::int32_t nodeNo, int points) {
    const auto card = Held(cardID);
    if (!card) return nullptr;
    card->SetTendencyNodeBase(nodeNo, points);
    // The local shared pointer ends here, so the raw pointer is good only while the collection
    // keeps the card. Use it at once and do not store it.
    return card.get();
}

// Equip and unequip answers: the change only for a card held.
template <class Answer>
Result RecvWear(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase, void (*change)(int uID, int playerID)) {
    // Answer can be any body type that has the fields cardID and stuffUID.
    Answer answer;
    const Result result = GProtocol::Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // Assigned even when the lookup finds nothing, so a card from an earlier call does not remain
    // in pBase.
    pBase = Held(answer.cardID);
    // The stuff uid comes first and the card id second. Both are plain integers, so the compiler
    // would not notice a swap.
    if (pBase) change(answer.stuffUID, answer.cardID);
    return result;
}

}  // namespace

Result GProtocol::OnSend_R_PLAYER_LOCK(bool lock, const std::vector<std::int32_t>& cardIDs) {
    // The flag travels as one byte, 1 to lock and 0 to unlock, and holds for the whole list of
    // cards.
    return Send(Body::R_PLAYER_LOCK{.lock = static_cast<std::uint8_t>(lock ? 1 : 0), .cardIDs = cardIDs});
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(std::int32_t cardID, std::int32_t nodeNo) {
    return Send(Body::R_PLAYER_TENDENCY_NEW{.cardID = cardID, .nodeNo = nodeNo});
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(std::int32_t cardID, std::int32_t nodeNo) {
    return Send(Body::R_PLAYER_TENDENCY_LEVELUP{.cardID = cardID, .nodeNo = nodeNo});
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(std::int32_t cardID, std::int32_t targetNodeNo) {
    return Send(Body::R_PLAYER_TENDENCY_LINE_NEW{.cardID = cardID, .targetNodeNo = targetNodeNo});
}

Result GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(std::int32_t cardID, std::int32_t itemTID) {
    return Send(Body::R_PLAYER_TENDENCY_CLEAR{.cardID = cardID, .itemTID = itemTID});
}

Result GProtocol::OnSend_R_PLAYER_ENCHANT_UP(std::int32_t cardID) { return Send(Body::R_PLAYER_ENCHANT_UP{.cardID = cardID}); }

Result GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(std::int32_t cardID, std::int32_t stuffUID) {
    return Send(Body::R_PLAYER_STUFF_EQUIP{.cardID = cardID, .stuffUID = stuffUID});
}

Result GProtocol::OnSend_R_PLAYER_STUFF_UNEQUIP(std::int32_t cardID, std::int32_t stuffUID) {
    return Send(Body::R_PLAYER_STUFF_UNEQUIP{.cardID = cardID, .stuffUID = stuffUID});
}

Result GProtocol::OnSend_R_PLAYER_STUFF_MAKE(std::int32_t makeTID) { return Send(Body::R_PLAYER_STUFF_MAKE{.makeTID = makeTID}); }

Result GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(std::int32_t stuffUID) {
    return Send(Body::R_PLAYER_STUFF_RELEASE{.stuffUID = stuffUID});
}

Result GProtocol::OnRecv_A_PLAYER_LOCK(PacketRead& reader, std::vector<std::shared_ptr<PlayerBase>>& lstBase) {
    Body::A_PLAYER_LOCK answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // One lock value applies to all the cards in the answer. Those held are appended to lstBase,
    // which is not cleared first, so entries already in it stay.
    for (const std::int32_t cardID : answer.cardIDs) {
        const auto card = Held(cardID);
        if (!card) continue;
        card->isLock = answer.lock != 0;
        lstBase.push_back(card);
    }
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW(PacketRead& reader) {
    Body::A_PLAYER_TENDENCY_NEW answer;
    const Result result = Recv(reader, {}, answer);
    // A newly opened node gets 1 point, a fixed value here, while the level-up answer brings its
    // own points.
    if (result.isOK()) SetNode(answer.cardID, answer.nodeNo, 1);
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP(PacketRead& reader) {
    Body::A_PLAYER_TENDENCY_LEVELUP answer;
    const Result result = Recv(reader, {}, answer);
    if (result.isOK()) SetNode(answer.cardID, answer.nodeNo, answer.points);
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_LINE_NEW(PacketRead& reader, const PlayerTendencyNodeData*& data) {
    Body::A_PLAYER_TENDENCY_LINE_NEW answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // Only the node named in the answer gets points here. The returned card may be null, which the
    // next step allows for.
    const PlayerBase* card = SetNode(answer.cardID, answer.nodeNo, answer.points);
    // Without a card the tree is null as well, so data keeps the value the caller gave it. The
    // same holds when the tree has no such node.
    if (const PlayerTendencyBase* tree = card ? card->tendencyBase() : nullptr) {
        if (const PlayerTendencyNodeBase* node = tree->GetNodeBase(answer.nodeNo)) data = node->nodeData();
    }
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR(PacketRead& reader) {
    Body::A_PLAYER_TENDENCY_CLEAR answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // A trace of the reset, not a fault: the normal path logs nothing above info.
    Engine::Debug::Log(Text::Format("PlayerID : {0}, UseItemID : {1}, RemainCount : {2}, RemainGold : {3}, RemainCash : {4}",
                                    answer.cardID, answer.itemTID, answer.remainCount, answer.money.gold,
                                    answer.money.cash));
    // An item id below 1 means that money paid for the reset. With id 0 the balances are applied
    // and no item changes; with id 7 and a remaining count of 4, item 7 is set to 4 and the money
    // is left alone.
    if (answer.itemTID < 1) {
        Apply(answer.money);
    } else if (const auto item = ItemManager::Inst().GetItemBase(answer.itemTID)) {
        // The answer gives what remains, not what was used, so the count is replaced and not
        // reduced.
        item->SetCount(answer.remainCount);
    }
    // The tendency reset needs the card object, so it is skipped for a card not held. The removal
    // of its stuff goes by id and runs either way.
    if (const auto card = Held(answer.cardID)) Manage::TendencyUtility::ResetTendency(card.get());
    Manage::StuffUtility::AllUnStuff(answer.cardID);
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase,
                                             EffectSkillUpInfo& skillUpInfo, EffectPlayerEnchantInfo& info) {
    Body::A_PLAYER_ENCHANT_UP answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    pBase = Held(answer.cardID);
    // For a card not held, both effect objects keep whatever the caller put in them.
    if (!pBase) return result;
    // The old enchant and old maximum level must be read before SetPlayerEnchant. From enchant 2
    // to 3, info shows 2 as previous and 3 as current; read afterwards, both maximum levels would
    // come from the card at enchant 3.
    info.prevEnchant = pBase->playerEnchant();
    info.currEnchant = answer.enchant;
    info.prevMaxLevel = pBase->GetMaxLevel();
    // The copies in the answer are the new total and replace the old count.
    pBase->playerCount = answer.copies;
    pBase->SetPlayerEnchant(answer.enchant);
    info.currMaxLevel = pBase->GetMaxLevel();

    // These zero values stand for no skill change. They are written to skillUpInfo at the end in
    // every case, so nothing from an earlier enchant is left in it.
    int skillID = 0;
    int skillLevel = 0;
    bool isNew = false;
    const PlayerSkillData* row = PlayerSkillTBL::GetData(pBase->playerTID());
    PlayerBase::SkillBase* skills = pBase->playerSkill();
    // The slot comes from the server and is checked before it indexes the row: with 3 skills in
    // the row, slots 0 to 2 pass and slot 3 is ignored.
    if (row && skills && answer.skillSlot < row->skill.size()) {
        // The slot is turned into a skill id through the table row, and the card's entry is found
        // by that id.
        if (PlayerBase::SkillInfo* held = skills->GetSkillInfoBySkillID(row->skill[answer.skillSlot])) {
            // Compared before AddSkill below, while the entry still has its old level. An
            // unchanged level is not reported as a skill gain: 2 to 3 is reported, 3 to 3 is not.
            if (held->skillLevel != answer.skillLevel) {
                skillID = held->skillID;
                skillLevel = answer.skillLevel;
                // New means that the entry was not valid until now, so this too has to be asked
                // before AddSkill.
                isNew = !held->isValid();
            }
            // Runs for an unchanged level too, so the slot ends with the server's level whether or
            // not a gain is reported.
            skills->AddSkill(answer.skillSlot, answer.skillLevel);
        }
    }
    skillUpInfo.SetSkillID(skillID);
    skillUpInfo.SetSkillLevel(skillLevel);
    skillUpInfo.SetIsNew(isNew);
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return RecvWear<Body::A_PLAYER_STUFF_EQUIP>(reader, pBase, &Manage::StuffUtility::OnEquipStuff);
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return RecvWear<Body::A_PLAYER_STUFF_UNEQUIP>(reader, pBase, &Manage::StuffUtility::UnEquipStuff);
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_MAKE(PacketRead& reader, std::shared_ptr<StuffBase>& stuff) {
    Body::A_PLAYER_STUFF_MAKE answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // The stuff has to be added before it is looked up, since the caller is given the object that
    // the manager holds.
    StuffManager::Inst().AddStuff(answer.stuffUID, answer.stuffTID, ToStats(answer.stats));
    stuff = StuffManager::Inst().FindStuff(answer.stuffUID);
    // The entries are amounts spent, not amounts left: using 3 of an item held 10 times leaves 7.
    for (const Body::ItemEntry& material : answer.materials) ItemManager::Inst().UseCount(material.itemTID, material.count);
    Apply(answer.money);
    return result;
}

Result GProtocol::OnRecv_A_PLAYER_STUFF_RELEASE(PacketRead& reader, std::vector<std::shared_ptr<ItemBase>>& lstBase) {
    Body::A_PLAYER_STUFF_RELEASE answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    for (const Body::ItemEntry& gain : answer.items) {
        // Added before the lookup below, so the lookup sees the state after the gain.
        ItemManager::Inst().AddCount(gain.itemTID, gain.count);
        // The list entry is a separate object with the gain alone: holding 10 and gaining 3 makes
        // 13 in the manager and 3 in the list. An item the manager does not know is left out of
        // the list.
        if (ItemManager::Inst().GetItemBase(gain.itemTID))
            lstBase.push_back(std::make_shared<ItemBase>(gain.itemTID, gain.count, 0));
    }
    // Runs even when the answer lists no items, so released stuff does not stay in the client's
    // collection.
    Manage::StuffUtility::RemoveStuff(answer.stuffUID);
    Apply(answer.money);
    return result;
}

}  // namespace Net
