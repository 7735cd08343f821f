/*
 * Picks the computer's substitutions: a reliever for the fielding team, or a pinch hitter for the
 * attacking team. Two of the entry points walk a rule table in row order, test each row against
 * the match state, and return the first changeable player a fitting row yields; the all-star one
 * walks fixed pitcher slots instead. The helpers above them are pure tests on one row, one player
 * or one record. Nothing here carries out the change or alters the match, so a caller has to act
 * on the returned player.
 */
#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "engine/log/Debug.h"
#include "match/acts/ActSituation.h"
#include "match/acts/GameAct.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchParts.h"
#include "match/record/GameRecorder.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "tables/ai/AIChangeConstTBL.h"
#include "tables/ai/AISituationTBL.h"

#include <cstdlib>

namespace Match {

namespace {

using Vesk::Mechanism::E_PLAYER_POSITION;

// In the rule tables -1 is the wildcard; any other value must match exactly, so a row with inning
// 7 fits the seventh and not the eighth.
bool AnyOr(int rule, int value) { return rule == -1 || rule == value; }

// The relief table's own numbering of the bases; other values match any.
bool RunnersFit(int rule, const IPlayerManager* players) {
    // Without a player manager all three bases read as empty, so rule 0 fits. The occupancy must
    // match exactly: runners on first and second fit rule 5, not rule 1.
    const bool first = players && players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_1B);
    const bool second = players && players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_2B);
    const bool third = players && players->GetPlayer(E_PLAYER_POSITION::ePP_RUNNER_3B);
    switch (rule) {
        case 0: return !first && !second && !third;
        case 1: return first && !second && !third;
        case 2: return !first && second && !third;
        case 3: return !first && !second && third;
        case 4: return first && second && third;
        case 5: return first && second && !third;
        case 6: return first && !second && third;
        case 7: return !first && second && third;
        default: return true;
    }
}

// The staff role of a pitcher slot: starter, reliever, closer; -1 for another slot.
int SlotRole(int slot) {
    if (slot >= 0 && slot <= 4) return 10;
    if (slot >= 5 && slot <= 9) return 11;
    if (slot == 10) return 12;
    return -1;
}

// A missing record counts as zero, so a positive threshold fails on it while a threshold of 0
// still passes.
int Record(const PitcherRecord* record, PitcherRecord::Type type) { return record ? record->GetRecord(type) : 0; }

// Entered in this inning and has faced no more than `faced` batters.
bool JustEntered(const Player& pitcher, int inning, int faced) {
    // Keeps a fresh pitcher in for a while. With `faced` at 2, a man who entered in the seventh is
    // protected there through his second batter; the third, or the start of the eighth, ends it.
    // No record means no protection.
    const PitcherRecord* record = pitcher.pitcherRec();
    return record && record->enterInning() >= inning && record->GetRecord(PitcherRecord::Type::OpponentBat) <= faced;
}

// Every column has to fit for the row to apply. The caller must have checked that the match state
// exists, since it is read here without a test; `diff` is the run difference taken for the
// fielding team.
bool ReliefRowFits(const AIPlayerChangeData& row, const GameManager& gm, const Player& pitcher, int diff) {
    const GameInfo* info = gm.gameInfo();
    const int mode = gm.isNetworkGame() ? 2 : 1;
    // Mode 1 limits a row to games that aren't networked and 2 to network games; any other value
    // applies to both.
    if ((row.mode == 1 || row.mode == 2) && row.mode != mode) return false;
    // By the slot his card was named to: whoever takes the mound takes over the starter's lineup
    // slot, so the present slot would make every reliever a starter.
    const int role = SlotRole(pitcher.playerBase() ? pitcher.playerBase()->pitcherIndex() : pitcher.pitcherIdx());
    // A pitcher whose slot has no staff role passes whatever position the row asks for.
    if (row.position != -1 && role != -1 && row.position != role) return false;
    if (!AnyOr(row.inning, info->inning()) || !AnyOr(row.outCount, info->outCount()) ||
        !AnyOr(row.strikeCount, info->strikeCount()) || !AnyOr(row.ballCount, info->ballCount()))
        return false;
    if (!RunnersFit(row.runnerState, gm.playerMgr())) return false;
    if (row.lead != -1 && row.lead != static_cast<int>(ActSituation::ScoreClass(diff))) return false;
    // The gap is an upper bound on either side: a scoreGap of 3 fits a lead or a deficit of up to
    // three runs.
    if (row.scoreGap != -1 && std::abs(diff) > row.scoreGap) return false;

    // Two records are in play: hits, home runs, balls and inningRuns are measured over the current
    // inning, runs and outs over the pitcher's whole game. These columns are minimums, unlike the
    // exact counts above.
    const auto inning = GameRecorder::InningPitcherRecord();
    const PitcherRecord* game = pitcher.pitcherRec();
    const auto atLeast = [](int rule, int value) { return rule == -1 || value >= rule; };
    return atLeast(row.hits, Record(inning.get(), PitcherRecord::Type::PHit)) &&
           atLeast(row.homerun, Record(inning.get(), PitcherRecord::Type::PHomerun)) &&
           atLeast(row.BSD, Record(inning.get(), PitcherRecord::Type::Balls) + Record(inning.get(), PitcherRecord::Type::BallD)) &&
           (row.stamina < 0.0f || pitcher.useStaminaTotal >= row.stamina) &&
           atLeast(row.inningRuns, Record(inning.get(), PitcherRecord::Type::ER)) &&
           atLeast(row.runs, Record(game, PitcherRecord::Type::ER)) && atLeast(row.outs, Record(game, PitcherRecord::Type::Outs));
}

// Null covers a slot out of range, an empty slot and a player who can't be changed, so callers can
// simply move on to the next candidate.
Player* Changeable(const Team& team, int slot) {
    if (slot < 0 || slot >= Team::PitcherSlots) return nullptr;
    Player* p = team.pitchers()[static_cast<size_t>(slot)].get();
    return p && p->isChangable() ? p : nullptr;
}

int Hits(const BatterRecord& r) {
    return r.GetRecord(BatterRecord::Type::Hit1) + r.GetRecord(BatterRecord::Type::Hit2) +
           r.GetRecord(BatterRecord::Type::Hit3) + r.GetRecord(BatterRecord::Type::Homerun);
}

// Any rule other than -1 first demands a hitless batter, then looks at his times at bat: rule 1
// fits a man who is 0 for 3, rule 2 one who is 0 for 4, rule 3 one who is 0 for 5 or worse.
bool HitConditionFits(int rule, const BatterRecord& record) {
    if (rule == -1) return true;
    if (Hits(record) > 0) return false;
    const int bats = record.GetRecord(BatterRecord::Type::Bat);
    switch (rule) {
        case 1: return bats == 3;
        case 2: return bats == 4;
        case 3: return bats >= 5;
        default: return true;
    }
}

// `unit` is the run difference for the attacking team, and both score bounds are inclusive. An id
// without a row in the situation table fits nothing.
bool SituationFits(int id, const GameManager& gm, int unit) {
    const AISituationData* s = AISituationTBL::GetData(id);
    if (!s) return false;
    const GameInfo* info = gm.gameInfo();
    if (unit < s->scoreUnitMin || unit > s->scoreUnitMax) return false;
    // Generic because the table's columns may have different types; each is compared as an int,
    // with -1 again as the wildcard.
    const auto anyOr = [](auto rule, int value) { return static_cast<int>(rule) == -1 || static_cast<int>(rule) == value; };
    return anyOr(s->runnerState, static_cast<int>(ActSituation::BaseState(gm.playerMgr()))) &&
           anyOr(s->outCount, info->outCount()) && anyOr(s->strikeCount, info->strikeCount()) &&
           anyOr(s->ballCount, info->ballCount()) &&
           anyOr(s->scoreType, static_cast<int>(ActSituation::ScoreClass(unit)));
}

// Whoever replaces a fielder must be able to take his place: any outfielder will do for an
// outfielder, an infielder or catcher needs the same main position, and for a designated hitter
// anyone will do.
bool BenchFits(PlayerPosition batterPos, const Player& bench) {
    const PlayerPosition main = bench.playerBase() ? bench.playerBase()->mainPosition() : PlayerPosition::Max;
    if (batterPos == PlayerPosition::DH) return true;
    if (IsOutfieldPosition(batterPos)) return IsOutfieldPosition(main);
    return main == batterPos;
}

}  // namespace

Player* GameAct::GetPitcherChange(const GameManager* gm) {
    const Team* defense = gm ? gm->defenseTeam() : nullptr;
    const GameInfo* info = gm ? gm->gameInfo() : nullptr;
    Player* pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher || !info || !pitcher->playerBase() || !pitcher->playerBase()->isPitcher()) return nullptr;
    // Checked before the table, so no relief row can pull a pitcher who has just come in.
    if (JustEntered(*pitcher, info->inning(), 2)) return nullptr;
    const int diff = ActSituation::RunDifference(info, defense);
    for (const AIPlayerChangeData& row : AIPlayerChangeConstTBL::GetData()) {
        if (!ReliefRowFits(row, *gm, *pitcher, diff)) continue;
        for (int entry : row.pitcherType) {
            // Table entries count from the bullpen: entry 1 is slot 5, the first reliever, and
            // entry 6 is slot 10, the closer.
            const int slot = entry + 4;
            if (slot < 0 || slot >= Team::PitcherSlots) {
                Engine::Debug::LogWarning(Text::Format("[AI] relief candidate {0} names no pitcher slot", entry));
                continue;
            }
            // The order of entries in the row is the order of preference. If none of them is
            // available, the search goes on with the next row that fits.
            if (Player* reliever = Changeable(*defense, slot)) return reliever;
        }
    }
    return nullptr;
}

Player* GameAct::GetPitcherChange_AllStar(const GameManager* gm) {
    const Team* defense = gm ? gm->defenseTeam() : nullptr;
    const GameInfo* info = gm ? gm->gameInfo() : nullptr;
    const Player* pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher || !info) return nullptr;
    if (JustEntered(*pitcher, info->inning(), 2)) return nullptr;
    // The closer gets first call in the ninth alone; in other innings, extra innings included, he
    // comes last, after slots 1 to 9.
    if (info->inning() == 9) {
        if (Player* closer = Changeable(*defense, 10)) return closer;
    }
    for (int slot = 1; slot <= 10; ++slot) {
        if (Player* p = Changeable(*defense, slot)) return p;
    }
    return nullptr;
}

Player* GameAct::GetBatterChange(const GameManager* gm) {
    const Team* attack = gm ? gm->attackTeam() : nullptr;
    const GameInfo* info = gm ? gm->gameInfo() : nullptr;
    Player* batter = attack ? attack->curBatter() : nullptr;
    const BatterRecord* record = batter ? batter->batterRec() : nullptr;
    // A batter with no time at bat on record yet is never replaced.
    if (!batter || !info || !record || record->GetRecord(BatterRecord::Type::Bat) <= 0) return nullptr;
    const int unit = ActSituation::RunDifference(info, attack);
    const bool positionPlayer = !(batter->playerBase() && batter->playerBase()->isPitcher());
    for (const AIBatterChangeData& row : AIBatterChangeConstTBL::GetData()) {
        // Here the inning is a minimum, not an exact match as in the relief table: a row with 7
        // also applies in the ninth. A batter without a card counts as a position player.
        if (row.batter != positionPlayer || info->inning() < row.inning) continue;
        if (!HitConditionFits(row.hitCondition, *record) || !SituationFits(row.situationID, *gm, unit)) continue;
        // The bench is tried in slot order, so of two men who both fit, the one in the lower slot
        // goes in.
        for (int slot = 9; slot <= 13; ++slot) {
            Player* bench = attack->batters()[static_cast<size_t>(slot)].get();
            if (bench && bench->isChangable() && BenchFits(batter->batterPos(), *bench)) return bench;
        }
        if (batter->isChangable()) return batter;
    }
    return nullptr;
}

}  // namespace Match
