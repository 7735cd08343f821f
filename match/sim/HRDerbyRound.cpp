/*
 * Runs a knockout bracket kept as a flat list of matchups, each identified by round number and
 * play index. First-round seats are filled by entrant number; a later seat names the play index of
 * the matchup in the round before that feeds it. RoundFinish settles a round and seats its winners
 * in the next, so rounds have to be finished in ascending order. Failures are logged and come back
 * as null or false.
 */
#include "match/sim/HRDerbyRound.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

namespace Match {

namespace {

// With pause set, the error also triggers the engine's debug break.
void RoundError(const char* format, int noRound, int index, bool pause) {
    Engine::Debug::LogError(Text::Format(format, noRound, index));
    if (pause) Engine::Debug::Break();
}

}  // namespace

void HRDerbyRound::LogError(const char* what) const { RoundError(what, noRound, playIndex, true); }

// Puts a new matchup record in the seat, so counts start from 0 even if the seat was taken. A null
// player leaves the seat as it was. The user flag is raised here but not lowered by seating
// someone else.
std::shared_ptr<HRDerbyPlayerEx> HRDerbyRound::Seat(const std::shared_ptr<HRDerbyPlayer>& player, const char* side,
                                                    std::shared_ptr<HRDerbyPlayerEx>& seat) {
    if (!player) {
        LogError(side);
        return nullptr;
    }
    seat = std::make_shared<HRDerbyPlayerEx>(player);
    if (player->isUserCtrl) isUserCtrl = true;
    return seat;
}

std::shared_ptr<HRDerbyPlayerEx> HRDerbyRound::SetAwayPlayer(const std::shared_ptr<HRDerbyPlayer>& player) {
    return Seat(player, "Round({0},{1}) : away player is null", awayPlayer);
}

std::shared_ptr<HRDerbyPlayerEx> HRDerbyRound::SetHomePlayer(const std::shared_ptr<HRDerbyPlayer>& player) {
    return Seat(player, "Round({0},{1}) : home player is null", homePlayer);
}

// Results stay 0 until OnResult has run, so an unsettled matchup ends in the draw error just as a
// real draw does.
std::shared_ptr<HRDerbyPlayerEx> HRDerbyRound::GetWinner() const {
    if (!isValid()) {
        LogError("Round({0},{1}) : player is null");
        return nullptr;
    }
    if (awayPlayer->result > 0) return awayPlayer;
    if (homePlayer->result > 0) return homePlayer;
    LogError("Round({0},{1}) : round draw!");
    return nullptr;
}

// True asks for the user's side, false for his opponent's. A matchup without the user logs an
// error and gives null.
std::shared_ptr<HRDerbyPlayerEx> HRDerbyRound::GetSide(bool user) const {
    if (!isValid()) {
        LogError("Round({0},{1}) : player is null");
        return nullptr;
    }
    if (isUserCtrl) {
        if (awayPlayer->isUserCtrl() == user) return awayPlayer;
        if (homePlayer->isUserCtrl() == user) return homePlayer;
    }
    LogError("Round({0},{1}) : round draw!");
    return nullptr;
}

bool HRDerbyRound::OnResult() {
    if (!isValid()) {
        LogError("Round({0},{1}) : player is null");
        return false;
    }
    // Set for a draw too, so IsRoundEnd counts a drawn matchup as finished.
    isResult = true;
    const int away = awayPlayer->totalCount;
    const int home = homePlayer->totalCount;
    // The margins mirror each other: 7 against 5 gives +2 and -2, so at most one side is positive.
    // 5 against 5 gives 0 twice and returns false, though both sides' counts have gone into the
    // derby totals.
    awayPlayer->SetResult(noRound, away - home);
    homePlayer->SetResult(noRound, home - away);
    return away != home;
}

HRDerbyRounds::HRDerbyRounds(int maxRound) : noMaxRound(maxRound) {
    // A knockout has one matchup fewer than entrants: 3 rounds need 4 + 2 + 1 = 7, which is (1 <<
    // 3) - 1. This only sizes the reservation.
    const int count = maxRound > 0 && maxRound < 31 ? (1 << maxRound) - 1 : 0;
    rounds.reserve(static_cast<std::size_t>(count));
}

// A round and play index pair is unique. For a taken pair the existing matchup is returned with
// its own seat indexes, and aIndex and hIndex are ignored.
std::shared_ptr<HRDerbyRound> HRDerbyRounds::AddRound(int noRound, int pIndex, int aIndex, int hIndex) {
    if (auto existing = GetRound(noRound, pIndex)) {
        RoundError("Round({0},{1}) : round is exists", noRound, pIndex, true);
        return existing;
    }
    auto round = std::make_shared<HRDerbyRound>(noRound, pIndex, aIndex, hIndex);
    rounds.push_back(round);
    return round;
}

std::shared_ptr<HRDerbyRound> HRDerbyRounds::GetRound(int noRound, int pIndex) const {
    for (const auto& r : rounds) {
        if (r->noRound == noRound && r->playIndex == pIndex) return r;
    }
    return nullptr;
}

std::shared_ptr<HRDerbyRound> HRDerbyRounds::FindRound(int noRound, int noAwayPlayer, int noHomePlayer) const {
    for (const auto& r : rounds) {
        // Validity is tested before the seats are dereferenced. Sides matter: 3 away against 5
        // home is not found as 5 against 3.
        if (r->noRound != noRound || !r->isValid()) continue;
        if (r->awayPlayer->number() == noAwayPlayer && r->homePlayer->number() == noHomePlayer) return r;
    }
    return nullptr;
}

// The list is new but shares the matchups, so seating or settling through it changes the bracket.
std::vector<std::shared_ptr<HRDerbyRound>> HRDerbyRounds::GetRounds(int noRound, bool isSkipUserCtrl) const {
    std::vector<std::shared_ptr<HRDerbyRound>> list;
    for (const auto& r : rounds) {
        if (r->noRound == noRound && !(isSkipUserCtrl && r->isUserCtrl)) list.push_back(r);
    }
    return list;
}

bool HRDerbyRounds::SetPlayer(const std::shared_ptr<HRDerbyPlayer>& player) {
    if (!player) return false;
    for (const auto& r : rounds) {
        // Only in round 1 do awayIndex and homeIndex hold entrant numbers.
        if (r->noRound != 1) continue;
        if (r->awayIndex == player->number) return r->SetAwayPlayer(player) != nullptr;
        if (r->homeIndex == player->number) return r->SetHomePlayer(player) != nullptr;
    }
    return false;
}

// Here the seat indexes are play indexes of the previous round: the winner of round 1, index 2
// goes to the round 2 matchup with 2 as awayIndex or homeIndex. The shared entrant is passed on,
// not his matchup record, so totals continue while counts restart. After the final no seat fits
// and the answer is false.
bool HRDerbyRounds::SetPlayer(const HRDerbyRound& prevRound) {
    const auto winner = prevRound.GetWinner();
    if (!winner) return false;
    for (const auto& r : rounds) {
        if (r->noRound != prevRound.noRound + 1) continue;
        if (r->awayIndex == prevRound.playIndex) return r->SetAwayPlayer(winner->player) != nullptr;
        if (r->homeIndex == prevRound.playIndex) return r->SetHomePlayer(winner->player) != nullptr;
    }
    return false;
}

// A round without matchups counts as ended.
bool HRDerbyRounds::IsRoundEnd(int noRound) const {
    for (const auto& r : rounds) {
        if (r->noRound == noRound && !r->isResult) return false;
    }
    return true;
}

bool HRDerbyRounds::RoundFinish(int noRound) {
    for (const auto& r : GetRounds(noRound, false)) {
        // The first draw or unfilled matchup stops the round: those before it are settled, those
        // after it are not, and no winner moves on.
        if (!r->OnResult()) return false;
    }
    if (noRound + 1 > noMaxRound) return true;
    for (const auto& next : GetRounds(noRound + 1, false)) {
        const auto away = GetRoundWinner(noRound, next->awayIndex);
        if (away) next->SetAwayPlayer(away);
        const auto home = GetRoundWinner(noRound, next->homeIndex);
        if (home) next->SetHomePlayer(home);
        // One missing winner stops the seating, but a winner already found for this matchup keeps
        // his seat.
        if (!away || !home) return false;
    }
    return true;
}

std::shared_ptr<HRDerbyPlayer> HRDerbyRounds::GetRoundWinner(int noRound, int pIndex) const {
    const auto round = GetRound(noRound, pIndex);
    if (!round) {
        RoundError("Round({0},{1}) : round find failed!", noRound, pIndex, false);
        return nullptr;
    }
    // Testing isResult first keeps an unsettled matchup from reaching GetWinner, whose error would
    // trigger the debug break.
    const auto winner = round->isValid() && round->isResult ? round->GetWinner() : nullptr;
    if (!winner || !winner->player) {
        RoundError("Round({0},{1}) : round winner error!", noRound, pIndex, false);
        return nullptr;
    }
    return winner->player;
}

// Orders by round number alone: 1 against 2 gives -1, 2 against 1 gives 1, and equal rounds give
// 0.
int HRDerbyRoundResult::Compare(const HRDerbyRoundResult& left, const HRDerbyRoundResult& right) {
    if (left.roundNumber < right.roundNumber) return -1;
    return left.roundNumber > right.roundNumber ? 1 : 0;
}

}  // namespace Match
