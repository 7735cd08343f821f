/*
 * Sends the shop and item-use requests and turns their answers into changes of the club's state.
 * The send methods wrap their arguments in a body and pass it to Send, touching no product, item
 * or card themselves. The receive methods read the answer through Recv and carry it into
 * ProductManager, ItemManager, CardManager and UserInfo. A purchase counts against the product
 * that a list answer stored before it. Purchase and item use return early, with none of this
 * applied, when the result is not OK.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/ShopBodies.h"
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

// The answer gives the time left as a number of seconds, so the timer is started here, while the
// entry is being read, and counts from this moment.
std::shared_ptr<Product> MakeProduct(const Body::ProductEntry& entry) {
    auto product = std::make_shared<Product>();
    product->prdUID = entry.prdUID;
    product->prdType = static_cast<Product::Type>(entry.prdType);
    product->prdSeq = entry.prdSeq;
    product->itemID = entry.itemID;
    product->itemCount = entry.itemCount;
    product->buyMethod = static_cast<Product::BuyMethod>(entry.buyMethod);
    product->buyAmount = entry.buyAmount;
    product->saleAmount = entry.saleAmount;
    product->buyMaxCount = entry.buyMaxCount;
    product->buyNowCount = entry.buyNowCount;
    product->timer.Active(entry.remainSeconds);
    return product;
}

// A card reward joins its copies, or comes new and marked new with its first skill.
void GainCard(std::int32_t cardID, std::int32_t count) {
    // Held copies add up: a card with playerCount 3 and a reward of 2 ends at 5. The return keeps
    // the skill and creation time of the held card as they are.
    if (const auto held = CardManager::Inst().FindCard(cardID)) {
        held->playerCount += count;
        held->SetNewCard(false);
        return;
    }
    const auto card = CardManager::Inst().BuildCard(cardID);
    if (!card) return;
    card->playerCount = count;
    card->btNew = 1;
    card->SetNewCard(true);
    if (card->playerSkill()) card->playerSkill()->AddSkill(0, 1);
    card->createData = Engine::DateTime::UtcNow();
}

}  // namespace

Result GProtocol::OnSend_R_SHOPPRODUCT_LIST(std::uint8_t productGroup) {
    return Send(Body::R_SHOPPRODUCT_LIST{.productGroup = productGroup});
}

Result GProtocol::OnSend_R_SHOPPRODUCT_PURCHASE(std::int32_t prdUID, std::int32_t count) {
    return Send(Body::R_SHOPPRODUCT_PURCHASE{.prdUID = prdUID, .count = count});
}

Result GProtocol::OnSend_R_ITEM_USE(std::int32_t itemTID, std::int32_t count) {
    return Send(Body::R_ITEM_USE{.itemTID = itemTID, .count = count});
}

Result GProtocol::OnRecv_A_SHOPPRODUCT_LIST(PacketRead& reader) {
    Body::A_SHOPPRODUCT_LIST answer;
    const Result result = Recv(reader, {}, answer);
    // The answer replaces the catalogue instead of merging into it; without the clear, products
    // that are no longer listed would stay.
    ProductManager::Inst().Clear();
    for (const Body::ProductEntry& entry : answer.products) ProductManager::Inst().UpdateProduct(MakeProduct(entry));
    return result;
}

Result GProtocol::OnRecv_A_SHOPPRODUCT_PURCHASE(PacketRead& reader, std::shared_ptr<PurcahseResult>& result) {
    Body::A_SHOPPRODUCT_PURCHASE answer;
    const Result received = Recv(reader, {}, answer);
    if (!received.isOK()) return received;
    auto bought = std::make_shared<PurcahseResult>();
    bought->prdUID = answer.prdUID;
    bought->purchaseItemID = answer.purchaseItemID;
    bought->purchaseItemCount = answer.purchaseItemCount;
    // The caller's pointer is set on this path alone, so after a failed answer it still holds what
    // the caller passed in.
    result = bought;
    // The answer carries the increase, not the new total: with 2 bought before and added 1,
    // buyNowCount becomes 3. A product that is not in the catalogue is passed over, and the item
    // and money below still apply.
    if (const auto product = ProductManager::Inst().FindProduct(answer.prdUID)) product->buyNowCount += answer.added;
    if (answer.item.itemTID > 0 && answer.item.count > 0) ItemManager::Inst().AddCount(answer.item.itemTID, answer.item.count);
    Apply(answer.money);
    return received;
}

Result GProtocol::OnRecv_A_ITEM_USE(PacketRead& reader, std::shared_ptr<UseItemResultInfo>& usedResult) {
    Body::A_ITEM_USE answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    for (const Body::ContentEntry& entry : answer.rewards) {
        UseItemResult gain;
        gain.getItemType = static_cast<UseItemResult::Type>(entry.kind);
        gain.getItemID = entry.contentID;
        gain.getItemCount = entry.count;
        gain.useItemCount = answer.used;
        // Created at the first reward, while a result object the caller already holds is kept and
        // added to.
        if (!usedResult) usedResult = std::make_shared<UseItemResultInfo>();
        usedResult->Add(gain);
        if (gain.getItemType == UseItemResult::Type::Item) ItemManager::Inst().AddCount(entry.contentID, entry.count);
        if (gain.getItemType == UseItemResult::Type::Player) GainCard(entry.contentID, entry.count);
    }
    Apply(answer.money);
    // An answer without rewards has created nothing in the loop, yet the level-up data below needs
    // an object to go into.
    if (!usedResult) usedResult = std::make_shared<UseItemResultInfo>();
    // The old experience must be read before SetExp overwrites it. With 100 stored and 150 in the
    // answer, the result shows 100 to 150; after SetExp both ends would be 150.
    usedResult->levelupInfo.SetPrevExp(UserInfo::accountExp());
    usedResult->levelupInfo.SetCurrExp(answer.exp);
    UserInfo::SetExp(answer.exp);
    ItemManager::Inst().UseCount(answer.itemTID, answer.used);
    return result;
}

}  // namespace Net
