/*
 * Works out condition rows against the state of the match at the moment of the call. A skill leads
 * to its rows, each row's situation type picks one test, and most tests fetch a live number and
 * hand it to IsSatisfy_SituationSymbol to weigh against the row's value. Tests whose names begin
 * IsSatisfy_My read the skill's holder; their namesakes without it read the current batter or the
 * defending pitcher. Team tests take the side flagged as the user's, whichever side the holder
 * plays for. A missing count or record reads as 0 and is still compared, so a row such as Under 1
 * holds without it.
 */
#include "match/skills/SkillCondition.h"

#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "match/hub/GameManager.h"
#include "match/skills/ISkillMatchLink.h"
#include "match/skills/SkillInfo.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "tables/progression/SkillConditionTBL.h"

#include <cmath>
#include <cstdlib>

namespace Match {

namespace {

using Code = UnitEnum::PlayerRecord;
using Symbol = Skill::SituationSymbolType;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// Goes by the role in the current play, not by the card's position, so a player waiting for his
// turn in the order does not pass.
bool IsAtBat(const Player& player) { return player.actorPosition() == Role::ePP_BATTER; }
bool IsPitching(const Player& player) { return player.isPitcher(); }
// A null team or one without team info counts as not the user's, which lets callers pass on
// whatever the manager gives back.
bool IsMyTeamFlag(const Team* team) { return team && team->teamInfo() && team->teamInfo()->myTeam; }
// A player without a card gets -1, which BatterCount, adding 1, then compares as 0.
int LineupIndex(const Player& player) { return player.playerBase() ? player.playerBase()->lineupIndex() : -1; }
// Year 0 for a missing player or card is still compared by the callers: with nobody at bat, Under
// 2010 holds and Over 2010 does not.
int Year(const Player* player) { return player && player->playerBase() ? player->playerBase()->year() : 0; }

}  // namespace

// Joins the skill to its rows through the condition id. Null arguments are refused first because
// the lookup reads the skill at once and the tests need a holder.
bool SkillCondition::IsSatisfySituation(const Player* player, const SkillInfo* info) const {
    if (player == nullptr || info == nullptr) return false;
    const SkillConditionListData* list = SkillConditionTBL::GetDataList(info->conditionID());
    if (list == nullptr) return false;
    return IsSatisfySituation(player, *list);
}

// Rows are joined by AND. A skill that needs a runner on first and two outs takes two rows, Base
// Equal 1 and OutCount Equal 2; with one out the second row fails, and the whole list with it.
bool SkillCondition::IsSatisfySituation(const Player* player, const SkillConditionListData& list) const {
    for (const SkillConditionData& row : list.lstData) {
        if (!IsSatisfySituation(player, row)) return false;
    }
    return true;
}

// Picks the one test that belongs to the row's type. A new situation type needs a case here as
// well as its test: without the case its rows reach the final false, and a list that contains one
// can never hold.
bool SkillCondition::IsSatisfySituation(const Player* player, const SkillConditionData& row) const {
    if (player == nullptr) return false;
    using T = Skill::SituationType;
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // type left without a case.
    switch (row.situationType) {
        case T::eSituation_Inning: return IsSatisfy_Inning(*player, row);
        case T::eSituation_IsWinMyTeam: return IsSatisfy_IsWinMyTeam(*player, row);
        case T::eSituation_IsDrawMyTeam: return IsSatisfy_IsDrawMyTeam(*player, row);
        case T::eSituation_IsLoseMyTeam: return IsSatisfy_IsLoseMyTeam(*player, row);
        case T::eSituation_ScoreCount: return IsSatisfy_ScoreCount(*player, row);
        case T::eSituation_GetPointMyTeam: return IsSatisfy_GetPointMyTeam(*player, row);
        case T::eSituation_GetPointOtherTeam: return IsSatisfy_GetPointOtherTeam(*player, row);
        case T::eSituation_WhenAttack: return IsSatisfy_WhenAttack(*player, row);
        case T::eSituation_WhenDefense: return IsSatisfy_WhenDefense(*player, row);
        case T::eSituation_Runner: return IsSatisfy_Runner(*player, row);
        case T::eSituation_Base: return IsSatisfy_Base(*player, row);
        case T::eSituation_PositionNumber: return IsSatisfy_PositionNumber(*player, row);
        case T::eSituation_IsInfielder: return IsSatisfy_IsInfielder(*player, row);
        case T::eSituation_IsOutfielder: return IsSatisfy_IsOutfielder(*player, row);
        case T::eSituation_OutCount: return IsSatisfy_OutCount(*player, row);
        case T::eSituation_StrikeCount: return IsSatisfy_StrikeCount(*player, row);
        case T::eSituation_BallCount: return IsSatisfy_BallCount(*player, row);
        case T::eSituation_StrikeOutToBatter: return IsSatisfy_StrikeOutToBatter(*player, row);
        case T::eSituation_StrikeOutToPitcher: return IsSatisfy_StrikeOutToPitcher(*player, row);
        case T::eSituation_FourBallToBatter: return IsSatisfy_FourBallToBatter(*player, row);
        case T::eSituation_FourBallToPitcher: return IsSatisfy_FourBallToPitcher(*player, row);
        case T::eSituation_HitToBatter: return IsSatisfy_HitToBatter(*player, row);
        case T::eSituation_HitToPitcher: return IsSatisfy_HitToPitcher(*player, row);
        case T::eSituation_TwoBaseHitToBatter: return IsSatisfy_TwoBaseHitToBatter(*player, row);
        case T::eSituation_ThreeBaseHitToBatter: return IsSatisfy_ThreeBaseHitToBatter(*player, row);
        case T::eSituation_HomerunToBaatter: return IsSatisfy_HomerunToBatter(*player, row);
        case T::eSituation_HomerunToPitcher: return IsSatisfy_HomerunToPitcher(*player, row);
        case T::eSituation_OutCountToBatter: return IsSatisfy_OutCountToBatter(*player, row);
        case T::eSituation_IsLeftPitcher: return IsSatisfy_IsLeftPitcher(*player, row);
        case T::eSituation_IsRightPitcher: return IsSatisfy_IsRightPitcher(*player, row);
        case T::eSituation_IsLeftBatter: return IsSatisfy_IsLeftBatter(*player, row);
        case T::eSituation_IsRightBatter: return IsSatisfy_IsRightBatter(*player, row);
        case T::eSituation_BatterCount: return IsSatisfy_BatterCount(*player, row);
        case T::eSituation_TeamOfMyTeam: return IsSatisfy_TeamOfMyTeam(*player, row);
        case T::eSituation_TeamOfOtherTeam: return IsSatisfy_TeamOfOtherTeam(*player, row);
        case T::eSituation_StartBatterCount: return IsSatisfy_StartBatterCount(*player, row);
        case T::eSituation_InningStartPH: return IsSatisfy_InningStartPH(*player, row);
        case T::eSituation_IsPennantRace: return IsSatisfy_IsPennantRace(*player, row);
        case T::eSituation_IsPostSeason: return IsSatisfy_IsPostSeason(*player, row);
        case T::eSituation_PlayerYearBatter: return IsSatisfy_PlayerYearBatter(*player, row);
        case T::eSituation_PlayerYearPitcher: return IsSatisfy_PlayerYearPitcher(*player, row);
        case T::eSituation_BatterPACount: return IsSatisfy_BatterPACount(*player, row);
        case T::eSituation_PitcherPACount: return IsSatisfy_PitcherPACount(*player, row);
        case T::eSituation_InningTopStart: return IsSatisfy_InningTopStart(*player, row);
        case T::eSituation_InningBottomStart: return IsSatisfy_InningBottomStart(*player, row);
        case T::eSituation_IsCurrBatter: return IsSatisfy_IsCurrBatter(*player, row);
        case T::eSituation_IsCurrPitcher: return IsSatisfy_IsCurrPitcher(*player, row);
        case T::eSituation_MyStrikeOutToBatter: return IsSatisfy_MyStrikeOutToBatter(*player, row);
        case T::eSituation_MyStrikeOutToPithcer: return IsSatisfy_MyStrikeOutToPitcher(*player, row);
        case T::eSituation_MyFourBallToBatter: return IsSatisfy_MyFourBallToBatter(*player, row);
        case T::eSituation_MyFourBallToPithcer: return IsSatisfy_MyFourBallToPitcher(*player, row);
        case T::eSituation_MyHitToBatter: return IsSatisfy_MyHitToBatter(*player, row);
        case T::eSituation_MyHitToPithcer: return IsSatisfy_MyHitToPitcher(*player, row);
        case T::eSituation_MyTwoBaseHitToBatter: return IsSatisfy_MyTwoBaseHitToBatter(*player, row);
        case T::eSituation_MyThreeBaseHitToBatter: return IsSatisfy_MyThreeBaseHitToBatter(*player, row);
        case T::eSituation_MyHomerunToBatter: return IsSatisfy_MyHomerunToBatter(*player, row);
        case T::eSituation_MyHomerunToPitcher: return IsSatisfy_MyHomerunToPitcher(*player, row);
        case T::eSituation_MyOutCountToBatter: return IsSatisfy_MyOutCountToBatter(*player, row);
        case T::eSituation_MyIsLeftPitcher: return IsSatisfy_MyIsLeftPitcher(*player, row);
        case T::eSituation_MyIsRightPitcher: return IsSatisfy_MyIsRightPitcher(*player, row);
        case T::eSituation_MyIsLeftBatter: return IsSatisfy_MyIsLeftBatter(*player, row);
        case T::eSituation_MyIsRightBatter: return IsSatisfy_MyIsRightBatter(*player, row);    }
    return false;
}

// Over and Under include the value itself: with value 3, Over holds for 3, 4 and up, Under for 3,
// 2 and down. "More than 3" therefore has to be written as Over 4.
bool SkillCondition::IsSatisfy_SituationSymbol(const SkillConditionData& row, int x) {
    switch (row.situationSymbolType) {
        case Symbol::Equal: return x == row.situationValue;
        case Symbol::Over: return x >= row.situationValue;
        case Symbol::Under: return x <= row.situationValue;
        case Symbol::UnEqual: return x != row.situationValue;
        default: return false;
    }
}

// The match as the skills see it.

Team* SkillCondition::attackTeam() const { return gameMgr_ ? gameMgr_->attackTeam() : nullptr; }
// Nothing is cached: the manager is asked at each call, so the answer follows a change of sides.
Team* SkillCondition::defenseTeam() const { return gameMgr_ ? gameMgr_->defenseTeam() : nullptr; }

// Only the away team's flag is tested and home is the fallback, so home is also the answer when
// neither team carries the flag. otherTeam, myScore and otherScore make the same test; if one of
// them changed alone, a skill could see one side's team with the other side's score.
Team* SkillCondition::myTeam() const {
    if (gameMgr_ == nullptr) return nullptr;
    return IsMyTeamFlag(gameMgr_->awayTeam()) ? gameMgr_->awayTeam() : gameMgr_->homeTeam();
}

// The opposite pick from the same flag, so this and myTeam name different sides whatever the flags
// say.
Team* SkillCondition::otherTeam() const {
    if (gameMgr_ == nullptr) return nullptr;
    return IsMyTeamFlag(gameMgr_->awayTeam()) ? gameMgr_->homeTeam() : gameMgr_->awayTeam();
}

// Without a manager or game info both scores read 0, which makes the draw test hold and the win
// and lose tests fail.
int SkillCondition::myScore() const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    if (info == nullptr) return 0;
    return IsMyTeamFlag(gameMgr_->awayTeam()) ? info->awayScore() : info->homeScore();
}

int SkillCondition::otherScore() const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    if (info == nullptr) return 0;
    return IsMyTeamFlag(gameMgr_->awayTeam()) ? info->homeScore() : info->awayScore();
}

// May be null. Record, Year and IsSamePlayer accept that, so their callers pass the result on
// unchecked, while the tests that read the card check it first.
Player* SkillCondition::curBatter() const {
    const Team* team = attackTeam();
    return team ? team->curBatter() : nullptr;
}

// Asks for the defender at P on each call rather than keeping a pitcher, so a pitching change is
// picked up as soon as the team reports it.
Player* SkillCondition::fieldPitcher() const {
    const Team* team = defenseTeam();
    return team ? team->GetDefender(PlayerPosition::P) : nullptr;
}

// Bases 1 to 3 map onto consecutive runner roles: base 1 gives ePP_RUNNER_1B itself, base 3 the
// role two above it. The range check keeps base 0 from landing on 10, the batter's role, which
// would report a runner whenever someone is batting.
bool SkillCondition::IsOccupied(int base) const {
    if (link_ == nullptr || base < 1 || base > 3) return false;
    const auto role = static_cast<Role>(static_cast<int>(Role::ePP_RUNNER_1B) + base - 1);
    return link_->GetPlayer(role) != nullptr;
}

int SkillCondition::Record(const Player* player, Code code) const {
    if (player == nullptr || link_ == nullptr) return 0;
    // Rows compare whole numbers, so a record of 2.7 is compared as 2 and one of -0.5 as 0.
    const float value = std::trunc(link_->GetRecordValue(*player, code));
    // A record never holds NaN or huge values; read them as 0 rather than overflow the cast.
    if (!(std::fabs(value) < 2147483647.0f)) return 0;
    // As a float the bound rounds to 2147483648, and the largest float below it is 2147483520, so
    // whatever gets here fits an int. NaN fails the less-than test, which is why the check above
    // is written as a negation.
    return static_cast<int>(value);
}

// A null player or one without a record compares as 0, so Equal 0 and Under 2 both hold for him,
// while Over 1 keeps him out.
bool SkillCondition::CompareRecord(const Player* player, Code code, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, Record(player, code));
}

// The sign is a factor on the second record: 1 adds it to the first, -1 takes it away.
bool SkillCondition::CompareRecordSum(const Player* player, Code a, Code b, int sign,
                                      const SkillConditionData& row) const {
    // Added as long long, since two large int records could overflow an int before the comparison.
    const long long sum = static_cast<long long>(Record(player, a)) + sign * static_cast<long long>(Record(player, b));
    return IsSatisfy_SituationSymbol(row, static_cast<int>(sum));
}

// Players are matched by side and card id, not by pointer: two objects for one card on the same
// side count as the same man, while the same card fielded by both teams stays two players. The
// row's value is not read.
bool SkillCondition::IsSamePlayer(const Player& holder, const Player* other, const SkillConditionData& row) {
    // With no other player the match is false, so an Equal row fails and an UnEqual row holds.
    const bool same = other && holder.isHomeTeam == other->isHomeTeam && holder.cardTID() == other->cardTID();
    if (row.situationSymbolType == Symbol::Equal) return same;
    if (row.situationSymbolType == Symbol::UnEqual) return !same;
    return false;
}

bool SkillCondition::IsTeamGroup(const Team* team, const SkillConditionData& row) {
    // A missing team or team info reads as group 0, which an UnEqual row accepts for any value but
    // 0.
    const int group = team && team->teamInfo() ? team->teamInfo()->teamGroupTID : 0;
    // Group ids are names rather than amounts, so only the two equality symbols are answered; Over
    // and Under fail.
    if (row.situationSymbolType == Symbol::Equal) return group == row.situationValue;
    if (row.situationSymbolType == Symbol::UnEqual) return group != row.situationValue;
    return false;
}

// The situations, by type.

bool SkillCondition::IsSatisfy_Inning(const Player&, const SkillConditionData& row) const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    return IsSatisfy_SituationSymbol(row, info ? info->inning() : 0);
}
// Judged from the user's side of the score even when an opponent holds the skill: if the user
// trails 3 to 5, this fails for the skills of both teams. The row's symbol and value are not read,
// nor are they in the draw and lose tests.
bool SkillCondition::IsSatisfy_IsWinMyTeam(const Player&, const SkillConditionData&) const {
    return myScore() > otherScore();
}
bool SkillCondition::IsSatisfy_IsDrawMyTeam(const Player&, const SkillConditionData&) const {
    return myScore() == otherScore();
}
bool SkillCondition::IsSatisfy_IsLoseMyTeam(const Player&, const SkillConditionData&) const {
    return myScore() < otherScore();
}
// The gap counts without its sign, so 3 to 5 and 5 to 3 both give 2. A condition that also cares
// who leads needs a second row of the win or lose type beside this one.
bool SkillCondition::IsSatisfy_ScoreCount(const Player&, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, std::abs(myScore() - otherScore()));
}
bool SkillCondition::IsSatisfy_GetPointMyTeam(const Player&, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, myScore());
}
bool SkillCondition::IsSatisfy_GetPointOtherTeam(const Player&, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, otherScore());
}
// Asks whether the user's team is attacking, not whether the holder's is. With no team to ask,
// this and WhenDefense both fail, so neither is the plain negation of the other.
bool SkillCondition::IsSatisfy_WhenAttack(const Player&, const SkillConditionData&) const {
    return IsMyTeamFlag(attackTeam());
}
bool SkillCondition::IsSatisfy_WhenDefense(const Player&, const SkillConditionData&) const {
    return IsMyTeamFlag(defenseTeam());
}
bool SkillCondition::IsSatisfy_Runner(const Player&, const SkillConditionData& row) const {
    // Each bool counts as 0 or 1: runners on first and third give 2, loaded bases 3. Which bases
    // they are is left to IsSatisfy_Base.
    return IsSatisfy_SituationSymbol(row, IsOccupied(1) + IsOccupied(2) + IsOccupied(3));
}
// The value names a base here instead of a count, and the symbols turn into ranges of bases. With
// value 2, Over needs runners on both second and third, Under on both first and second, and Equal
// looks at second alone, whatever the other bases hold.
bool SkillCondition::IsSatisfy_Base(const Player&, const SkillConditionData& row) const {
    const int base = row.situationValue;
    // Has to come before the symbols. For base 4, IsOccupied gives false, which UnEqual would turn
    // into true, and all(4, 3) would hold as an empty range.
    if (base < 1 || base > 3) return false;
    auto all = [this](int from, int to) {
        for (int b = from; b <= to; ++b) {
            if (!IsOccupied(b)) return false;
        }
        return true;
    };
    switch (row.situationSymbolType) {
        case Symbol::Equal: return IsOccupied(base);
        case Symbol::UnEqual: return !IsOccupied(base);
        case Symbol::Over: return all(base, 3);
        case Symbol::Under: return all(1, base);
        default: return false;
    }
}
// Compares the index as stored, while BatterCount compares it plus 1, so the same lineup spot is
// value 0 here and value 1 there. The holder need not be at bat.
bool SkillCondition::IsSatisfy_PositionNumber(const Player& holder, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, LineupIndex(holder));
}
bool SkillCondition::IsSatisfy_IsInfielder(const Player& holder, const SkillConditionData&) const {
    const PlayerPosition p = holder.position();
    // A DH passes both this test and the outfielder one. The range leans on the order of
    // PlayerPosition: an enumerator added between C and SS would count as an infielder.
    return p == PlayerPosition::DH || (p >= PlayerPosition::C && p <= PlayerPosition::SS);
}
bool SkillCondition::IsSatisfy_IsOutfielder(const Player& holder, const SkillConditionData&) const {
    const PlayerPosition p = holder.position();
    // Leans on the enum order in the same way, from LF to RF.
    return p == PlayerPosition::DH || (p >= PlayerPosition::LF && p <= PlayerPosition::RF);
}
bool SkillCondition::IsSatisfy_OutCount(const Player&, const SkillConditionData& row) const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    // Without game info the count reads 0, so an Equal 0 row holds; the inning, strike and ball
    // tests follow the same rule.
    return IsSatisfy_SituationSymbol(row, info ? info->outCount() : 0);
}
bool SkillCondition::IsSatisfy_StrikeCount(const Player&, const SkillConditionData& row) const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    return IsSatisfy_SituationSymbol(row, info ? info->strikeCount() : 0);
}
bool SkillCondition::IsSatisfy_BallCount(const Player&, const SkillConditionData& row) const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    return IsSatisfy_SituationSymbol(row, info ? info->ballCount() : 0);
}
// Reads the man at bat whoever holds the skill, so a pitcher's or fielder's skill can depend on
// the batter he faces.
bool SkillCondition::IsSatisfy_StrikeOutToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecord(curBatter(), Code::B_StrikeOut, row);
}
// P_ codes are read from a pitcher record and B_ codes from a batter record, so the code has to
// suit the player passed with it.
bool SkillCondition::IsSatisfy_StrikeOutToPitcher(const Player&, const SkillConditionData& row) const {
    return CompareRecord(fieldPitcher(), Code::P_PStrikeOut, row);
}
// The total is spread over two record codes: B_Balls 1 and B_BallD 1 compare as 2. Reading one of
// them would miss part of it.
bool SkillCondition::IsSatisfy_FourBallToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecordSum(curBatter(), Code::B_Balls, Code::B_BallD, 1, row);
}
bool SkillCondition::IsSatisfy_FourBallToPitcher(const Player&, const SkillConditionData& row) const {
    return CompareRecordSum(fieldPitcher(), Code::P_Balls, Code::P_BallD, 1, row);
}
bool SkillCondition::IsSatisfy_HitToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecord(curBatter(), Code::B_HIT, row);
}
bool SkillCondition::IsSatisfy_HitToPitcher(const Player&, const SkillConditionData& row) const {
    return CompareRecord(fieldPitcher(), Code::P_PHit, row);
}
bool SkillCondition::IsSatisfy_TwoBaseHitToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecord(curBatter(), Code::B_Hit2, row);
}
bool SkillCondition::IsSatisfy_ThreeBaseHitToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecord(curBatter(), Code::B_Hit3, row);
}
bool SkillCondition::IsSatisfy_HomerunToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecord(curBatter(), Code::B_Homerun, row);
}
bool SkillCondition::IsSatisfy_HomerunToPitcher(const Player&, const SkillConditionData& row) const {
    return CompareRecord(fieldPitcher(), Code::P_PHomerun, row);
}
// The second record is subtracted: B_AB 4 and B_HIT 1 compare as 3.
bool SkillCondition::IsSatisfy_OutCountToBatter(const Player&, const SkillConditionData& row) const {
    return CompareRecordSum(curBatter(), Code::B_AB, Code::B_HIT, -1, row);
}
// Needs a pitcher with a card; without one this and IsRightPitcher both fail. The symbol is not
// read, so a row asks for the other hand through the other type, not through UnEqual.
bool SkillCondition::IsSatisfy_IsLeftPitcher(const Player&, const SkillConditionData&) const {
    const Player* p = fieldPitcher();
    return p && p->playerBase() && p->playerBase()->isLeftThrowHand();
}
bool SkillCondition::IsSatisfy_IsRightPitcher(const Player&, const SkillConditionData&) const {
    const Player* p = fieldPitcher();
    return p && p->playerBase() && !p->playerBase()->isLeftThrowHand();
}
bool SkillCondition::IsSatisfy_IsLeftBatter(const Player&, const SkillConditionData&) const {
    const Player* p = curBatter();
    return p && p->playerBase() && p->playerBase()->isLeftHit();
}
// Whatever isLeftHit denies counts as right, but a missing batter or card still fails rather than
// passing as right-handed.
bool SkillCondition::IsSatisfy_IsRightBatter(const Player&, const SkillConditionData&) const {
    const Player* p = curBatter();
    return p && p->playerBase() && !p->playerBase()->isLeftHit();
}
bool SkillCondition::IsSatisfy_BatterCount(const Player& holder, const SkillConditionData& row) const {
    // Holds just while the holder himself bats. The index counts from 0 and the row from 1, so
    // index 3 is matched by value 4.
    return IsAtBat(holder) && IsSatisfy_SituationSymbol(row, LineupIndex(holder) + 1);
}
// Takes the group of the user's team, so a skill held by an opponent is judged by it too.
bool SkillCondition::IsSatisfy_TeamOfMyTeam(const Player&, const SkillConditionData& row) const {
    return IsTeamGroup(myTeam(), row);
}
bool SkillCondition::IsSatisfy_TeamOfOtherTeam(const Player&, const SkillConditionData& row) const {
    return IsTeamGroup(otherTeam(), row);
}
bool SkillCondition::IsSatisfy_StartBatterCount(const Player&, const SkillConditionData&) const { return false; }
// Asks whether the holder, now at bat, has the BENCH lineup position. A holder who is not batting
// fails for both symbols, so UnEqual means "at bat and not from the bench" rather than a bare
// negation. The row's value is not read.
bool SkillCondition::IsSatisfy_InningStartPH(const Player& holder, const SkillConditionData& row) const {
    if (!IsAtBat(holder)) return false;
    const int position = holder.playerBase() ? holder.playerBase()->lineupPosition() : -1;
    const bool bench = position == static_cast<int>(PlayerPosition::BENCH);
    if (row.situationSymbolType == Symbol::Equal) return bench;
    if (row.situationSymbolType == Symbol::UnEqual) return !bench;
    return false;
}
bool SkillCondition::IsSatisfy_IsPennantRace(const Player&, const SkillConditionData&) const { return false; }
bool SkillCondition::IsSatisfy_IsPostSeason(const Player&, const SkillConditionData&) const { return false; }
// Two rows can frame a span of card years: Over 2000 together with Under 2009 lets through the ten
// years 2000 to 2009.
bool SkillCondition::IsSatisfy_PlayerYearBatter(const Player&, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, Year(curBatter()));
}
bool SkillCondition::IsSatisfy_PlayerYearPitcher(const Player&, const SkillConditionData& row) const {
    return IsSatisfy_SituationSymbol(row, Year(fieldPitcher()));
}
// Reads B_Bat, whereas OutCountToBatter starts from B_AB; the codes are separate records and
// cannot stand in for each other.
bool SkillCondition::IsSatisfy_BatterPACount(const Player&, const SkillConditionData& row) const {
    return CompareRecord(curBatter(), Code::B_Bat, row);
}
bool SkillCondition::IsSatisfy_PitcherPACount(const Player&, const SkillConditionData& row) const {
    return CompareRecord(fieldPitcher(), Code::P_OpponentBat, row);
}
// Tests the half alone, so it goes on holding for as long as the half is Top. Missing game info
// fails here, where the count tests fall back to 0.
bool SkillCondition::IsSatisfy_InningTopStart(const Player&, const SkillConditionData&) const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    return info && info->inningType() == InningType::Top;
}
bool SkillCondition::IsSatisfy_InningBottomStart(const Player&, const SkillConditionData&) const {
    const GameInfo* info = gameMgr_ ? gameMgr_->gameInfo() : nullptr;
    return info && info->inningType() == InningType::Bottom;
}
// Equal ties the skill to its holder's own turn at bat, UnEqual to anyone else's. With nobody at
// bat the UnEqual row holds.
bool SkillCondition::IsSatisfy_IsCurrBatter(const Player& holder, const SkillConditionData& row) const {
    return IsSamePlayer(holder, curBatter(), row);
}
// The attacking team's pitcher, not the one on the mound: a batting-side skill reads him.
bool SkillCondition::IsSatisfy_IsCurrPitcher(const Player& holder, const SkillConditionData& row) const {
    const Team* team = attackTeam();
    return IsSamePlayer(holder, team ? team->GetDefender(PlayerPosition::P) : nullptr, row);
}
// The holder's own record is read, with the code used for the current batter above. He need not be
// batting, so a count reached at the plate still satisfies the row while he fields.
bool SkillCondition::IsSatisfy_MyStrikeOutToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::B_StrikeOut, row);
}
// A holder without a pitcher record compares as 0, so Under rows hold for him as well; a row of
// Over 1 shuts him out.
bool SkillCondition::IsSatisfy_MyStrikeOutToPitcher(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::P_PStrikeOut, row);
}
bool SkillCondition::IsSatisfy_MyFourBallToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecordSum(&holder, Code::B_Balls, Code::B_BallD, 1, row);
}
bool SkillCondition::IsSatisfy_MyFourBallToPitcher(const Player& holder, const SkillConditionData& row) const {
    return CompareRecordSum(&holder, Code::P_Balls, Code::P_BallD, 1, row);
}
bool SkillCondition::IsSatisfy_MyHitToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::B_HIT, row);
}
bool SkillCondition::IsSatisfy_MyHitToPitcher(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::P_PHit, row);
}
bool SkillCondition::IsSatisfy_MyTwoBaseHitToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::B_Hit2, row);
}
bool SkillCondition::IsSatisfy_MyThreeBaseHitToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::B_Hit3, row);
}
bool SkillCondition::IsSatisfy_MyHomerunToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::B_Homerun, row);
}
bool SkillCondition::IsSatisfy_MyHomerunToPitcher(const Player& holder, const SkillConditionData& row) const {
    return CompareRecord(&holder, Code::P_PHomerun, row);
}
// The same difference as for the current batter, taken from the holder: B_AB 3 with B_HIT 2
// compares as 1.
bool SkillCondition::IsSatisfy_MyOutCountToBatter(const Player& holder, const SkillConditionData& row) const {
    return CompareRecordSum(&holder, Code::B_AB, Code::B_HIT, -1, row);
}
// The pitcher check is needed because every card can be asked for a throwing hand: without it the
// skill of a left-throwing fielder would pass.
bool SkillCondition::IsSatisfy_MyIsLeftPitcher(const Player& holder, const SkillConditionData&) const {
    return IsPitching(holder) && holder.playerBase() && holder.playerBase()->isLeftThrowHand();
}
bool SkillCondition::IsSatisfy_MyIsRightPitcher(const Player& holder, const SkillConditionData&) const {
    return IsPitching(holder) && holder.playerBase() && !holder.playerBase()->isLeftThrowHand();
}
// The role check ends the condition once the holder is no longer the batter, for instance as a
// runner, though his card has not changed.
bool SkillCondition::IsSatisfy_MyIsLeftBatter(const Player& holder, const SkillConditionData&) const {
    return IsAtBat(holder) && holder.playerBase() && holder.playerBase()->isLeftHit();
}
// A holder without a card fails this test and the left one alike.
bool SkillCondition::IsSatisfy_MyIsRightBatter(const Player& holder, const SkillConditionData&) const {
    return IsAtBat(holder) && holder.playerBase() && !holder.playerBase()->isLeftHit();
}

}  // namespace Match
