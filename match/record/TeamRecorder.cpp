/*
 * Owns the player recorders of one side and keeps that side's totals. Initialize makes one
 * recorder per player and hangs it on the player; during the game the recorders call back to add
 * hits, walks and errors to the side's record. The queries by order or lineup scan the recorders
 * of those who have played. At the end GameEnd closes milestones and streaks, after which
 * GetTeamRecord can copy the lines into a separate team record.
 */
#include "match/record/TeamRecorder.h"

#include "club/card/PlayerBase.h"
#include "club/records/TeamRecord.h"
#include "club/roster/TeamInfo.h"
#include "match/record/GameRecorder.h"
#include "match/state/Player.h"
#include "match/state/Team.h"

#include <algorithm>
#include <utility>

namespace Match {

using P = PitcherRecord::Type;

bool TeamRecorder::Initialize(const Team& team, std::shared_ptr<BaseRecord> gsRecord) {
    const TeamInfo* info = team.teamInfo().get();
    // The side's identity must be in place before the players are adopted, because each new
    // recorder reads teamTID and isUser while it is being set up.
    isUser = info && info->myTeam;
    userID = info ? info->userCode : 0;
    teamTID = info ? info->teamTID : 0;
    record = std::move(gsRecord);
    holdCondition = 0;
    playerRecorders_.clear();
    byPlayer_.clear();
    for (const auto& player : team.batters()) Adopt(player);
    for (const auto& player : team.pitchers()) Adopt(player);
    return true;
}

void TeamRecorder::Adopt(const std::shared_ptr<Player>& player) {
    // A player listed among both batters and pitchers gets one recorder, so his batting and
    // pitching stay together.
    if (!player || byPlayer_.count(player.get())) return;
    auto recorder = NewPlayerRecorder(*player, isUser);
    // The player writes its pitch count and stamina into its own recorder.
    player->recorder = recorder;
    byPlayer_[player.get()] = std::move(recorder);
}

std::shared_ptr<PlayerRecorder> TeamRecorder::NewPlayerRecorder(const Player& player, bool user) {
    auto recorder = std::make_shared<PlayerRecorder>();
    recorder->Initialize(this, player, user);
    // The list is what the scans and the totals run over; the map by player is filled only in
    // Adopt, so a recorder made directly here is not found by RecorderOf.
    playerRecorders_.push_back(recorder);
    return recorder;
}

void TeamRecorder::Destroy() {
    userID = teamTID = 0;
    record.reset();
    // Recorders are shared, so each one is emptied and loses its link to this object before the
    // list lets go of it.
    for (const auto& recorder : playerRecorders_) recorder->Destroy();
    playerRecorders_.clear();
    byPlayer_.clear();
}

void TeamRecorder::Reset() {
    if (record) record->Reset();
    for (const auto& recorder : playerRecorders_) recorder->Reset();
}

void TeamRecorder::GameStart(const Team& team) {
    for (const auto& player : team.batters()) {
        if (!player || !player->playerBase()) continue;
        const int lineup = player->playerBase()->batterIndex();
        // Batter indexes 0 to 8 are the nine starting places; a card with index 9 or higher stays
        // on the bench.
        if (lineup <= 8) GameRecorder::OnStartPlayer(player.get(), lineup, 1, true);
    }
    GameRecorder::OnStartPlayer(team.GetDefender(PlayerPosition::P), 0, 1, false);
}

void TeamRecorder::GameEnd() {
    // This has to run before the loop: it adds the quality start that the starter's own OnGameEnd
    // then reads for his streak.
    if (const auto starter = GetPitcherByOrder(1)) starter->OnStarterPoint();
    for (const auto& recorder : playerRecorders_) recorder->OnGameEnd();
}

std::shared_ptr<PlayerRecorder> TeamRecorder::GetPitcherByOrder(int order) const {
    for (const auto& recorder : playerRecorders_) {
        if (recorder->isPitcherPlay() && recorder->pitcherOrder() == order) return recorder;
    }
    return nullptr;
}

// Gives 0 while nobody has pitched, 1 with the starter alone and 3 after two relievers.
// OnStarterPoint relies on it to tell a complete game.
int TeamRecorder::MaxPitcherOrder() const {
    int order = 0;
    for (const auto& recorder : playerRecorders_) {
        if (recorder->isPitcherPlay()) order = std::max(order, recorder->pitcherOrder());
    }
    return order;
}

std::shared_ptr<PlayerRecorder> TeamRecorder::GetBatterByOrder(int lineup, int order) const {
    for (const auto& recorder : playerRecorders_) {
        const BatterRecord* b = recorder->batterRecord.get();
        // Lineup and order count only once the player has entered, so bench players are passed
        // over before their numbers are compared.
        if (b && b->isGamePlay() && b->lineup() == lineup && b->order() == order) return recorder;
    }
    return nullptr;
}

// Tells how many players have filled this lineup place in turn: 1 for the starter alone, 2 after
// one substitution, 0 if nobody has.
int TeamRecorder::MaxBatterOrder(int lineup) const {
    int order = 0;
    for (const auto& recorder : playerRecorders_) {
        const BatterRecord* b = recorder->batterRecord.get();
        if (b && b->isGamePlay() && b->lineup() == lineup) order = std::max(order, static_cast<int>(b->order()));
    }
    return order;
}

std::shared_ptr<PlayerRecorder> TeamRecorder::FindPlayerRecorder(int uniqueID) const {
    for (const auto& recorder : playerRecorders_) {
        if (recorder->cardUID == uniqueID) return recorder;
    }
    return nullptr;
}

// Null is never stored as a key, so a null or unknown player simply gives a null recorder.
std::shared_ptr<PlayerRecorder> TeamRecorder::RecorderOf(const Player* player) const {
    const auto it = byPlayer_.find(player);
    return it == byPlayer_.end() ? nullptr : it->second;
}

void TeamRecorder::AddHits(int value) {
    if (record) record->AddHits(value);
}

void TeamRecorder::AddError(int value) {
    if (record) record->AddErrors(value);
}

void TeamRecorder::AddBaseOnBalls(int value) {
    if (record) record->AddBalls(value);
}

void TeamRecorder::RefreshRecords() {
    if (!record) return;
    // The totals are rebuilt from the players' lines, so the old sums must go first or every hit
    // would count twice.
    record->Reset();
    for (const auto& recorder : playerRecorders_) {
        if (recorder->isBatterPlay()) {
            const BatterRecord& b = *recorder->batterRecord;
            record->AddHits(b.HIT());
            record->AddBalls(b.BSD());
            record->AddErrors(b.GetRecord(BatterRecord::Type::BError));
        }
        // Not an alternative to the batting branch: a pitcher who also bats brings in his errors
        // from both lines.
        if (recorder->isPitcherPlay()) record->AddErrors(recorder->GetRecord(P::PError));
    }
}

// Builds a new record on each call and fills it with clones, so later changes to the live
// recorders do not reach it. Only lines of players who took part go in, and streaks only where the
// recorder keeps them.
std::shared_ptr<TeamRecord> TeamRecorder::GetTeamRecord() const {
    auto book = std::make_shared<TeamRecord>(userID, teamTID, isUser);
    for (const auto& recorder : playerRecorders_) {
        if (recorder->isBatterPlay()) book->InsertBatterRecord(recorder->batterRecord->Clone(), false);
        if (recorder->isPitcherPlay()) book->InsertPitcherRecord(recorder->pitcherRecord->Clone(), false);
        if (recorder->isGamePlay() && recorder->streakRecord) {
            book->InsertStreakRecord(recorder->streakRecord->Clone(false), false);
        }
    }
    return book;
}

}  // namespace Match
