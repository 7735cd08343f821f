/*
 * Works out one substitution on copies of the lineup records and yields the list to apply. Start,
 * by way of GetReturnCode and Reset, loads the player to be replaced and his substitutes and says
 * whether a change is allowed; Change swaps two copies, and ChangeComplete compares the outcome
 * with the team's live player. These steps share mainPlayer_ and subPlayers_ and run in that
 * order. FindChangedPlayers stands apart: it derives change records from two lineups of card ids.
 */
#include "match/acts/ChangeManager.h"

#include "club/card/PlayerBase.h"
#include "club/records/PitcherRecord.h"
#include "match/hub/GameManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"

#include <algorithm>

namespace Match {

namespace {

bool IsPitcherCard(const Player& player) { return player.playerBase() && player.playerBase()->isPitcher(); }

}  // namespace

PlayerChangeData::PlayerChangeData() { Clear(); }

// Starting from the cleared state means a null player gives an empty entry with default slot
// values.
PlayerChangeData::PlayerChangeData(std::shared_ptr<Player> p) : PlayerChangeData() { Set(std::move(p)); }

void PlayerChangeData::Set(std::shared_ptr<Player> p) {
    if (!p) return;
    // The record is copied before the move, which leaves p empty. A null p keeps the old contents.
    lineupData = p->lineupData();
    player = std::move(p);
}

void PlayerChangeData::Clear() {
    player.reset();
    lineupData = LineupData{};
}

int PlayerChangeData::cardTID() const { return player ? player->cardTID() : 0; }
PlayerPosition PlayerChangeData::position() const { return player ? player->position() : PlayerPosition::Max; }
int PlayerChangeData::slotIndex() const { return player ? player->slotIndex() : -1; }

bool PlayerChangeData::IsChanged(const PlayerChangeData& data, const LineupData& record) {
    const LineupData& copy = data.lineupData;
    return copy.cardTID != record.cardTID || copy.batter_idx != record.batter_idx ||
           copy.batter_pos != record.batter_pos || copy.pitcher_idx != record.pitcher_idx ||
           copy.pitcher_pos != record.pitcher_pos || data.cardTID() != record.cardTID;
}

// Chosen over the header's template for players, this overload refuses an empty side. PlayerChange
// and PositionChange call it first, so a refusal leaves the records unswapped too.
bool PlayerChangeData::Swap(std::shared_ptr<Player>& a, std::shared_ptr<Player>& b) {
    if (!a || !b) return false;
    a.swap(b);
    return true;
}

bool PlayerChangeData::PlayerChange(PlayerChangeData* inData, PlayerChangeData* outData) {
    if (!inData || !outData || !Swap(inData->player, outData->player)) return false;
    bool ok = Swap(inData->lineupData, outData->lineupData);
    LineupData& inCopy = inData->lineupData;
    LineupData& outCopy = outData->lineupData;
    // Everything moved; give back what stays with the slot.
    if (outCopy.IsPitcherPosition()) {
        // Only the position returns to the slot; pitcher_idx travels with the player.
        ok = Swap(inCopy.pitcher_pos, outCopy.pitcher_pos) && ok;
    } else {
        // Say card 20 (BENCH, index 12) comes in for card 10 (DH, index 3). The full swap gives
        // outData card 20 with BENCH and 12; these two swaps turn that into DH and 3, and card 10
        // is left with BENCH and 12.
        ok = Swap(inCopy.batter_pos, outCopy.batter_pos) && ok;
        ok = Swap(inCopy.batter_idx, outCopy.batter_idx) && ok;
    }
    return ok;
}

bool PlayerChangeData::PositionChange(PlayerChangeData* inData, PlayerChangeData* outData) {
    if (!inData || !outData || !Swap(inData->player, outData->player)) return false;
    bool ok = Swap(inData->lineupData, outData->lineupData);
    // Positions travel with the players here, while the place in the batting order stays with the
    // slot.
    return Swap(inData->lineupData.batter_idx, outData->lineupData.batter_idx) && ok;
}

void ChangeManager::Clear() {
    mainPlayer_.Clear();
    subPlayers_.clear();
    changeTeam_ = nullptr;
    isStart_ = false;
}

// Reads the live team and not the prepared copy, which is how ChangeComplete can see a difference.
Player* ChangeManager::CurrentPlayer() const {
    if (!changeTeam_) return nullptr;
    return isAttack_ ? changeTeam_->curBatter() : changeTeam_->pitcher();
}

void ChangeManager::Reset() {
    subPlayers_.clear();
    changeTeam_ = gameMgr_ ? (isAttack_ ? gameMgr_->attackTeam() : gameMgr_->defenseTeam()) : nullptr;
    mainPlayer_.Clear();
    if (!changeTeam_) return;
    // Must follow the choice of team, which CurrentPlayer reads, and precede the batter search,
    // which takes the position to fill from mainPlayer_.
    mainPlayer_ = PlayerChangeData(changeTeam_->Shared(CurrentPlayer()));
    if (isAttack_) {
        subPlayers_ = GetChangeableSubBatters(changeTeam_);
    } else if (auto pitchers = GetChangeableSubPitchers(changeTeam_)) {
        subPlayers_ = std::move(*pitchers);
    }
}

std::vector<PlayerChangeData> ChangeManager::GetChangeableSubBatters(const Team* team) const {
    std::vector<PlayerChangeData> list;
    if (!team) return list;
    const PlayerPosition p = mainPlayer_.lineupData.batter_pos;
    for (const auto& player : team->batters()) {
        // Off the field lineup: no position at all, or the bench that the rosters seat substitutes on
        // (only the first was taken, so no bench player was ever offered as a pinch hitter).
        const PlayerPosition own = player ? player->batterPos() : PlayerPosition::None;
        if (!player || (own != PlayerPosition::Max && own != PlayerPosition::BENCH) || !player->isChangable()) continue;
        const PlayerPosition m = player->playerBase() ? player->playerBase()->mainPosition() : PlayerPosition::Max;
        // A DH or pitcher's spot takes a batter of whatever main position, an outfield spot takes
        // any outfielder, and other spots need the exact position.
        const bool fits = (IsOutfieldPosition(p) && IsOutfieldPosition(m)) || p == PlayerPosition::DH || p == PlayerPosition::P || p == m;
        if (fits) list.emplace_back(player);
    }
    // Best overall first; equal ratings keep the team's order.
    std::stable_sort(list.begin(), list.end(), [](const PlayerChangeData& a, const PlayerChangeData& b) {
        return a.player->gameOverall() > b.player->gameOverall();
    });
    return list;
}

std::optional<std::vector<PlayerChangeData>> ChangeManager::GetChangeableSubPitchers(const Team* team) const {
    if (!team) return std::nullopt;
    const bool allStar = gameMgr_ && gameMgr_->isAllStar();
    std::vector<PlayerChangeData> list;
    for (const auto& player : team->pitchers()) {
        if (!player || !player->isChangable()) continue;
        const PlayerPosition pos = player->pitcherPos();
        // An all-star game admits pitchers of other roles too; otherwise just RP and CP qualify.
        if (allStar || pos == PlayerPosition::RP || pos == PlayerPosition::CP) list.emplace_back(player);
    }
    std::stable_sort(list.begin(), list.end(), [](const PlayerChangeData& a, const PlayerChangeData& b) {
        return a.slotIndex() < b.slotIndex();
    });
    return list;
}

int ChangeManager::GetReturnCode(bool isAttack) {
    isAttack_ = isAttack;
    // Reloads both sides of the exchange, so asking for the code after Change discards what was
    // prepared.
    Reset();
    if (!mainPlayer_.isValid()) return NoData;
    if (subPlayers_.empty()) return NoSubstitute;
    const Player& main = *mainPlayer_.player;
    if (main.isBatter() && IsPitcherCard(main)) {
        const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
        // In the top of the first the batting side has not yet taken the field, so its pitcher
        // cannot be batted for.
        if (info && info->inning() == 1 && info->inningType() == InningType::Top) return NotNow;
        if (!changeTeam_) return NoData;
        const auto pitchers = GetChangeableSubPitchers(changeTeam_);
        return !pitchers || pitchers->empty() ? NoSubPitcher : Allowed;
    }
    if (main.isPitcher() && IsPitcherCard(main)) {
        const PitcherRecord* record = main.recorder ? main.pitcherRec() : nullptr;
        const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
        if (!record || !info) return NoData;
        // A pitcher who entered in the 7th may leave in the 8th whatever his count; still in the
        // 7th, an OpponentBat count of 2 gives NotNow and 3 gives Allowed.
        if (info->inning() > record->enterInning()) return Allowed;
        return record->GetRecord(PitcherRecord::Type::OpponentBat) < 3 ? NotNow : Allowed;
    }
    return Allowed;
}

int ChangeManager::Start(bool isAttack) {
    const int code = GetReturnCode(isAttack);
    isStart_ = code == Allowed;
    return code;
}

PlayerChangeData* ChangeManager::FindSubPlayer(int cardTID) {
    for (PlayerChangeData& sub : subPlayers_) {
        // The pointer leads into subPlayers_ and is invalid after the next Reset or Clear.
        if (sub.cardTID() == cardTID) return &sub;
    }
    return nullptr;
}

bool ChangeManager::Change(int inID, int outID) {
    if (outID != mainPlayer_.cardTID()) return false;
    PlayerChangeData* inData = FindSubPlayer(inID);
    if (!inData) return false;
    // Afterwards mainPlayer_ holds the incoming player and the substitute's entry the outgoing
    // one, so calling Change with the ids reversed undoes it.
    return PlayerChangeData::PlayerChange(inData, &mainPlayer_);
}

bool ChangeManager::ChangeComplete(int inning, std::vector<ChangeData>& changeDatas) const {
    changeDatas.clear();
    // Once the team has made the change both ids are equal and the list comes back empty.
    const Player* current = CurrentPlayer();
    const Player* incoming = mainPlayer_.player.get();
    if (incoming && current && incoming->cardTID() != current->cardTID())
        changeDatas.push_back({inning, incoming->cardTID(), current->cardTID()});
    return !changeDatas.empty();
}

namespace {

// The walk of FindChangedPlayers. A player who kept his place, or a ring of moves, would send
// the recursion round for ever: the depth is bounded by the lineup's length.
int FindChanged(int inning, std::vector<ChangeData>* list, const std::vector<int>& cur, std::vector<int>& org,
                size_t index, int curCardTID, size_t depth) {
    if (depth > org.size()) return -1;
    for (size_t i = 0; i < org.size(); ++i) {
        // An id of 0 in either list, or the end of the current one, stops the search before later
        // slots are seen.
        if (i >= cur.size() || cur[i] == 0 || org[i] == 0) return -1;
        if (cur[i] != org[index]) continue;
        // A player found at his own slot has not moved: nothing to record, and no walk round.
        if (i == index) return -1;
        if (org[i] == curCardTID) {
            if (list) list->insert(list->begin(), ChangeData{inning, org[i], org[index]});
        } else {
            // The inner call swaps before it returns, so org[found] now holds the card that stood
            // at org[i]. With org {1, 2, 3}, cur {3, 1, 2}, index 0 and curCardTID 3, it records 3
            // for 2; this level then puts 2 for 1 in front, and org ends equal to cur.
            const int found = FindChanged(inning, list, cur, org, i, curCardTID, depth + 1);
            if (found < 0) return -1;
            if (list) list->insert(list->begin(), ChangeData{inning, org[static_cast<size_t>(found)], org[index]});
        }
        // Reached on success alone, so a walk that returns -1 leaves org and the list as they
        // were.
        std::swap(org[i], org[index]);
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int ChangeManager::FindChangedPlayers(int inning, std::vector<ChangeData>* list, const std::vector<int>* curDatas,
                                      std::vector<int>* orgDatas, int index, int curCardTID) {
    // A null list is accepted: orgDatas is still rearranged and the slot returned.
    if (!curDatas || !orgDatas || index < 0 || static_cast<size_t>(index) >= orgDatas->size()) return -1;
    return FindChanged(inning, list, *curDatas, *orgDatas, static_cast<size_t>(index), curCardTID, 0);
}

}  // namespace Match
