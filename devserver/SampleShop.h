#pragma once

#include "devserver/ServerTables.h"

#include <cstdint>

namespace DevServer {

class Store;

// The sample account's shop: in group 1 the limited product with one purchase left, the
// unlimited ones, and the product of limited sale already over; and money for some purchases
// only (the last limited box and one sale item in gold, one cash item).
class SampleShop {
public:
    static constexpr int LimitedProduct = 1;
    static constexpr int EndedProduct = 4;
    static constexpr int Gold = 1500;
    static constexpr int Cash = 15;

    // Runs inside the caller's transaction, for a club made just now.
    static void Seed(Store& store, const ServerTables& tables, std::int64_t userKey);
};

}  // namespace DevServer
