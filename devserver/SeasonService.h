#pragma once

#include "devserver/HandlerRegistry.h"

#include <functional>
#include <string>

namespace DevServer {

// Where the season's games are played: the match server's advertised address and port, read
// when a game starts.
struct SeasonServiceParts {
    std::function<std::string()> matchAddress;
    std::function<int()> matchPort;
};

// The season: the game server keeps the series (level, chosen club, round, match, play count and
// speed, standings) and names the match server when a batch of games starts; the match server
// logs the club in with the game's uid and plays the game itself, from a model seeded by that
// uid, streaming its state, every turn, the game's end and the round's end. Each request runs in
// its own transaction with bound parameters; standings are stored with the game that made them.
// The roster-number request, which no client flow sends, is not served.
class SeasonService {
public:
    static constexpr int FirstTeamID = 202001;
    static constexpr int TeamCount = 4;

    static void RegisterGame(HandlerRegistry& registry, const SeasonServiceParts& parts);
    static void RegisterMatch(HandlerRegistry& registry);
};

}  // namespace DevServer
