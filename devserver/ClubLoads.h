#pragma once

#include "base/net/body/LoadBodies.h"

#include <cstdint>

namespace DevServer {

class Store;

// The four login loads of one club, read from the store. Each reads inside the caller's
// transaction; the lists are cut at 255 entries, the most a count byte carries.
class ClubLoads {
public:
    static Net::Body::E_LOAD_GAMEDATA GameData(const Store& store, std::int64_t userKey);
    static Net::Body::E_LOAD_ITEMDATA ItemData(const Store& store, std::int64_t userKey);
    static Net::Body::E_LOAD_BUFFDATA BuffData(const Store& store, std::int64_t userKey);
    static Net::Body::E_LOAD_CARDDATA CardData(const Store& store, std::int64_t userKey);
};

}  // namespace DevServer
