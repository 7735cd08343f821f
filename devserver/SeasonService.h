#pragma once

#include "devserver/HandlerRegistry.h"
#include "devserver/SeasonStream.h"
#include "devserver/ServerTables.h"

#include <functional>
#include <string>

namespace DevServer {

// Where the season's games are played: the match server's advertised address and port, read
// when a game starts.
struct SeasonServiceParts {
    std::function<std::string()> matchAddress;
    std::function<int()> matchPort;
};

// The match server the season's games stream on (read when a club logs in there), the address
// it gives the client to reconnect to, the time the games stream by, and the design tables the
// clubs' players come from.
struct SeasonMatchParts {
    std::function<TcpServer&()> server;
    std::function<std::string()> address;
    SeasonClock clock;
    const ServerTables& tables;
};

// The season: the game server keeps the series (level, chosen club, round, match, play count and
// speed, standings, the players' records) and names the match server when a batch of games
// starts, with a game uid drawn at random and bound to the account; the match server logs in only
// the account that owns that game and plays the batch itself, from a model seeded by the club and
// the match number, streaming each game's state, every turn at the play speed, the game's end with
// the records of its players and the round's end (SeasonStream), with latency probes for a client
// that reports it plays the game itself. Each request runs in its own transaction with bound
// parameters; a game's standings and records are stored in one transaction when it ends.
class SeasonService {
public:
    static constexpr int FirstTeamID = 202001;
    static constexpr int TeamCount = 4;

    static void RegisterGame(HandlerRegistry& registry, const SeasonServiceParts& parts);
    static void RegisterMatch(HandlerRegistry& registry, const SeasonMatchParts& parts);
};

}  // namespace DevServer
