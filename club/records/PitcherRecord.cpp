/*
 * Stores a pitcher's counters, derives pitching figures from them and ranks two records against
 * each other. Single writes pass through SetRecord or AddRecord to the range check in Put, and the
 * figures read back through GetRecord and hand the counters to RecordCalc on each call, with no
 * cached result. Playing time is held as outs; innings are derived from it, and the same counter
 * breaks ties in many of the rankings.
 */
#include "club/records/PitcherRecord.h"

#include "club/records/RecordCalc.h"
#include "club/records/RecordCompare.h"

using RecordCompare::Down;
using RecordCompare::DownThen;
using RecordCompare::Up;
using RecordCompare::UpThen;
using PitcherStat = PitcherRecord::Type;

PitcherRecord::PitcherRecord(int _uID, int _TID, int _teamTID) : uID_(_uID), TID_(_TID), teamTID_(_teamTID) {}

// UsedCount equals the array length of 18, so each slot is in use. A counter added to Type needs
// RecordCount::Max raised with it, or this check would let an index past the array through.
int PitcherRecord::At(int index) const { return index >= 0 && index < UsedCount ? record_[index] : 0; }

void PitcherRecord::Put(int index, int value) {
    if (index >= 0 && index < UsedCount) record_[index] = value;
}

// Accepts 0, unlike the batter's version, so a counter can be cleared here; a negative value
// leaves the old one in place.
void PitcherRecord::SetRecord(Type type, int value) {
    if (value >= 0) Put(static_cast<int>(type), value);
}

// The sum is made in 64 bits and then narrowed, so 2147483647 plus 1 is stored as -2147483648.
// Zero and negative amounts change nothing.
void PitcherRecord::AddRecord(Type type, int value) {
    // Wraps as the server's 32-bit counters do instead of overflowing.
    if (value > 0) Put(static_cast<int>(type), static_cast<int>(static_cast<std::int64_t>(At(static_cast<int>(type))) + value));
}

// Sums counters alone: pitch count, order and entry inning of this record stay as they are, and
// source counters at 0 or below are skipped.
void PitcherRecord::Add(const PitcherRecord& objRecord) {
    for (int i = 0; i < UsedCount; ++i) AddRecord(static_cast<Type>(i), objRecord[i]);
}

void PitcherRecord::CopyTo(PitcherRecord& objRecord) const {
    objRecord.uID_ = uID_;
    objRecord.TID_ = TID_;
    objRecord.teamTID_ = teamTID_;
    objRecord.position_ = position_;
    objRecord.order_ = order_;
    objRecord.pitchCount_ = pitchCount_;
    // Copies the whole array at once, as the pitcher has no unused slots.
    objRecord.record_ = record_;
}

std::shared_ptr<PitcherRecord> PitcherRecord::Clone() const {
    // Level, rank and entry inning start at 0 in the new record and CopyTo does not fill them, so
    // a caller that needs them sets them on the clone.
    auto clone = std::make_shared<PitcherRecord>(uID_, TID_, teamTID_);
    CopyTo(*clone);
    return clone;
}

std::string PitcherRecord::InningString() const { return RecordCalc::InningString(GetRecord(PitcherStat::Outs)); }

// Works from outs, as InningString does, so the number and the text come from the same counter.
float PitcherRecord::Inning() const { return RecordCalc::Inning(GetRecord(PitcherStat::Outs)); }

std::uint16_t PitcherRecord::BSD() const {
    return RecordCalc::BSD(GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::BallD));
}

float PitcherRecord::ERA() const {
    return RecordCalc::ERA(GetRecord(PitcherStat::Game), GetRecord(PitcherStat::ER), GetRecord(PitcherStat::Outs));
}

float PitcherRecord::OBA() const {
    return RecordCalc::OBA(GetRecord(PitcherStat::PHit), GetRecord(PitcherStat::OpponentBat));
}

// Passes innings already converted by Inning, while ERA, Kp9 and BBp9 pass raw outs. Handing outs
// over here would still compile but would change the scale of the result.
float PitcherRecord::WHIP() const {
    return RecordCalc::WHIP(GetRecord(PitcherStat::Game), GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::PHit),
                            Inning());
}

float PitcherRecord::WinRate() const {
    return RecordCalc::WinRate(GetRecord(PitcherStat::Win), GetRecord(PitcherStat::Lose));
}

float PitcherRecord::Kp9() const {
    return RecordCalc::Kp9(GetRecord(PitcherStat::PStrikeOut), GetRecord(PitcherStat::Outs));
}

float PitcherRecord::BBp9() const {
    return RecordCalc::BBp9(GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::Outs));
}

// Both arguments are plain counters, walks first and strikeouts second; no playing time enters
// this ratio.
float PitcherRecord::BBpK() const {
    return RecordCalc::BBpK(GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::PStrikeOut));
}

namespace {

int Count(const PitcherRecord& record, PitcherStat type) { return record.GetRecord(type); }

// Gives 0 on equal counts. Comparers that call it directly leave tied records to the order the
// calling sort gives them.
int CountDown(const PitcherRecord& left, const PitcherRecord& right, PitcherStat type) {
    return Down(Count(left, type), Count(right, type));
}

// The counter down, then more outs first.
int CountThenMoreOuts(const PitcherRecord& left, const PitcherRecord& right, PitcherStat type) {
    // With 12 wins each, the pitcher with 540 outs ranks ahead of the one with 500.
    return DownThen(Count(left, type), Count(right, type), [&] { return CountDown(left, right, PitcherStat::Outs); });
}

// A rate where lower is better, then more outs first.
int RateThenMoreOuts(const PitcherRecord& left, const PitcherRecord& right, float (PitcherRecord::*rate)() const) {
    // A 2.50 ranks ahead of a 3.10; at equal rates the pitcher with more outs comes first, so the
    // same figure held over more play ranks higher.
    return UpThen((left.*rate)(), (right.*rate)(), [&] { return CountDown(left, right, PitcherStat::Outs); });
}

}  // namespace

int PitcherRecord::CompareByTeam(const PitcherRecord& left, const PitcherRecord& right) {
    return Up(left.teamTID(), right.teamTID());
}
int PitcherRecord::CompareByGame(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::Game);
}
int PitcherRecord::CompareByOuts(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::Outs);
}
int PitcherRecord::CompareByWin(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::Win);
}
// The larger count leads, so the pitcher with most losses comes first, without a tie-breaker.
int PitcherRecord::CompareByLose(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::Lose);
}
int PitcherRecord::CompareByHold(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::Hold);
}
int PitcherRecord::CompareBySave(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::Save);
}
int PitcherRecord::CompareByOpponentBat(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::OpponentBat);
}
int PitcherRecord::CompareBySacrificeHit(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::SacrificeHit);
}
int PitcherRecord::CompareByPHit(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::PHit);
}
int PitcherRecord::CompareByPHomerun(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::PHomerun);
}
// Ranks by the ER counter; Type has no separate counter for runs.
int PitcherRecord::CompareByPRuns(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::ER);
}
// Strikeouts use outs as a tie-breaker, whereas hits, home runs and Balls do not.
int PitcherRecord::CompareByPStrikeOut(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::PStrikeOut);
}
int PitcherRecord::CompareByBalls(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::Balls);
}
int PitcherRecord::CompareByBallD(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::BallD);
}
int PitcherRecord::CompareByQS(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::QS);
}
int PitcherRecord::CompareByCG(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::CG);
}
int PitcherRecord::CompareBySHO(const PitcherRecord& left, const PitcherRecord& right) {
    return CountThenMoreOuts(left, right, PitcherStat::SHO);
}
// Compares outs rather than the float from Inning, which gives the same order as CompareByOuts.
int PitcherRecord::CompareByInning(const PitcherRecord& left, const PitcherRecord& right) {
    return CountDown(left, right, PitcherStat::Outs);
}
// Ranks the derived sum from BSD, larger first, with no tie-breaker.
int PitcherRecord::CompareByBSD(const PitcherRecord& left, const PitcherRecord& right) {
    return Down(left.BSD(), right.BSD());
}
// Lower comes first for this and the next two rates, the opposite direction to the counter
// rankings.
int PitcherRecord::CompareByERA(const PitcherRecord& left, const PitcherRecord& right) {
    return RateThenMoreOuts(left, right, &PitcherRecord::ERA);
}
int PitcherRecord::CompareByOBA(const PitcherRecord& left, const PitcherRecord& right) {
    return RateThenMoreOuts(left, right, &PitcherRecord::OBA);
}
int PitcherRecord::CompareByWHIP(const PitcherRecord& left, const PitcherRecord& right) {
    return RateThenMoreOuts(left, right, &PitcherRecord::WHIP);
}
// Sorts by order, ascending, and does not read position. A pitcher whose order is still 0, for
// whom isGamePlay is false, comes before those with an order set.
int PitcherRecord::CompareByPotision(const PitcherRecord& left, const PitcherRecord& right) {
    return Up(left.order(), right.order());
}
