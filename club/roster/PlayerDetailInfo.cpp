/*
 * Reads one card's position, stat and pitch rows for the detail screen and hands a newly chosen
 * card to the screen's pages. Each getter goes from the card to its row and then to the array
 * inside that row, giving null as soon as a step is missing, and the by-value getters turn that
 * null into 0.
 */
#include "club/roster/PlayerDetailInfo.h"

#include "club/card/PlayerBase.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"

namespace PlayerDetail {

namespace {

template <std::size_t N>
int ValueAt(const std::array<int, N>* values, int index) {
    // The enum's number is the index, so it is checked at both ends: with the 10 stats, 9 is the
    // last one read, and 10 or -1 gives 0.
    if (!values || index < 0 || index >= static_cast<int>(N)) return 0;
    return (*values)[static_cast<std::size_t>(index)];
}

}  // namespace

bool DetailInfo::isPitcher() const { return playerBase && playerBase->isPitcher(); }

const PlayerPositionData* DetailInfo::positionData() const { return playerBase ? playerBase->positionData() : nullptr; }

const std::array<int, 14>* DetailInfo::positionValues() const {
    const PlayerPositionData* row = positionData();
    // Points into the row itself, so the row must be checked before its member's address is taken.
    return row ? &row->position : nullptr;
}

const PlayerStatData* DetailInfo::statData() const { return playerBase ? playerBase->playerStat() : nullptr; }

const std::array<int, 10>* DetailInfo::statValues() const {
    const PlayerStatData* row = statData();
    return row ? &row->stats : nullptr;
}

const PlayerBallStatData* DetailInfo::ballStatData() const { return playerBase ? playerBase->playerBallStat() : nullptr; }

const std::array<PlayerPitchStat, 8>* DetailInfo::pitchStatValues() const {
    const PlayerBallStatData* row = ballStatData();
    return row ? &row->ballStat : nullptr;
}

int DetailInfo::GetPositionDataByValue(PlayerPosition position) const {
    return ValueAt(positionValues(), static_cast<int>(position));
}

int DetailInfo::GetStatByValue(PlayerStat stat) const { return ValueAt(statValues(), static_cast<int>(stat)); }

void PlayerInfo::SetPlayerBase(std::shared_ptr<PlayerBase> card) {
    playerBase = card;
    stuffInfo.SetPlayerBase(card);
    stuffInfo.ResetSelSlot();
    detailInfo.SetPlayerBase(card);
    // The handle is moved only here, in its last use; moving it earlier would give the pages after
    // it an empty card.
    enchantInfo.SetPlayerBase(std::move(card));
}

const PlayerData* PlayerInfo::playerData() const { return playerBase ? playerBase->playerData() : nullptr; }

}  // namespace PlayerDetail
