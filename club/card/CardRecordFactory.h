#pragma once

#include <memory>

class GameTotalRecord;
class PlayerBase;
class RealRecord;

// The records a card makes of itself whenever its rows are applied.
class CardRecordFactory {
public:
    // Ids, real team, main position, year and the 26 values of the card's real-life row (zeros
    // without one).
    static std::shared_ptr<RealRecord> MakeRealRecord(const PlayerBase& card);
    // Ids, main position and a new empty batter and pitcher record.
    static std::shared_ptr<GameTotalRecord> MakeGameTotalRecord(const PlayerBase& card);
};
