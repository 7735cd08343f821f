/*
 * Builds a lineup slot from a card, compares and hashes it, and exchanges slots between two
 * players. The three swaps differ in how many fields they trade, and none of them touches cardTID,
 * so the slot moves while each side keeps its card.
 */
#include "match/data/LineupData.h"

#include "club/card/PlayerBase.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"

namespace Match {

LineupData::LineupData(const PlayerBase* playerBase) {
    // A null card leaves the defaults: card id 0, both indexes -1 and both positions Max.
    if (!playerBase) return;
    cardTID = playerBase->playerTID();
    batter_idx = playerBase->batterIndex();
    pitcher_idx = playerBase->pitcherIndex();
    batter_pos = pitcher_pos = static_cast<PlayerPosition>(playerBase->lineupPosition());
}

bool LineupData::IsPitcherPosition() const { return !PlayerDefineMainPositionTBL::IsBatter(pitcher_pos); }

bool LineupData::Equals(const LineupData& other) const {
    return batter_idx == other.batter_idx && batter_pos == other.batter_pos && pitcher_idx == other.pitcher_idx &&
           pitcher_pos == other.pitcher_pos;
}

std::int32_t LineupData::GetHashCode() const {
    // Wrapping 32-bit arithmetic.
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    // Unsigned overflow wraps by definition, while a signed product could overflow into undefined
    // behaviour. The fields hashed are the four that Equals compares, so equal slots give equal
    // hashes.
    std::uint32_t h = u(batter_idx) * 844987449u;
    h -= u(static_cast<int>(batter_pos)) * 2087829359u;
    h -= u(pitcher_idx) * 1521134295u;
    h += u(static_cast<int>(pitcher_pos));
    h -= 1435164246u;
    return static_cast<std::int32_t>(h);
}

void LineupData::SwapPlayer(LineupData* src, LineupData* dst) {
    if (!src || !dst) return;
    Swap(src->batter_idx, dst->batter_idx);
    Swap(src->batter_pos, dst->batter_pos);
    Swap(src->pitcher_idx, dst->pitcher_idx);
    Swap(src->pitcher_pos, dst->pitcher_pos);
}

void LineupData::SwapPitcher(LineupData* src, LineupData* dst) {
    if (!src || !dst) return;
    Swap(src->batter_idx, dst->batter_idx);
    Swap(src->batter_pos, dst->batter_pos);
    Swap(src->pitcher_idx, dst->pitcher_idx);
}

void LineupData::SwapDefensePosition(LineupData* src, LineupData* dst) {
    if (!src || !dst) return;
    Swap(src->batter_pos, dst->batter_pos);
}

}  // namespace Match
