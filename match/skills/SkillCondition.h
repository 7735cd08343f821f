/*
 * Decides whether the conditions attached to a skill hold at this moment of the match. The public
 * overloads narrow from a skill to its list of rows to a single row, and the row overload passes
 * control to the private test for that row's situation type. The tests draw on the small lookups
 * at the end of the class for teams, scores, players and records, then compare through the symbol
 * of the row. An answer is good only for the moment it is asked, since the match moves on between
 * calls.
 */
#pragma once

#include "club/records/PlayerRecord.h"

// Declared outside the namespace because the table row types are global. Forward declarations are
// enough here, as the class handles them by reference only.
struct SkillConditionData;
struct SkillConditionListData;

namespace Match {

class GameManager;
class ISkillMatchLink;
class Player;
class SkillInfo;
class Team;

// Tests a skill's condition rows for its holder against the live match: score, count,
// innings, runners, the batter and the pitcher, their cards and their in-match records. It
// keeps nothing of its own; the manager and the link belong to the match.
class SkillCondition {
public:
    // Either pointer may be null; lookups through it then give null, false or 0. Neither is owned,
    // so both objects must outlive this one.
    SkillCondition(const GameManager* gameMgr, const ISkillMatchLink* link) : gameMgr_(gameMgr), link_(link) {}

    // False for a null player or skill, or a condition id without rows.
    bool IsSatisfySituation(const Player* player, const SkillInfo* info) const;
    // Every row, in file order, stopping at the first that fails; no rows hold.
    bool IsSatisfySituation(const Player* player, const SkillConditionListData& list) const;
    // A situation type outside 1..62 never holds.
    bool IsSatisfySituation(const Player* player, const SkillConditionData& row) const;
    // Equal, Over (at least), Under (at most), UnEqual; None and unknown symbols never hold.
    static bool IsSatisfy_SituationSymbol(const SkillConditionData& row, int x);

private:
    // The tests share one signature so that the dispatch can call them alike, though several use
    // neither argument. The holder comes as a reference because the row overload has already
    // refused null.
    bool IsSatisfy_Inning(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsWinMyTeam(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsDrawMyTeam(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsLoseMyTeam(const Player& holder, const SkillConditionData& row) const;
    // Compares the size of the gap between the scores, without regard to who leads.
    bool IsSatisfy_ScoreCount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_GetPointMyTeam(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_GetPointOtherTeam(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_WhenAttack(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_WhenDefense(const Player& holder, const SkillConditionData& row) const;
    // Asks how many bases are occupied; IsSatisfy_Base asks which ones.
    bool IsSatisfy_Runner(const Player& holder, const SkillConditionData& row) const;
    // The row's value is a base from 1 to 3; with another value the test fails, whatever the
    // symbol.
    bool IsSatisfy_Base(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_PositionNumber(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsInfielder(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsOutfielder(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_OutCount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_StrikeCount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_BallCount(const Player& holder, const SkillConditionData& row) const;
    // From here down to IsSatisfy_IsRightBatter the subject is the current batter or the defending
    // pitcher, and the holder is not looked at.
    bool IsSatisfy_StrikeOutToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_StrikeOutToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_FourBallToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_FourBallToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_HitToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_HitToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_TwoBaseHitToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_ThreeBaseHitToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_HomerunToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_HomerunToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_OutCountToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsLeftPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsRightPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsLeftBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsRightBatter(const Player& holder, const SkillConditionData& row) const;
    // Unlike IsSatisfy_PositionNumber, it needs the holder to be at bat and counts lineup spots
    // from 1.
    bool IsSatisfy_BatterCount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_TeamOfMyTeam(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_TeamOfOtherTeam(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_StartBatterCount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_InningStartPH(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsPennantRace(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsPostSeason(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_PlayerYearBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_PlayerYearPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_BatterPACount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_PitcherPACount(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_InningTopStart(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_InningBottomStart(const Player& holder, const SkillConditionData& row) const;
    // Compares who the holder is, not a number, so the row's value plays no part.
    bool IsSatisfy_IsCurrBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_IsCurrPitcher(const Player& holder, const SkillConditionData& row) const;
    // From here on the holder himself is the subject. The record tests do not ask what role he has
    // now.
    bool IsSatisfy_MyStrikeOutToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyStrikeOutToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyFourBallToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyFourBallToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyHitToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyHitToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyTwoBaseHitToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyThreeBaseHitToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyHomerunToBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyHomerunToPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyOutCountToBatter(const Player& holder, const SkillConditionData& row) const;
    // These last four also need the holder to be pitching or at bat, since the card alone tells
    // only his hand.
    bool IsSatisfy_MyIsLeftPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyIsRightPitcher(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyIsLeftBatter(const Player& holder, const SkillConditionData& row) const;
    bool IsSatisfy_MyIsRightBatter(const Player& holder, const SkillConditionData& row) const;
    // Null without a manager; the users of both team lookups have to allow for that.
    Team* attackTeam() const;
    Team* defenseTeam() const;
    // The user's team, for the skills of both sides.
    Team* myTeam() const;
    // The side that myTeam does not give, chosen by the same flag.
    Team* otherTeam() const;
    // A score of 0 may also mean that there is no game info to read.
    int myScore() const;
    int otherScore() const;
    // Null when no team is attacking or the team has no batter to give.
    Player* curBatter() const;
    // The defending team's pitcher.
    Player* fieldPitcher() const;
    // False also without a link or for a base outside 1 to 3, so false alone does not prove that a
    // base is empty.
    bool IsOccupied(int base) const;
    // Truncated toward zero; 0 for a null player.
    int Record(const Player* player, UnitEnum::PlayerRecord code) const;
    // Reads the record as an int first, so the row is compared with a whole number.
    bool CompareRecord(const Player* player, UnitEnum::PlayerRecord code, const SkillConditionData& row) const;
    // The callers pass 1 for a sum and -1 for a difference, as sign multiplies the second record.
    bool CompareRecordSum(const Player* player, UnitEnum::PlayerRecord a, UnitEnum::PlayerRecord b, int sign,
                          const SkillConditionData& row) const;
    // Equal: the holder is that player; UnEqual: it is not; other symbols never hold.
    static bool IsSamePlayer(const Player& holder, const Player* other, const SkillConditionData& row);
    // Answers Equal and UnEqual only; a missing team takes part as group 0.
    static bool IsTeamGroup(const Team* team, const SkillConditionData& row);

    // Source of the teams and, through the game info, of the score, inning and counts.
    const GameManager* gameMgr_ = nullptr;
    // Source of the runners and the in-match records; without it bases read as empty and records
    // as 0.
    const ISkillMatchLink* link_ = nullptr;
};

}  // namespace Match
