/*
 * Gives the shop and item-use bodies beside their expected bytes, plus one test of a list's total
 * size. Requests carry bare fields, while the purchase and item-use answers begin with a result
 * byte that the body value does not hold. The body values use designated initializers, so the hex
 * text has to be read against the order in which the fields are written. One shared product serves
 * the list case and the size test.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/ShopBodies.h"

#include <gtest/gtest.h>

namespace ShopBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

// Product 12 (limited, item 101 ×5 for 300 gold, 250 on sale, 3 at most, 1 bought, 86400 s left).
const Body::ProductEntry Product{.prdUID = 12,
                                 .prdType = 2,
                                 .prdSeq = 1,
                                 .itemID = 101,
                                 .itemCount = 5,
                                 .buyMethod = 0,
                                 .buyAmount = 300,
                                 .saleAmount = 250,
                                 .buyMaxCount = 3,
                                 .buyNowCount = 1,
                                 .remainSeconds = 86400};

// The product group travels as a single byte.
const Case<Body::R_SHOPPRODUCT_LIST> list{"R_SHOPPRODUCT_LIST", {.productGroup = 3}, "03"};
// No result byte; one product is 38 bytes.
const Case<Body::A_SHOPPRODUCT_LIST> listed{
    "A_SHOPPRODUCT_LIST", {.products = {Product}},
    "01 0c000000 02 01000000 65000000 05000000 00 2c010000 fa000000 03000000 01000000 80510100"};
// An empty list is its zero count byte and nothing more.
const Case<Body::A_SHOPPRODUCT_LIST> listedNone{"A_SHOPPRODUCT_LIST empty", {.products = {}}, "00"};

// Product id and count are both int32, 8 bytes in all.
const Case<Body::R_SHOPPRODUCT_PURCHASE> purchase{"R_SHOPPRODUCT_PURCHASE", {.prdUID = 12, .count = 1},
                                                  "0c000000 01000000"};
// After the result byte all the fields are int32: the product, what was bought, the added count,
// the item entry, then gold 700 (bc020000) and cash 20 (14000000). Item 101 and count 5 appear
// twice, once as the purchase and once as the item entry.
const Case<Body::A_SHOPPRODUCT_PURCHASE> purchased{"A_SHOPPRODUCT_PURCHASE",
                                                   {.prdUID = 12,
                                                    .purchaseItemID = 101,
                                                    .purchaseItemCount = 5,
                                                    .added = 1,
                                                    .item = {.itemTID = 101, .count = 5},
                                                    .money = {.gold = 700, .cash = 20}},
                                                   "00 0c000000 65000000 05000000 01000000 65000000 05000000 bc020000"
                                                   " 14000000"};

const Case<Body::R_ITEM_USE> use{"R_ITEM_USE", {.itemTID = 101, .count = 2}, "65000000 02000000"};
// A gold reward of 500 (0x1f4); experience 90 (0x5a) after the use.
const Case<Body::A_ITEM_USE> used{"A_ITEM_USE",
                                  {.itemTID = 3,
                                   .used = 1,
                                   .rewards = {{.kind = 1, .contentID = 3, .count = 500}},
                                   .exp = 90,
                                   .money = {.gold = 10, .cash = 20}},
                                  "00 03000000 01000000 01 01 03000000 f4010000 5a000000 0a000000 14000000"};
// Without rewards the zero count is followed directly by the experience, so this body is nine
// bytes shorter than the one above: a reward is a kind byte and two int32.
const Case<Body::A_ITEM_USE> usedForNothing{
    "A_ITEM_USE no reward", {.itemTID = 3, .used = 1, .rewards = {}, .exp = 90, .money = {.gold = 10, .cash = 20}},
    "00 03000000 01000000 00 5a000000 0a000000 14000000"};

// Guards the size of a list entry: a field added, dropped or widened changes the total by three
// times the difference.
TEST(ShopBodies, AListOfThreeProductsIs115Bytes) {
    // One count byte and three products of 38 bytes: 1 + 3 × 38 = 115. The sum leaves no room for
    // a packet header, so MessageBytes yields the body alone.
    EXPECT_EQ(MessageBytes(Body::A_SHOPPRODUCT_LIST{.products = {Product, Product, Product}}).size(), 115u);
}

}  // namespace

}  // namespace ShopBodiesTestLocal
