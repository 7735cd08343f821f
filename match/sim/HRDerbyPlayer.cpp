/*
 * Keeps home-run records on two levels: an entrant's totals for the whole derby and his counts
 * within one matchup. Setting or adding home runs touches the matchup record alone; SetResult then
 * folds it into the shared entrant, who carries the totals to his next matchup. The entrant list
 * is searched from the front, and a failed search gives null.
 */
#include "match/sim/HRDerbyPlayer.h"

#include "club/card/PlayerBase.h"

#include <algorithm>

namespace Match {

HRDerbyPlayer::HRDerbyPlayer(std::shared_ptr<PlayerBase> card, int no, int tID, bool userCtrl)
    : player(std::move(card)), number(no), teamID(tID), isUserCtrl(userCtrl) {
    if (player) player->SetCondition(ConditionState::Normal);
}

// Replaces the totals, but maxCombo can only rise: a stored 5 stays 5 when combo is 3.
void HRDerbyPlayer::SetRecord(int count, float distance, int point, int combo) {
    totalCount = count;
    maxDistance = distance;
    totalPoint = point;
    maxCombo = std::max(maxCombo, combo);
}

void HRDerbyPlayer::AddRecord(int count, float distance, int point, int combo) {
    totalCount += count;
    totalPoint += point;
    maxDistance = std::max(maxDistance, distance);
    maxCombo = std::max(maxCombo, combo);
}

// An entrant without a card has ID 0 here and in cardUID, so FindPlayer(0) can return him.
int HRDerbyPlayer::cardTID() const { return player ? player->playerTID() : 0; }
int HRDerbyPlayer::cardUID() const { return player ? player->uniqueID() : 0; }

// Nothing is checked on entry: a null is stored and skipped by the lookups, and of two equal
// numbers the earlier one is found.
std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::AddPlayer(std::shared_ptr<HRDerbyPlayer> player) {
    players.push_back(player);
    return player;
}

std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::GetPlayer(int number) const {
    for (const auto& p : players) {
        if (p && p->number == number) return p;
    }
    return nullptr;
}

std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::FindPlayer(int uniqueID) const {
    for (const auto& p : players) {
        if (p && p->cardUID() == uniqueID) return p;
    }
    return nullptr;
}

std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::FindUserControlPlayer() const {
    for (const auto& p : players) {
        if (p && p->isUserCtrl) return p;
    }
    return nullptr;
}

// The result is the card's TID, not the entrant's number: 0 for a user without a card, -1 for no
// user.
int HRDerbyPlayers::FindUserControlPlayerID() const {
    const auto user = FindUserControlPlayer();
    return user ? user->cardTID() : -1;
}

HRDerbyPlayerEx::HRDerbyPlayerEx(std::shared_ptr<HRDerbyPlayer> entrant) : player(std::move(entrant)) {
    // Starts from the derby total: an entrant with 300 points keeps a maxPoint of 300 until
    // curPoint passes it.
    maxPoint = player ? player->totalPoint : 0;
}

// maxDistance restarts at 0 here, while maxCombo and maxPoint carry over.
void HRDerbyPlayerEx::Reset() {
    simulCount = 0;
    totalCount = 0;
    maxDistance = 0.0f;
    curDistance = 0.0f;
    result = 0;
    remainTime = StartTime;
    isResult = false;
}

// Has to follow the update of the cur values, since it compares against them.
void HRDerbyPlayerEx::RaiseMaxima() {
    maxDistance = std::max(maxDistance, curDistance);
    maxCombo = std::max(maxCombo, curCombo);
    maxPoint = std::max(maxPoint, curPoint);
}

void HRDerbyPlayerEx::SetHomerun(int count, float distance, int point, int combo) {
    totalCount = count;
    curDistance = distance;
    curCombo = combo;
    curPoint = point;
    RaiseMaxima();
}

// Count, combo and point are increments, but distance is a value of its own: after 120 and then
// 110, curDistance is 110 and maxDistance 120.
void HRDerbyPlayerEx::AddHomerun(int count, float distance, int point, int combo) {
    totalCount += count;
    curDistance = distance;
    curCombo += combo;
    curPoint += point;
    RaiseMaxima();
}

// Call it once per matchup, because each call adds the counts to the entrant's totals. A positive
// value records noRound as his last win; zero or less leaves the earlier one.
void HRDerbyPlayerEx::SetResult(int noRound, int value) {
    result = value;
    remainTime = 0.0f;
    if (player) {
        player->totalCount += totalCount;
        player->totalPoint += curPoint;
        player->maxDistance = std::max(player->maxDistance, maxDistance);
        player->maxCombo = std::max(player->maxCombo, maxCombo);
        if (value > 0) player->result = noRound;
    }
    isResult = true;
}

// Once settled, the derby total already includes this matchup. With 10 before and 4 here, the sum
// is 10 + 4 = 14 before settling and the stored 14 after it.
int HRDerbyPlayerEx::sumTotalCount() const {
    const int derby = player ? player->totalCount : 0;
    return isResult ? derby : derby + totalCount;
}

}  // namespace Match
