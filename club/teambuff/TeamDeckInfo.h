#pragma once

#include "tables/progression/TeamDeckTBL.h"

namespace TeamBuff {

// Lock: opening condition not met. Open: can be bought. Possible: bought, its buffs can be developed.
VESK_ENUM(DeckState, int, (None, 0), (Lock, 1), (Open, 2), (Possible, 3))

}  // namespace TeamBuff

// One club that can be opened for team buffs. The row belongs to TeamDeckTBL; the records are
// rebuilt whenever the deck screens open.
class TeamDeckInfo {
public:
    explicit TeamDeckInfo(const TeamDeckData* row) : deckData(row) {}

    int teamGroupTID() const { return deckData ? deckData->teamGroupTID : 0; }
    TeamBuff::DeckOpenType openType() const { return deckData ? deckData->openType : TeamBuff::DeckOpenType::None; }
    int openValue() const { return deckData ? deckData->openValue : 0; }
    int openStringID() const { return deckData ? deckData->openStringID : 0; }
    int costType() const { return deckData ? deckData->costType : 0; }
    int costValue() const { return deckData ? deckData->costValue : 0; }
    bool isProgress() const { return progressCount > 0; }

    void SetState(TeamBuff::DeckState value) { state = value; }
    void SetCompleteCount(int count) { completeCount = count; }
    void SetProgressCount(int count) { progressCount = count; }
    void SetFinish(bool finish) { isFinish = finish; }

    const TeamDeckData* deckData = nullptr;
    TeamBuff::DeckState state = TeamBuff::DeckState::None;
    int completeCount = 0;  // meaningful when Possible
    int progressCount = 0;
    bool isFinish = false;  // a development ended and waits to be taken
};
