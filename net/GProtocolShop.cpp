/*
 * Sends the shop and item-use requests and applies their answers to the products, items, cards,
 * money and account experience. A list answer refills ProductManager, and a later purchase looks
 * its product up there to raise the bought count. Purchase and item use also fill a result object
 * for the caller, while the managers are updated in the same pass. Item use has one strict order:
 * the old experience is recorded before the new value replaces it.
 */
#include "net/GProtocol.h"

#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/goods/Product.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "club/items/ItemManager.h"
#include "club/items/UseItemResultInfo.h"
#include "engine/platform/DateTime.h"

namespace Net {

namespace {

// The fields follow the wire order, with type and buy method as single bytes and the rest as
// 32-bit values. The last value starts the product's timer as it is read, so a product should be
// built when its answer arrives, not kept as raw data.
std::shared_ptr<Product> ReadProduct(PacketRead& reader) {
    auto product = std::make_shared<Product>();
    product->prdUID = reader.ReadInt32();
    product->prdType = static_cast<Product::Type>(reader.ReadByte());
    product->prdSeq = reader.ReadInt32();
    product->itemID = reader.ReadInt32();
    product->itemCount = reader.ReadInt32();
    product->buyMethod = static_cast<Product::BuyMethod>(reader.ReadByte());
    product->buyAmount = reader.ReadInt32();
    product->saleAmount = reader.ReadInt32();
    product->buyMaxCount = reader.ReadInt32();
    product->buyNowCount = reader.ReadInt32();
    product->timer.Active(reader.ReadInt32());
    return product;
}

// A card reward joins its copies, or comes new and marked new with its first skill.
void GainCard(std::int32_t cardID, std::int32_t count) {
    // With 2 copies held and a reward of 3, playerCount becomes 5, and the new mark is taken off
    // because the card was already there.
    if (const auto held = CardManager::Inst().FindCard(cardID)) {
        held->playerCount += count;
        held->SetNewCard(false);
        return;
    }
    const auto card = CardManager::Inst().BuildCard(cardID);
    // When no card can be built for the ID, the reward changes nothing in the collection.
    if (!card) return;
    card->playerCount = count;
    card->btNew = 1;
    card->SetNewCard(true);
    if (card->playerSkill()) card->playerSkill()->AddSkill(0, 1);
    // The creation time is this device's UTC clock, as the answer carries none.
    card->createData = Engine::DateTime::UtcNow();
}

}  // namespace

Result GProtocol::OnSend_R_SHOPPRODUCT_LIST(std::uint8_t productGroup) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_SHOPPRODUCT_LIST), {}, [&](PacketWriter& writer) { writer.Serialize(productGroup); });
}

Result GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(std::int32_t prdUID, std::int32_t count) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_SHOPPRODUCT_PURCHASE), {}, [&](PacketWriter& writer) {
        writer.Serialize(prdUID);
        writer.Serialize(count);
    });
}

Result GProtocol::OnSend_R_ITEM_USE(std::int32_t itemTID, std::int32_t count) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_ITEM_USE), {}, [&](PacketWriter& writer) {
        writer.Serialize(itemTID);
        writer.Serialize(count);
    });
}

Result GProtocol::OnRecv_A_SHOPPRODUCT_LIST(PacketRead& reader) {
    return Recv(reader, {.resultByte = false}, [](PacketRead& r) {
        // Clear runs before the entries are read, so the answer replaces the old list instead of
        // adding to it, and a count of 0 leaves it empty.
        ProductManager::Inst().Clear();
        const std::uint8_t count = ReadCount(r);
        for (std::uint8_t i = 0; i < count; ++i) ProductManager::Inst().UpdateProduct(ReadProduct(r));
    });
}

Result GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(PacketRead& reader, std::shared_ptr<PurcahseResult>& result) {
    return Recv(reader, {}, [&](PacketRead& r) {
        auto bought = std::make_shared<PurcahseResult>();
        bought->prdUID = r.ReadInt32();
        bought->purchaseItemID = r.ReadInt32();
        bought->purchaseItemCount = r.ReadInt32();
        // The caller's pointer is set once the three result fields are in; the updates below do
        // not touch that object.
        result = bought;
        // The value is an increase, not a new total: a product bought 2 times with 1 added ends at
        // 3. It is read before the lookup so that an unknown product does not shift the item
        // behind it.
        const std::int32_t added = r.ReadInt32();
        if (const auto product = ProductManager::Inst().FindProduct(bought->prdUID)) product->buyNowCount += added;
        const ItemEntry item = ReadItem(r);
        // An ID or count of zero or less means there is no item to add.
        if (item.itemTID > 0 && item.count > 0) ItemManager::Inst().AddCount(item.itemTID, item.count);
        Apply(ReadMoneyPair(r));
    });
}

// Gains are appended to usedResult if the caller passes one in, otherwise an object is made at the
// first gain. The second creation further down covers an answer with no rewards, which still needs
// somewhere to put the experience.
Result GProtocol::OnRecv_A_ITEM_USE(PacketRead& reader, std::shared_ptr<UseItemResultInfo>& usedResult) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t used = r.ReadInt32();
        const std::uint8_t rewards = ReadCount(r);
        for (std::uint8_t i = 0; i < rewards; ++i) {
            const ContentEntry entry = ReadContent(r);
            UseItemResult gain;
            gain.getItemType = static_cast<UseItemResult::Type>(entry.kind);
            gain.getItemID = entry.contentID;
            gain.getItemCount = entry.count;
            // The used count belongs to the whole request and is repeated in each gain, so summing
            // it over the gains would count it several times.
            gain.useItemCount = used;
            if (!usedResult) usedResult = std::make_shared<UseItemResultInfo>();
            usedResult->Add(gain);
            if (gain.getItemType == UseItemResult::Type::Item) ItemManager::Inst().AddCount(entry.contentID, entry.count);
            if (gain.getItemType == UseItemResult::Type::Player) GainCard(entry.contentID, entry.count);
        }
        const std::int32_t exp = r.ReadInt32();
        MoneyPair money;
        money.gold = r.ReadInt32();
        money.cash = r.ReadInt32();
        Apply(money);
        if (!usedResult) usedResult = std::make_shared<UseItemResultInfo>();
        // accountExp has to be read before SetExp below. With 900 held and 950 received, the
        // result shows 900 to 950; the other way round both ends would be 950.
        usedResult->levelupInfo.SetPrevExp(UserInfo::accountExp());
        usedResult->levelupInfo.SetCurrExp(exp);
        UserInfo::SetExp(exp);
        ItemManager::Inst().UseCount(itemTID, used);
    });
}

}  // namespace Net
