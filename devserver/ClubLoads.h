#pragma once

#include <cstdint>
#include <vector>

namespace DevServer {

class Store;

// The four login loads of one club, written from the store in the client's layouts. Each
// reads inside the caller's transaction; the lists are cut at 255 entries, the most a count
// byte carries.
class ClubLoads {
public:
    static constexpr std::uint16_t GameData = 7008;
    static constexpr std::uint16_t ItemData = 7009;
    static constexpr std::uint16_t BuffData = 7010;
    static constexpr std::uint16_t CardData = 7011;

    static std::vector<std::uint8_t> WriteGameData(const Store& store, std::int64_t userKey);
    static std::vector<std::uint8_t> WriteItemData(const Store& store, std::int64_t userKey);
    static std::vector<std::uint8_t> WriteBuffData(const Store& store, std::int64_t userKey);
    static std::vector<std::uint8_t> WriteCardData(const Store& store, std::int64_t userKey);
};

}  // namespace DevServer
