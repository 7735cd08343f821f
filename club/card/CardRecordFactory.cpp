/*
 * Builds the two records a card binds to itself in PlayerBase::SetPlayerData. Everything is read
 * through the card's accessors, so its table rows must be assigned before either method is called.
 */
#include "club/card/CardRecordFactory.h"

#include "club/card/PlayerBase.h"
#include "club/records/GameTotalRecord.h"
#include "club/records/RealRecord.h"
#include "tables/Utility.h"

#include <cstdint>

std::shared_ptr<RealRecord> CardRecordFactory::MakeRealRecord(const PlayerBase& card) {
    // The card knows only its team group, so the group id is translated into a team id for the
    // record.
    auto record = std::make_shared<RealRecord>(card.uniqueID(), card.playerTID(),
                                               Manage::Utility::GetTeamTIDFromTeamGroupTID(card.teamGroupTID()));
    record->SetBaseInfo(static_cast<std::uint8_t>(card.mainPosition()), card.year());
    record->SetBaseRecord(card.playerBaseRecord());
    return record;
}

std::shared_ptr<GameTotalRecord> CardRecordFactory::MakeGameTotalRecord(const PlayerBase& card) {
    return std::make_shared<GameTotalRecord>(card.uniqueID(), card.playerTID(),
                                             static_cast<std::uint8_t>(card.mainPosition()));
}
