#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <cstdint>
#include <vector>

// The shop's products and the use of items.
namespace Net::Body {

// One product of a shop list. prdType is a Product::Type value, buyMethod a Product::BuyMethod
// value (the money it is bought with).
struct ProductEntry {
    std::int32_t prdUID = 0;
    std::uint8_t prdType = 0;
    std::int32_t prdSeq = 0;
    std::int32_t itemID = 0;
    std::int32_t itemCount = 0;
    std::uint8_t buyMethod = 0;
    std::int32_t buyAmount = 0;
    std::int32_t saleAmount = 0;
    std::int32_t buyMaxCount = 0;
    std::int32_t buyNowCount = 0;
    std::int32_t remainSeconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(prdUID, prdType, prdSeq, itemID, itemCount, buyMethod, buyAmount, saleAmount, buyMaxCount, buyNowCount, remainSeconds)
    bool operator==(const ProductEntry&) const = default;
};

struct R_SHOPPRODUCT_LIST {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SHOPPRODUCT_LIST;

    std::uint8_t productGroup = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(productGroup)
    bool operator==(const R_SHOPPRODUCT_LIST&) const = default;
};

// No result byte: the list is the answer.
struct A_SHOPPRODUCT_LIST {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SHOPPRODUCT_LIST;

    std::vector<ProductEntry> products;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(products)
    bool operator==(const A_SHOPPRODUCT_LIST&) const = default;
};

struct R_SHOPPRODUCT_PURCHASE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SHOPPRODUCT_PURCHASE;

    std::int32_t prdUID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(prdUID, count)
    bool operator==(const R_SHOPPRODUCT_PURCHASE&) const = default;
};

// What was bought, the purchases to add to the product's count, the item that goes to the
// inventory (none when its id or count is 0) and the new money totals.
struct A_SHOPPRODUCT_PURCHASE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SHOPPRODUCT_PURCHASE;
    static constexpr bool ResultByte = true;

    std::int32_t prdUID = 0;
    std::int32_t purchaseItemID = 0;
    std::int32_t purchaseItemCount = 0;
    std::int32_t added = 0;
    ItemEntry item;
    MoneyPair money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(prdUID, purchaseItemID, purchaseItemCount, added, item, money)
    bool operator==(const A_SHOPPRODUCT_PURCHASE&) const = default;
};

struct R_ITEM_USE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ITEM_USE;

    std::int32_t itemTID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(itemTID, count)
    bool operator==(const R_ITEM_USE&) const = default;
};

// Rewards of kind 1 gold, 2 cash, 3 user experience, 4 card, 5 item; then the account's
// experience and money after the use.
struct A_ITEM_USE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ITEM_USE;
    static constexpr bool ResultByte = true;

    std::int32_t itemTID = 0;
    std::int32_t used = 0;
    std::vector<ContentEntry> rewards;
    std::int32_t exp = 0;
    MoneyPair money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(itemTID, used, rewards, exp, money)
    bool operator==(const A_ITEM_USE&) const = default;
};

using ShopBodies =
    BodyList<R_SHOPPRODUCT_LIST, A_SHOPPRODUCT_LIST, R_SHOPPRODUCT_PURCHASE, A_SHOPPRODUCT_PURCHASE, R_ITEM_USE,
             A_ITEM_USE>;

}  // namespace Net::Body
