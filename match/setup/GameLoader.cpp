/*
 * Puts a saved or received game back in place along two routes. ApplyMatchGame loads it into a
 * running match: lineups, records, score, runners, log and finally the state to continue from.
 * ApplyMatchResult instead fills the DataManager's GameResult for a finished game, building the
 * scoreboard and team records without a GameManager. Both read the same loader fields and share
 * the helpers for inning scores and record types. The steps of each route depend on earlier ones,
 * so their order matters.
 */
#include "match/setup/GameLoader.h"

#include "base/Format.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/StreakRecord.h"
#include "club/records/TeamRecord.h"
#include "club/records/UserPlayPattern.h"
#include "engine/log/Debug.h"
#include "match/data/GameScoreboard.h"
#include "match/data/GameSituation.h"
#include "match/hub/GameManager.h"
#include "match/hub/GameStateType.h"
#include "match/hub/Instance.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameKeeper.h"
#include "match/record/GameRecorder.h"
#include "match/record/GameResult.h"
#include "match/record/PlayerRecorder.h"
#include "match/record/TeamRecorder.h"
#include "match/setup/DataManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"

namespace Match {

namespace {

using Vesk::Mechanism::E_PLAYER_POSITION;

// Server record types arrive as plain numbers.
template <class Type>
bool ValidType(int type, const char* kind, int cardTID) {
    // The callers cast the number to the enum only after this test. RecordMax itself is refused,
    // as are negative numbers.
    if (type >= 0 && type < static_cast<int>(Type::RecordMax)) return true;
    Engine::Debug::LogError(Text::Format("[RECORD] {0}.({1}) record type({2}) is out of range!", kind, cardTID, type));
    return false;
}

// Runs of the entries above 0 go to the half; an entry with a playable inning moves the board
// there first, any other adds to whatever inning the board stands at.
void AddInningScores(GameScoreboard& board, const std::vector<xInningScore>& entries, InningType half) {
    for (const xInningScore& entry : entries) {
        // A scoreless entry is skipped before the inning is looked at, so it does not move the
        // board either.
        if (entry.score == 0) continue;
        // An entry of 2 runs in inning 3 moves the board to 3 and adds 2. If an entry with inning
        // 0 and 1 run follows, its run also goes to inning 3.
        if (entry.inning != 0 && entry.inning <= board.inningLimit()) board.SetInning(entry.inning);
        board.AddScore(entry.score, half);
    }
}

// False for Max and for any number outside the enum, so a received value can be tested before it
// is used as a half.
bool IsHalf(InningType half) { return half == InningType::Top || half == InningType::Bottom; }

// The log and keeper the recorders write to; the manager's own when no links name them.
GameSituation* GameLog(GameManager* gameMgr) {
    GameRecorder* rec = gameMgr->gameRecorder();
    if (rec && rec->links().gameSituation) return rec->links().gameSituation;
    return gameMgr->gameSituation();
}

GameKeeper* Keeper(GameManager* gameMgr) {
    GameRecorder* rec = gameMgr->gameRecorder();
    if (rec && rec->links().gameKeeper) return rec->links().gameKeeper;
    return gameMgr->gameKeeper();
}

std::shared_ptr<PlayerRecorder> RecorderOf(GameManager* gameMgr, const Player* player) {
    // A null manager, recorder or player gives null, so callers can pass the result of a failed
    // player search straight in.
    GameRecorder* rec = gameMgr ? gameMgr->gameRecorder() : nullptr;
    return rec && player ? rec->RecorderOf(player) : nullptr;
}

}  // namespace

// Player changes come first, so the record steps search the lineup as it stood when the game was
// saved. Team records are written before ApplyGameRecord refreshes them, and ApplyGameState comes
// last because it reads the out count that ApplyGameInning sets.
bool GameLoader::ApplyMatchGame(GameManager* gameMgr, bool isSimul) {
    if (!gameMgr) return true;
    GameRecorder::OnGameStart();
    ApplyTeamPlayer(gameMgr->awayTeam(), awayTeamInfo);
    ApplyTeamPlayer(gameMgr->homeTeam(), homeTeamInfo);
    ApplySeasonRecord(gameMgr, gameMgr->awayTeam(), awayTeamInfo);
    ApplySeasonRecord(gameMgr, gameMgr->homeTeam(), homeTeamInfo);
    // In net mode only the lineups, pitch counts, batting order and season records are loaded;
    // score, runners, log and game state are not touched from here.
    if (!isNetMode) {
        ApplyTeamRecord(gameMgr, gameMgr->awayTeam(), awayTeamInfo);
        ApplyTeamRecord(gameMgr, gameMgr->homeTeam(), homeTeamInfo);
        ApplyGameInning(gameMgr, isSimul);
        // The runners wait for the inning step: it sends ClearRunner on a played load, and it sets
        // the half, from which the attacking team follows.
        ApplyGameRunner(gameMgr, runner_01base, E_PLAYER_POSITION::ePP_RUNNER_1B);
        ApplyGameRunner(gameMgr, runner_02base, E_PLAYER_POSITION::ePP_RUNNER_2B);
        ApplyGameRunner(gameMgr, runner_03base, E_PLAYER_POSITION::ePP_RUNNER_3B);
        ApplyGameSituation(gameMgr);
        if (!isSimul) ApplyUserPlayPattern(gameMgr);
        ApplyGameRecord(gameMgr, winPitcherID, losePitcherID, savePitcherID, homeTeamInfo.holdCondition,
                        awayTeamInfo.holdCondition);
        ApplyGameState(gameMgr);
    }
    // Runs in both modes, once everything is loaded, so missions are judged on the restored game.
    // The false says that the match has not ended.
    if (DataManager* dataMgr = Instance::dataMgr()) dataMgr->UpdateInGameMission(gameMgr, false);
    Engine::Debug::Log("[LOADER] Match(...) game loading success!");
    return true;
}

bool GameLoader::ApplyTeamPlayer(Team* team, const xTeamLoadInfo& info) const {
    if (!team) return false;
    // Substitutions are replayed before the pitcher is asked for, so the saved pitch count goes to
    // the pitcher now in the game and not to the one he replaced.
    if (info.changeDatas) {
        for (const xChangeData& change : *info.changeDatas)
            team->ChangePlayer(change.inning, change.outCardTID, change.inCardTID);
    }
    if (Player* pitcher = team->pitcher()) {
        pitcher->pitchCount = info.pitchCount;
        // The pitch count itself, not a stamina worked out per pitch.
        pitcher->useStaminaTotal = static_cast<float>(info.pitchCount);
    }
    team->SetBattingOrder(info.batterIndex);
    return true;
}

bool GameLoader::ApplySeasonRecord(GameManager* gameMgr, Team* team, const xTeamLoadInfo& info) const {
    // False means there was nothing to apply. Inside the loop, null records and cards without a
    // recorder in this team are passed over silently.
    if (!info.seasonRecords || !team) return false;
    for (const auto& record : *info.seasonRecords) {
        if (!record) continue;
        if (const auto recorder = RecorderOf(gameMgr, team->FindPlayer(record->cardTID())))
            recorder->SetSeasonRecord(record);
    }
    return true;
}

bool GameLoader::ApplyTeamRecord(GameManager* gameMgr, Team* team, const xTeamLoadInfo& info) const {
    if (!team) return false;
    // Entries of one card come together: the previous lookup serves the next entry.
    auto apply = [&](const auto& entries, auto find, auto set) {
        int lastCard = 0;
        std::shared_ptr<PlayerRecorder> last;
        for (const auto& entry : entries) {
            // Cards 7, 7, 9 need two lookups. The test on last also forces a lookup for the first
            // entry and repeats one that found nothing, so a failed search is never taken for a
            // match.
            if (!last || entry.cardTID != lastCard) {
                lastCard = entry.cardTID;
                last = RecorderOf(gameMgr, find(entry.cardTID));
            }
            // An entry whose card has no recorder is dropped without a log line; the result route
            // below logs the same case.
            if (last) set(*last, entry);
        }
    };
    if (info.batterRecords) {
        // Each list is searched in its own role: batter entries among the batters, pitcher entries
        // among the pitchers, and streak entries among all the team's players.
        apply(*info.batterRecords, [team](int tid) { return team->FindBatter(tid); },
              [](PlayerRecorder& rec, const xPlayerRecord& e) {
                  if (ValidType<BatterRecord::Type>(e.recordType, "batter", e.cardTID))
                      rec.SetRecord(static_cast<BatterRecord::Type>(e.recordType), e.recordValue);
              });
    }
    if (info.pitcherRecords) {
        apply(*info.pitcherRecords, [team](int tid) { return team->FindPitcher(tid); },
              [](PlayerRecorder& rec, const xPlayerRecord& e) {
                  if (ValidType<PitcherRecord::Type>(e.recordType, "pitcher", e.cardTID))
                      rec.SetRecord(static_cast<PitcherRecord::Type>(e.recordType), e.recordValue, false);
              });
    }
    if (info.streakRecords) {
        apply(*info.streakRecords, [team](int tid) { return team->FindPlayer(tid); },
              [](PlayerRecorder& rec, const xStreakRecord& e) {
                  if (ValidType<StreakRecord::Type>(e.recordType, "streak", e.cardTID))
                      rec.SetRecord(static_cast<StreakRecord::Type>(e.recordType), e.recordValue, false);
              });
    }
    return true;
}

// Restores score, inning, half and counts, then rebuilds the field unless the game is simulated.
// Without a scoreboard nothing is changed and the answer is false.
bool GameLoader::ApplyGameInning(GameManager* gameMgr, bool isSimul) const {
    GameInfo* info = gameMgr->gameInfo();
    GameScoreboard* board = info ? info->gameScore() : nullptr;
    if (!board) return false;
    AddInningScores(*board, awayTeamInfo.inningScore, InningType::Top);
    AddInningScores(*board, homeTeamInfo.inningScore, InningType::Bottom);
    // Set after the scores, because adding them moves the board from inning to inning. An inning
    // of 0 or beyond the limit leaves the current one.
    if (playInning > 0 && playInning <= board->inningLimit()) info->SetInning(playInning);
    // Max counts as no half given and passes silently; any other value that is neither Top nor
    // Bottom is logged. In both cases the half stays as it was.
    if (IsHalf(playInningType)) {
        info->SetInningType(playInningType);
    } else if (playInningType != InningType::Max) {
        Engine::Debug::LogError(
            Text::Format("[LOADER] inning type({0}) is out of range!", static_cast<int>(playInningType)));
    }
    info->SetOutCount(outCount);
    info->SetBallCount(ballCount);
    info->SetStrikeCount(strikeCount);
    gameMgr->ChangeInning(playInningType, isSimul, true);
    // A simulated game needs only the numbers. The rest clears the field and creates the players
    // on it.
    if (isSimul) return true;

    if (auto* events = Vesk::Mechanism::Instance::EVENT_MANAGER()) {
        events->OnEvent_Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE::Clear, -1);
        events->OnEvent_Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE::ClearRunner, -1);
    }
    IPlayerManager* players = gameMgr->playerMgr();
    if (players) players->CreateBatter();
    // This call switches actors off, so its place matters: the batter is created before it, the
    // pitcher and fielders after it, where it no longer reaches them.
    Vesk::Mechanism::Instance::SetAllActorActive(false, false);
    if (players) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    // Setup is sent last, when the pitcher and the defenders have been created.
    if (auto* events = Vesk::Mechanism::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
    return true;
}

bool GameLoader::ApplyGameRunner(GameManager* gameMgr, const xRunnerData& data, E_PLAYER_POSITION pos) const {
    // A card id of 0 or less means that the base is empty.
    if (data.cardTID <= 0) return false;
    if (IPlayerManager* players = gameMgr->playerMgr()) players->CreateRunner(pos, data.cardTID);
    const Team* attack = gameMgr->attackTeam();
    const Team* defense = gameMgr->defenseTeam();
    // The runner is searched among the attacking team's batters, so the half must already be
    // restored. The at-bat is entered against the pitcher named in the runner's data, who need not
    // be the one pitching now. If the batter is not found, the runner is still created but no
    // at-bat is entered.
    if (const Player* batter = attack ? attack->FindBatter(data.cardTID) : nullptr) {
        GameRecorder::OnEnterAtBat(batter, defense ? defense->FindPitcher(data.pitcherTID) : nullptr);
    }
    return true;
}

bool GameLoader::ApplyGameSituation(GameManager* gameMgr) const {
    if (!gameSituation) return false;
    if (GameSituation* log = GameLog(gameMgr)) {
        for (const auto& entry : gameSituation->lstInfo()) {
            // Clones go into the match's log, so the entries held by the loader stay separate from
            // those the match works with.
            if (entry) log->Happend(entry->Clone());
        }
    }
    // The restored entries were reported already.
    if (GameKeeper* keeper = Keeper(gameMgr)) keeper->Reset();
    return true;
}

bool GameLoader::ApplyUserPlayPattern(GameManager* gameMgr) const {
    if (!userPlayPattern) return false;
    GameRecorder* rec = gameMgr->gameRecorder();
    const auto& pattern = rec ? rec->links().userPlayPattern : nullptr;
    if (!pattern) return false;
    // Copies into the pattern the recorder is already linked to instead of replacing it, so others
    // holding that object see the restored values.
    userPlayPattern->CopyTo(*pattern);
    return true;
}

bool GameLoader::ApplyGameRecord(GameManager* gameMgr, int winPID, int losePID, int savePID, int homeHC,
                                 int awayHC) const {
    if (GameRecorder* rec = gameMgr->gameRecorder()) {
        if (rec->awayTeam()) rec->awayTeam()->RefreshRecords();
        if (rec->homeTeam()) rec->homeTeam()->RefreshRecords();
        // The hold conditions go home first, then away, unlike the away-first order used elsewhere
        // here. Both are plain ints, so the compiler will not notice a swap.
        rec->ApplyPitchers(winPID, losePID, savePID, homeHC, awayHC);
    }
    // ApplyGameSituation resets the keeper too, but it returns early when there is no log to
    // restore. This reset covers that case and the records refreshed just above.
    if (GameKeeper* keeper = Keeper(gameMgr)) keeper->Reset();
    return true;
}

// Picks the state to resume in, the first match winning. A finished game goes to GameEnd even with
// three outs; otherwise three outs give ChangeInning. A continued game with one out resumes at
// BatterAdmission, and a game that is not continued starts at StadiumIntro.
bool GameLoader::ApplyGameState(GameManager* gameMgr) const {
    const GameInfo* info = gameMgr->gameInfo();
    GameStateType state = GameStateType::StadiumIntro;
    if (info && info->IsGameEnd()) {
        state = GameStateType::GameEnd;
    } else if (info && info->outCount() >= 3) {
        state = GameStateType::ChangeInning;
    } else if (isContinue_) {
        state = GameStateType::BatterAdmission;
    }
    gameMgr->SetGameState(state, false);
    return true;
}

bool GameLoader::ApplyMatchResult(DataManager* dataMgr) {
    if (!dataMgr) return true;
    // The result codec writes the reward values into it next.
    dataMgr->EnsureGameReward();
    GameResult& result = dataMgr->gameResult();
    result.Clear();
    result.finishInning = playInning;
    result.finishInningType = playInningType;
    // The score must come before the team records: ApplyTeamRecord writes its totals onto the
    // scoreboard created here.
    ApplyGameScore(dataMgr);
    ApplyTeamRecord(result);
    ApplyGameRecord(result);
    ApplyGameSituation(result);
    return true;
}

bool GameLoader::ApplyGameScore(DataManager* dataMgr) {
    auto board = std::make_shared<GameScoreboard>();
    // Always from the first inning, whatever the settings' start.
    board->Reset(1, dataMgr->setInfo().endInning, dataMgr->setInfo().extendedInning);
    auto totals = [](BaseRecord& side, const xTeamLoadInfo& info) {
        side.SetHits(info.hitCount);
        side.SetBalls(info.ballCount);
        side.SetErrors(info.errorCount);
    };
    // These totals are provisional: ApplyTeamRecord replaces hits, balls and errors with the sums
    // from the team's records.
    totals(*board->awayRecord(), awayTeamInfo);
    AddInningScores(*board, awayTeamInfo.inningScore, InningType::Top);
    totals(*board->homeRecord(), homeTeamInfo);
    AddInningScores(*board, homeTeamInfo.inningScore, InningType::Bottom);
    // Done after both teams' scores, which leave the board at the last inning they moved it to.
    if (playInning > 0 && playInning <= board->inningLimit()) board->SetInning(playInning);
    if (IsHalf(playInningType)) board->SetInningType(playInningType);
    dataMgr->gameResult().SetGameScore(std::move(board));
    return true;
}

// Builds each team's record, then copies its totals to that team's side of the scoreboard. The
// lambda names the template-free overload below, which does the building.
bool GameLoader::ApplyTeamRecord(GameResult& result) {
    auto apply = [&result](std::shared_ptr<TeamRecord>& record, xTeamLoadInfo& info, bool away) {
        ApplyTeamRecord(record, info);
        const auto& board = result.gameScore();
        if (record && board) {
            const BatterRecord batter = record->GetTeamBatterRecord();
            const PitcherRecord pitcher = record->GetTeamPitcherRecord();
            BaseRecord& side = away ? *board->awayRecord() : *board->homeRecord();
            side.SetHits(batter.HIT());
            side.SetBalls(batter.BSD());
            // Errors are kept in both roles, so the team's figure is their sum: 1 from the batters
            // and 2 from the pitchers show as 3.
            side.SetErrors(batter.GetRecord(BatterRecord::Type::BError) + pitcher.GetRecord(PitcherRecord::Type::PError));
        }
    };
    std::shared_ptr<TeamRecord> away;
    apply(away, awayTeamInfo, true);
    result.SetAwayTeamRecord(away);
    std::shared_ptr<TeamRecord> home;
    apply(home, homeTeamInfo, false);
    result.SetHomeTeamRecord(home);
    return true;
}

bool GameLoader::ApplyTeamRecord(std::shared_ptr<TeamRecord>& outRecord, xTeamLoadInfo& info) {
    outRecord = std::make_shared<TeamRecord>(info.userID, info.teamTID, info.streakRecords.has_value());
    TeamRecord& record = *outRecord;
    // Must run before the loops below: GetBatter and GetPitcher search by the order numbers it
    // assigns.
    SetPlayerOrder(info);
    std::vector<xPlayerData> none;
    // Without a player list the code goes on with an empty one: no batter or pitcher records are
    // made, and entries that need them are logged as not found.
    std::vector<xPlayerData>& players = info.players ? *info.players : none;

    // Walks the nine batting slots. In each slot, order 1 is the starter and higher orders are his
    // replacements in turn. The inner loop ends at the first missing order, so a slot with orders
    // 1 and 2 gives two records.
    for (int slot = 0; slot <= 8; ++slot) {
        for (int order = 1; const xPlayerData* p = GetBatter(slot, order, players); ++order) {
            auto rec = record.MakeBatterRecord(p->uniqueID, p->cardTID, info.teamTID);
            rec->SetGamePlay(static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(order));
            rec->SetBaseInfo(static_cast<std::uint8_t>(p->batter_pos));
        }
    }
    for (int order = 1; const xPlayerData* p = GetPitcher(order, players); ++order) {
        auto rec = record.MakePitcherRecord(p->uniqueID, p->cardTID, info.teamTID);
        rec->SetGamePlay(static_cast<std::uint8_t>(order));
        // The pitcher with order 1 is recorded as the starter, and those after him as relievers.
        rec->SetBaseInfo(static_cast<std::uint8_t>(order == 1 ? PlayerPosition::SP : PlayerPosition::RP));
    }

    if (info.batterRecords) {
        int lastCard = 0;
        std::shared_ptr<BatterRecord> last;
        for (const xPlayerRecord& entry : *info.batterRecords) {
            if (!last || entry.cardTID != lastCard) {
                lastCard = entry.cardTID;
                last = record.FindBatterRecord(0, entry.cardTID);
            }
            if (!last) {
                Engine::Debug::LogError(Text::Format("[RECORD] batter.({0}) find is failed!", entry.cardTID));
                // last stays null here, so each further entry of the same card is searched for and
                // logged again.
                continue;
            }
            if (ValidType<BatterRecord::Type>(entry.recordType, "batter", entry.cardTID))
                last->SetRecord(static_cast<BatterRecord::Type>(entry.recordType), entry.recordValue);
        }
    }
    if (info.pitcherRecords) {
        int lastCard = 0;
        std::shared_ptr<PitcherRecord> last;
        for (const xPlayerRecord& entry : *info.pitcherRecords) {
            if (!last || entry.cardTID != lastCard) {
                lastCard = entry.cardTID;
                last = record.FindPitcherRecord(0, entry.cardTID);
                // He pitched but never got an order: he is taken for the starter.
                const xPlayerData* player = last ? nullptr : GetPlayer(entry.cardTID, players);
                // SetPlayerOrder leaves a starter at order 0 until a change takes him out. One who
                // pitched the whole game was therefore missed by the loop above, which begins at
                // 1, and gets his record here. Keeping it in last lets his following entries use
                // it directly.
                if (player) {
                    last = record.MakePitcherRecord(player->uniqueID, player->cardTID, info.teamTID);
                    last->SetGamePlay(1);
                    last->SetBaseInfo(static_cast<std::uint8_t>(PlayerPosition::SP));
                }
            }
            if (!last) {
                Engine::Debug::LogError(Text::Format("[RECORD] pitcher.({0}) find is failed!", entry.cardTID));
                continue;
            }
            if (ValidType<PitcherRecord::Type>(entry.recordType, "pitcher", entry.cardTID))
                last->SetRecord(static_cast<PitcherRecord::Type>(entry.recordType), entry.recordValue);
        }
    }
    if (info.streakRecords) {
        // A streak record is made for each listed player beforehand, because the entries below
        // only search. An entry that is then not found belongs to a card outside the list.
        for (const xPlayerData& p : players) record.MakeStreakRecord(p.uniqueID, p.cardTID, info.teamTID);
        for (const xStreakRecord& entry : *info.streakRecords) {
            const auto streak = record.FindStreakRecord(0, entry.cardTID);
            if (!streak) {
                Engine::Debug::LogError(Text::Format("[RECORD] streak.({0}) find is failed!", entry.cardTID));
                continue;
            }
            if (ValidType<StreakRecord::Type>(entry.recordType, "streak", entry.cardTID))
                streak->SetRecord(static_cast<StreakRecord::Type>(entry.recordType), entry.recordValue);
        }
    }
    return true;
}

// Numbers the players by when they entered. A starting batter has order 1 and each replacement one
// more than the player he replaced: if B comes in for A and C for B, they get 1, 2 and 3 in the
// same slot. The changes must be listed in the order they happened, since each reads the number
// left by the one before.
bool GameLoader::SetPlayerOrder(xTeamLoadInfo& info) {
    if (!info.players) {
        Engine::Debug::LogError("!!!--ERROR--!!!");
        Engine::Debug::Break();
        return false;
    }
    for (xPlayerData& p : *info.players) {
        // Negative slots are no slots: only a real batting or pitching place counts.
        if (p.batter_idx >= 0 && p.batter_idx <= 8) p.batter_order = 1;
        // A rotation pitcher starts at 0, not 1: up to five players can hold such a place, and the
        // number is given only when a change shows that one of them pitched.
        if (p.pitcher_idx >= 0 && p.pitcher_idx <= 4) p.pitcher_order = 0;
    }
    if (!info.changeDatas) return true;
    for (const xChangeData& change : *info.changeDatas) {
        xPlayerData* in = GetPlayer(change.inCardTID, *info.players);
        xPlayerData* out = GetPlayer(change.outCardTID, *info.players);
        // A change that names a card outside the list is skipped, and the remaining changes still
        // count.
        if (!in || !out) continue;
        if (out->batter_order >= 1) {
            // Only a player without a batting order takes over the slot. One who already bats
            // keeps his own, so a change between two batters in the game does not renumber them.
            if (in->batter_order == 0) {
                in->batter_idx = out->batter_idx;
                in->batter_pos = out->batter_pos;
                in->batter_order = out->batter_order + 1;
            }
        } else if (out->pitcher_order == 0) {
            // The outgoing player has no batting place and no pitching number, so he is taken for
            // the first pitcher.
            out->pitcher_order = 1;
        }
        // Uses the number just given: a starter set to 1 above makes his reliever 2, and the next
        // pitcher becomes 3. A player who already has a pitching number is not moved.
        if (out->pitcher_order >= 1 && in->pitcher_order == 0) {
            in->pitcher_idx = out->pitcher_idx;
            in->pitcher_pos = out->pitcher_pos;
            in->pitcher_order = out->pitcher_order + 1;
        }
    }
    return true;
}

xPlayerData* GameLoader::GetBatter(int slot, int order, std::vector<xPlayerData>& players) {
    for (xPlayerData& p : players) {
        // The pointer refers into the caller's vector and is good only while that vector is not
        // resized. The null for a missing order is what ends the loops that build the records.
        if (p.batter_idx == slot && p.batter_order == order) return &p;
    }
    return nullptr;
}

xPlayerData* GameLoader::GetPitcher(int order, std::vector<xPlayerData>& players) {
    for (xPlayerData& p : players) {
        // No slot is compared, because pitching orders run through the whole team. If two players
        // share an order, the first in the list is returned.
        if (p.pitcher_order == order) return &p;
    }
    return nullptr;
}

xPlayerData* GameLoader::GetPlayer(int cardTID, std::vector<xPlayerData>& players) {
    for (xPlayerData& p : players) {
        if (p.cardTID == cardTID) return &p;
    }
    return nullptr;
}

bool GameLoader::ApplyGameRecord(GameResult& result) const {
    result.mvpPlayerTID = mvpPlayerID;
    result.winPitcherTID = winPitcherID;
    result.losePitcherTID = losePitcherID;
    result.savePitcherTID = savePitcherID;
    return true;
}

bool GameLoader::ApplyGameSituation(GameResult& result) const {
    result.SetGameSituation(gameSituation);
    if (!gameSituation) {
        // A finished game is expected to have its log. Without one the result is given a null log,
        // the debugger is stopped and the answer is false, which ApplyMatchResult does not look
        // at.
        Engine::Debug::Break();
        return false;
    }
    return true;
}

// Judges from the loader's own fields whether the game is decided; before inning 9 it is not.
bool GameLoader::IsGameEnd() const {
    if (playInning < 9) return false;
    const int away = awayTeamInfo.score();
    const int home = homeTeamInfo.score();
    // With the home team ahead after the top half's third out, its own half need not be played.
    if (playInningType == InningType::Top) return home > away && outCount >= 3;
    // A home lead ends the game at once, an away lead only at the third out: 4 to 5 for home with
    // one out is over, 5 to 4 for away is not until three. A tie goes on whatever the outs.
    if (playInningType == InningType::Bottom) return home > away || (home != away && outCount >= 3);
    return false;
}

}  // namespace Match
