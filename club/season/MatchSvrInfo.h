#pragma once

#include <cstdint>
#include <string>

// The match server of a season game, as the game server names it.
struct MatchSvrInfo {
    std::int32_t matchUID = 0;
    std::uint8_t matchMode = 0;
    std::string matchSvrAdress;
    std::uint16_t matchSvrPort = 0;
};
