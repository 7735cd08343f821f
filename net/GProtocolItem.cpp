/*
 * Handles the requests and answers that use items on the team or on a card, trade a card for joker
 * items, and open a joker into a card. Requests go out through one helper as a plain run of
 * integers. Answers are read field by field in wire order, then applied to the shared card and
 * item managers, with the card or item touched handed back through reference parameters. Some
 * answers give an item's remaining count and others the amount gained or used, so the manager call
 * differs from one to the next.
 */
#include "net/GProtocol.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/PlayerExpInfo.h"
#include "club/stuff/StuffUtility.h"
#include "engine/platform/DateTime.h"
#include "tables/PlayerTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "ui/items/ItemPackageOpenBoxUI.h"

namespace Net {

namespace {

// The order of the list is the order on the wire, and each value goes out as a 32-bit integer, so
// a request with a byte field can't use this helper.
Result SendInts(PROTOCOL_TYPE type, std::initializer_list<std::int32_t> values) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) {
        for (const std::int32_t value : values) writer.Serialize(value);
    });
}

}  // namespace

Result GProtocol::OnSend_R_ITEM_TEAM_EXP_USE(std::int32_t itemTID, std::int32_t count) {
    return SendInts(PROTOCOL_TYPE::R_ITEM_TEAM_EXP_USE, {itemTID, count});
}

Result GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(std::int32_t cardID, std::int32_t itemTID, std::int32_t count) {
    return SendInts(PROTOCOL_TYPE::R_ITEM_PLAYER_EXP_USE, {cardID, itemTID, count});
}

Result GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(std::int32_t cardID, std::int32_t itemTID, std::int32_t itemCount) {
    return SendInts(PROTOCOL_TYPE::R_ITEM_JOKER_EXCHANGE_CARD, {cardID, itemTID, itemCount});
}

Result GProtocol::OnSend_R_CARD_EXCHANGE_ITEM_JOKER(std::int32_t cardID) {
    return SendInts(PROTOCOL_TYPE::R_CARD_EXCHANGE_ITEM_JOKER, {cardID});
}

Result GProtocol::OnSend_R_ITEM_USE_JOKER(std::int32_t cardID) { return SendInts(PROTOCOL_TYPE::R_ITEM_USE_JOKER, {cardID}); }

Result GProtocol::OnRecv_A_ITEM_TEAM_EXP_USE(PacketRead& reader, PlayerExpInfo& /*info*/) {
    // The client gives these fields no meaning; they are read to keep the stream whole.
    return Recv(reader, {}, [](PacketRead& r) {
        r.ReadInt32();
        r.ReadInt32();
        r.ReadInt32();
        ReadList(r, ReadItem);
    });
}

Result GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t exp = r.ReadInt32();
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t remain = r.ReadInt32();
        // FindCard decides what the caller sees: pBase is null when the card is not held, and then
        // just the item count changes.
        pBase = CardManager::Inst().FindCard(cardID);
        if (pBase) {
            pBase->SetExp(exp);
            // The answer carries no level, so it is worked out from the card kind and the new
            // experience total. When the table has no row for them, or the card has no upgrade
            // record, the level stays as it was.
            const PlayerLevelupExpData* level = PlayerLevelupExpTBL::GetDataByExp(static_cast<int>(pBase->cardKind()), exp);
            if (level && pBase->playerUpgrade()) pBase->playerUpgrade()->SetCardLevel(static_cast<std::uint8_t>(level->level));
        }
        ItemManager::Inst().SetCount(itemTID, remain);
    });
}

Result GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t remain = r.ReadInt32();
        const std::int32_t copies = r.ReadInt32();
        pBase = CardManager::Inst().FindCard(cardID);
        if (pBase) pBase->playerCount = copies;
        // The server sends what remains, so this overwrites the count and must not subtract from
        // it.
        ItemManager::Inst().SetCount(itemTID, remain);
    });
}

Result GProtocol::OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(PacketRead& reader, std::shared_ptr<ItemBase>& iBase, std::int32_t& itemCount) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t itemTID = r.ReadInt32();
        // This is the amount gained, not a total: it is added to the holding below and also
        // returned to the caller. With 3 held and 2 received, the caller sees 2.
        itemCount = r.ReadInt32();
        // The pieces come off before the card goes, so none stays worn by a card that is gone.
        Manage::StuffUtility::AllUnStuff(cardID);
        CardManager::Inst().RemoveCard(cardID);
        ItemManager::Inst().AddCount(itemTID, itemCount);
        // Fetched after the gain has been added, so the caller gets the entry that already
        // includes it.
        iBase = ItemManager::Inst().GetItemBase(itemTID);
    });
}

Result GProtocol::OnRecv_A_ITEM_USE_JOKER(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t used = r.ReadInt32();
        const std::int32_t cardID = r.ReadInt32();
        // Read and dropped, so that the next read lands on the skill index.
        r.ReadInt32();
        const std::int32_t skillIndex = r.ReadInt32();
        // Here the answer gives the number used, not the remainder, so it goes to UseCount. It
        // comes before the card check: the item is spent even if the card id is not in the table.
        ItemManager::Inst().UseCount(itemTID, used);
        if (!PlayerTBL::GetData(cardID)) return;
        // A player already held gains a copy: a second record under the same id would shadow it.
        if (const auto held = CardManager::Inst().FindCard(cardID)) {
            held->playerCount += 1;
        } else if (const auto card = CardManager::Inst().BuildCard(cardID)) {
            // The new card is one copy, as the server holds it.
            card->playerCount = 1;
            // A negative index means no skill to add. A skill that is given starts at level 1, and
            // a player already held ignores the index altogether.
            if (skillIndex >= 0 && card->playerSkill()) card->playerSkill()->AddSkill(skillIndex, 1);
            card->createData = Engine::DateTime::UtcNow();
        }
        // Opened for a further copy as well as for a new card, since both branches above end here.
        ItemPackageOpenBoxUI::Open({PackageContentInfo(PackageContentType::PlayerCard, cardID, 0)}, true);
    });
}

}  // namespace Net
