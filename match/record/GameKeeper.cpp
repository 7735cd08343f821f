/*
 * Gives one place to ask about a running match and to report to it. Most getters read the game
 * manager's info, teams or recorder afresh on each call; the keeper itself holds only a record
 * tally for each side and a start mark in the situation log. Network messages pass through static
 * hooks, which all keepers share. Once Clear has dropped the manager, the match getters fall back
 * to zeros, nulls or the top half.
 */
#include "match/record/GameKeeper.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"

#include <algorithm>

namespace Match {

GameKeeper::SendHook GameKeeper::onSendTurnEnd;
GameKeeper::SendHook GameKeeper::onSendGameEnd;
GameKeeper::PlayerChangeHook GameKeeper::onSendPlayerChange;
GameKeeper::SendHook GameKeeper::onSendInningChange;
GameKeeper::PlayTypeHook GameKeeper::onSendPlayType;
// Follows the result of the latest inning change send, and Clear lowers it.
bool GameKeeper::isPauseInningChange = false;
GameKeeper::RecvHook GameKeeper::onRecvInningChange;
GameKeeper::RecvHook GameKeeper::onRecvPlayerChange;

namespace {

// The links live with the recorder, so callers fetch them for each use and do not keep the
// pointer.
const RecordLinks* LinksOf(const GameManager* mgr) {
    const GameRecorder* rec = mgr ? mgr->gameRecorder() : nullptr;
    return rec ? &rec->links() : nullptr;
}

const GameInfo* InfoOf(const GameManager* mgr) { return mgr ? mgr->gameInfo() : nullptr; }

}  // namespace

GameKeeper::GameKeeper(GameManager* gMgr) : gameMgr_(gMgr) {
    const Team* away = gMgr ? gMgr->awayTeam() : nullptr;
    const Team* home = gMgr ? gMgr->homeTeam() : nullptr;
    // A missing team is entered under user code 0, so both tallies exist from here until Clear.
    awayTeamData_.emplace(away ? away->userCode() : 0);
    homeTeamData_.emplace(home ? home->userCode() : 0);
}

TeamKeepData* GameKeeper::GetTeam(int userID) {
    // The away side is tested first, so it takes the records if both sides have the same ID.
    if (awayTeamData_ && awayTeamData_->userID == userID) return &*awayTeamData_;
    if (homeTeamData_ && homeTeamData_->userID == userID) return &*homeTeamData_;
    return nullptr;
}

void GameKeeper::AddRecord(int userID, int cardUID, int cardTID, BatterRecord::Type type, int value) {
    // A user ID that belongs to neither side is dropped without a log; the other record calls do
    // the same.
    if (TeamKeepData* team = GetTeam(userID)) team->AddRecord(cardUID, cardTID, type, value);
}

void GameKeeper::AddRecord(int userID, int cardUID, int cardTID, PitcherRecord::Type type, int value) {
    if (TeamKeepData* team = GetTeam(userID)) team->AddRecord(cardUID, cardTID, type, value);
}

void GameKeeper::AddRecord(int userID, int cardTID, StreakRecord::Type type, StreakRecord::Value value) {
    if (TeamKeepData* team = GetTeam(userID)) team->AddRecord(cardTID, type, value);
}

void GameKeeper::AddPitcherStamina(int userID, int cardTID, int value) {
    if (TeamKeepData* team = GetTeam(userID)) team->AddPitcherStamina(cardTID, value);
}

const GameSituation* GameKeeper::gameLog() const {
    const RecordLinks* links = LinksOf(gameMgr_);
    return links ? links->gameSituation : nullptr;
}

void GameKeeper::Reset() {
    if (awayTeamData_) awayTeamData_->Reset();
    if (homeTeamData_) homeTeamData_->Reset();
    ResetSimul();
}

void GameKeeper::ResetSimul() {
    const GameSituation* log = gameLog();
    // Moves the mark to the log's end, which hides what came before without deleting it. If the
    // log holds 12 entries now and 15 later, situationCount gives 3 and GetSituation(0) reads
    // entry 12.
    situationIndex_ = log ? log->count() : 0;
}

void GameKeeper::Clear() {
    gameMgr_ = nullptr;
    awayTeamData_.reset();
    homeTeamData_.reset();
    situationIndex_ = 0;
    onSendTurnEnd = nullptr;
    onSendGameEnd = nullptr;
    onSendPlayerChange = nullptr;
    onSendInningChange = nullptr;
    onSendPlayType = nullptr;
    isPauseInningChange = false;
}

int GameKeeper::situationCount() const {
    const GameSituation* log = gameLog();
    // A log that has become shorter than the mark gives 0, not a negative count.
    return log ? std::max(0, log->count() - situationIndex_) : 0;
}

GameSituation::Entry GameKeeper::GetSituation(int index) const {
    const GameSituation* log = gameLog();
    // The index counts from the mark and is not checked here, so callers keep it from 0 to below
    // situationCount().
    return log ? (*log)[situationIndex_ + index] : nullptr;
}

int GameKeeper::playInning() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->inning() : 0; }
InningType GameKeeper::playInningType() const {
    // Without game info the half counts as the top, which also decides the sides in defenseTeam
    // and attackTeam.
    return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->inningType() : InningType::Top;
}
int GameKeeper::playInningScore() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->inningScore() : 0; }
int GameKeeper::awayTeamScore() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->awayScore() : 0; }
int GameKeeper::homeTeamScore() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->homeScore() : 0; }
int GameKeeper::outCount() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->outCount() : 0; }
int GameKeeper::ballCount() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->ballCount() : 0; }
int GameKeeper::strikeCount() const { return InfoOf(gameMgr_) ? InfoOf(gameMgr_)->strikeCount() : 0; }

// The home side fields in the top half.
const Team* GameKeeper::defenseTeam() const {
    if (!gameMgr_) return nullptr;
    return playInningType() == InningType::Top ? gameMgr_->homeTeam() : gameMgr_->awayTeam();
}

const Team* GameKeeper::attackTeam() const {
    if (!gameMgr_) return nullptr;
    // The mirror image of defenseTeam; the two must change together, or one team would both bat
    // and field.
    return playInningType() == InningType::Top ? gameMgr_->awayTeam() : gameMgr_->homeTeam();
}

float GameKeeper::pitcherStamina() const {
    const Team* team = defenseTeam();
    const Player* pitcher = team ? team->pitcher() : nullptr;
    const RecordLinks* links = LinksOf(gameMgr_);
    // The pitcher is the fielding side's, so the value changes to the other team's pitcher with
    // each half. The link is a callable that may be unset, hence the test before the call.
    return pitcher && links && links->useStaminaTotal ? links->useStaminaTotal(*pitcher) : 0.0f;
}

int GameKeeper::pitchCount() const {
    const Team* team = defenseTeam();
    const Player* pitcher = team ? team->pitcher() : nullptr;
    const RecordLinks* links = LinksOf(gameMgr_);
    return pitcher && links && links->pitchCount ? links->pitchCount(*pitcher) : 0;
}

int GameKeeper::batterIndex() const {
    const Team* team = attackTeam();
    return team ? team->curBattingOrder() : 0;
}

xRunnerData GameKeeper::GetRunnerData(Vesk::Mechanism::E_PLAYER_POSITION pos) const {
    const RecordLinks* links = LinksOf(gameMgr_);
    const Player* player = links && links->getPlayer ? links->getPlayer(pos) : nullptr;
    // No player at this position is an ordinary case, so it returns empty data without a log.
    if (!player) return {};
    // The manager needs no test here: a player was found through its links, so it cannot be null.
    const GameRecorder* rec = gameMgr_->gameRecorder();
    const auto recorder = rec ? rec->RecorderOf(player) : nullptr;
    const auto pitcher = recorder ? recorder->opponentPitcher() : nullptr;
    // The pitcher comes from the runner's own recorder, not from defenseTeam(), so it need not be
    // the one pitching now.
    if (pitcher) return {player->cardTID(), pitcher->cardTID};
    Engine::Debug::LogError(Text::Format("[MATCH] runner({0}:{1}) data error!", EnumName(pos), player->cardTID()));
    return {};
}

int GameKeeper::winPitcherID() const {
    const GameRecorder* rec = gameMgr_ ? gameMgr_->gameRecorder() : nullptr;
    // 0 stands for no recorder; the losing and saving pitchers are read in the same way.
    return rec ? rec->winPitcherUID() : 0;
}

int GameKeeper::losePitcherID() const {
    const GameRecorder* rec = gameMgr_ ? gameMgr_->gameRecorder() : nullptr;
    return rec ? rec->losePitcherUID() : 0;
}

int GameKeeper::savePitcherID() const {
    const GameRecorder* rec = gameMgr_ ? gameMgr_->gameRecorder() : nullptr;
    return rec ? rec->savePitcherUID() : 0;
}

std::shared_ptr<UserPlayPattern> GameKeeper::userPlayPattern() const {
    const RecordLinks* links = LinksOf(gameMgr_);
    return links ? links->userPlayPattern : nullptr;
}

TeamKeepData* GameKeeper::userTeamData() {
    const Team* home = gameMgr_ ? gameMgr_->homeTeam() : nullptr;
    // The away side is the answer whenever the home team is not the user's, and also when there is
    // no manager.
    return home && home->isMyTeam() ? homeTeamData() : awayTeamData();
}

// Without a hook the send counts as done, so a match with nothing attached carries on.
Net::Result GameKeeper::OnSend_INGAME_TURNEND() { return onSendTurnEnd ? onSendTurnEnd() : Net::Result::OK; }

Net::Result GameKeeper::OnSend_INGAME_GAMEEND() { return onSendGameEnd ? onSendGameEnd() : Net::Result::OK; }

Net::Result GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType side, const std::vector<ChangeData>& changes) {
    return onSendPlayerChange ? onSendPlayerChange(side, changes) : Net::Result::OK;
}

Net::Result GameKeeper::OnSend_INGAME_INNING_CHANGE() {
    // Unlike the other sends, a missing hook is a failure here, because OK would raise the pause
    // flag with nothing sent.
    const Net::Result result = onSendInningChange ? onSendInningChange() : Net::Result::Failed;
    // Written on every call, so a failed send also lowers a flag left by an earlier one.
    isPauseInningChange = result.isOK();
    return result;
}

Net::Result GameKeeper::OnSend_INGAME_PLAYTYPE(PlayType type) {
    return onSendPlayType ? onSendPlayType(type) : Net::Result::OK;
}

Net::Result GameKeeper::OnRecv_INGAME_INNING_CHANGE(Net::PacketRead& reader) {
    // Without a hook the packet is left unread and reported as OK.
    return onRecvInningChange ? onRecvInningChange(reader) : Net::Result::OK;
}

Net::Result GameKeeper::OnRecv_INGAME_PLAYER_CHANGE(Net::PacketRead& reader) {
    return onRecvPlayerChange ? onRecvPlayerChange(reader) : Net::Result::OK;
}

}  // namespace Match
