/*
 * Stores a batter's counters, derives hitting figures from them and ranks two records against each
 * other. Writes go through SetRecord and AddRecord to the range check in Put, and the figures read
 * back through GetRecord and At. Nothing derived is stored: AB, HIT and the rates are worked out
 * by RecordCalc on each call, so they follow a counter change at once. The comparers read the same
 * counters and figures and leave both records unchanged.
 */
#include "club/records/BatterRecord.h"

#include "club/records/RecordCalc.h"
#include "club/records/RecordCompare.h"

using RecordCompare::Down;
using RecordCompare::DownThen;
using RecordCompare::Up;
using RecordCompare::UpThen;
using BatterStat = BatterRecord::Type;

BatterRecord::BatterRecord(int _uID, int _TID, int _teamTID) : uniqueID_(_uID), cardTID_(_TID), teamTID_(_teamTID) {}

// The array has 18 slots but the batter uses 15, so index 14 reads its counter while 15 to 17 read
// 0, even if record(counters) filled them.
int BatterRecord::At(int index) const { return index >= 0 && index < UsedCount ? record_[index] : 0; }

void BatterRecord::Put(int index, int value) {
    if (index >= 0 && index < UsedCount) record_[index] = value;
}

// Zero and negative values leave the counter as it was: with 5 stored, setting 0 keeps 5. Clearing
// takes Put or Reset.
void BatterRecord::SetRecord(Type type, int value) {
    if (value > 0) Put(static_cast<int>(type), value);
}

// The sum is made in 64 bits and then narrowed, so 2147483647 plus 1 is stored as -2147483648. A
// type out of range reads 0 from At and its sum is dropped by Put.
void BatterRecord::AddRecord(Type type, int value) {
    // Wraps as the server's 32-bit counters do instead of overflowing.
    if (value > 0) Put(static_cast<int>(type), static_cast<int>(static_cast<std::int64_t>(At(static_cast<int>(type))) + value));
}

// Clearing order_ also makes isGamePlay false. Ids, team, position, level and rank stay, so the
// record still belongs to the same card.
void BatterRecord::Reset() {
    record_.fill(0);
    lineup_ = 0;
    order_ = 0;
}

// An order other than 0 is what marks the batter as having played; see isGamePlay.
void BatterRecord::SetGamePlay(std::uint8_t _lineup, std::uint8_t _order) {
    lineup_ = _lineup;
    order_ = _order;
}

// Sums counters alone; ids, team, lineup and order of this record stay. Counters at 0 or below in
// the source are skipped by AddRecord.
void BatterRecord::Add(const BatterRecord& objRecord) {
    for (int i = 0; i < UsedCount; ++i) AddRecord(static_cast<Type>(i), objRecord[i]);
}

void BatterRecord::CopyTo(BatterRecord& objRecord) const {
    objRecord.uniqueID_ = uniqueID_;
    objRecord.cardTID_ = cardTID_;
    objRecord.teamTID_ = teamTID_;
    objRecord.position_ = position_;
    objRecord.lineup_ = lineup_;
    objRecord.order_ = order_;
    // Slots 15 to 17 of the target keep their old content, as the loop ends at UsedCount.
    for (int i = 0; i < UsedCount; ++i) objRecord.record_[i] = record_[i];
}

std::shared_ptr<BatterRecord> BatterRecord::Clone() const {
    // Starts from a default record, so what CopyTo leaves out, level and rank, is 0 in the clone.
    auto clone = std::make_shared<BatterRecord>();
    CopyTo(*clone);
    return clone;
}

int BatterRecord::AB() const {
    return RecordCalc::AB(GetRecord(BatterStat::Bat), GetRecord(BatterStat::SacrificeHit), GetRecord(BatterStat::Balls),
                          GetRecord(BatterStat::BallD));
}

int BatterRecord::HIT() const {
    return RecordCalc::HIT(GetRecord(BatterStat::Hit1), GetRecord(BatterStat::Hit2), GetRecord(BatterStat::Hit3),
                           GetRecord(BatterStat::Homerun));
}

int BatterRecord::BSD() const { return RecordCalc::BSD(GetRecord(BatterStat::Balls), GetRecord(BatterStat::BallD)); }

// Hits go first and at-bats second. Both are ints, so swapping them would still compile and give a
// wrong rate.
float BatterRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float BatterRecord::OBP() const {
    return RecordCalc::OBP(HIT(), AB(), GetRecord(BatterStat::Balls), GetRecord(BatterStat::BallD),
                           GetRecord(BatterStat::SacrificeHit));
}

float BatterRecord::SLG() const {
    return RecordCalc::SLG(HIT(), AB(), GetRecord(BatterStat::Hit2), GetRecord(BatterStat::Hit3),
                           GetRecord(BatterStat::Homerun));
}

// Built from the two finished rates, so a change to how OBP or SLG is derived also moves this
// figure and its ranking.
float BatterRecord::OPS() const { return RecordCalc::OPS(OBP(), SLG()); }

namespace {

int Count(const BatterRecord& record, BatterStat type) { return record.GetRecord(type); }

// The counter down, then fewer at-bats first.
int CountThenFewerAB(const BatterRecord& left, const BatterRecord& right, BatterStat type) {
    // With 30 RBI each, the batter with 100 at-bats ranks ahead of the one with 120.
    return DownThen(Count(left, type), Count(right, type), [&] { return Up(left.AB(), right.AB()); });
}

// Takes a pointer to a member function so that one helper serves both the int HIT and the float
// rates; Value is deduced from the function passed.
template <class Value>
int ValueThenFewerAB(const BatterRecord& left, const BatterRecord& right, Value (BatterRecord::*value)() const) {
    return DownThen((left.*value)(), (right.*value)(), [&] { return Up(left.AB(), right.AB()); });
}

}  // namespace

int BatterRecord::CompareByTeam(const BatterRecord& left, const BatterRecord& right) {
    return Up(left.teamTID(), right.teamTID());
}
// Has no tie-breaker: equal counts give 0, and the order of such records is then up to the sort
// that calls this. The other comparers made of a single Down or Up behave the same.
int BatterRecord::CompareByGame(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::Game), Count(right, BatterStat::Game));
}
int BatterRecord::CompareByBat(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::Bat), Count(right, BatterStat::Bat));
}
int BatterRecord::CompareBySacrificeHit(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::SacrificeHit), Count(right, BatterStat::SacrificeHit));
}
int BatterRecord::CompareByHit1(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::Hit1), Count(right, BatterStat::Hit1));
}
int BatterRecord::CompareByHit2(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::Hit2), Count(right, BatterStat::Hit2));
}
int BatterRecord::CompareByHit3(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::Hit3), Count(right, BatterStat::Hit3));
}
// Ties fall through two levels: equal home runs go to the higher SLG, and equal SLG goes to fewer
// at-bats.
int BatterRecord::CompareByHomerun(const BatterRecord& left, const BatterRecord& right) {
    return DownThen(Count(left, BatterStat::Homerun), Count(right, BatterStat::Homerun),
                    [&] { return CompareBySLG(left, right); });
}
int BatterRecord::CompareBySLG(const BatterRecord& left, const BatterRecord& right) {
    return ValueThenFewerAB(left, right, &BatterRecord::SLG);
}
int BatterRecord::CompareByRBI(const BatterRecord& left, const BatterRecord& right) {
    return CountThenFewerAB(left, right, BatterStat::RBI);
}
int BatterRecord::CompareByRuns(const BatterRecord& left, const BatterRecord& right) {
    return CountThenFewerAB(left, right, BatterStat::Runs);
}
// Ranks the larger count first, so the batter who struck out most leads the list.
int BatterRecord::CompareByStrikeOut(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::StrikeOut), Count(right, BatterStat::StrikeOut));
}
int BatterRecord::CompareByBalls(const BatterRecord& left, const BatterRecord& right) {
    return CountThenFewerAB(left, right, BatterStat::Balls);
}
int BatterRecord::CompareByBallD(const BatterRecord& left, const BatterRecord& right) {
    return CountThenFewerAB(left, right, BatterStat::BallD);
}
int BatterRecord::CompareByStealTry(const BatterRecord& left, const BatterRecord& right) {
    return Down(Count(left, BatterStat::StealTry), Count(right, BatterStat::StealTry));
}
// Equal steals go to the batter who needed fewer tries: 10 from 12 ranks ahead of 10 from 15.
int BatterRecord::CompareByStealSuccess(const BatterRecord& left, const BatterRecord& right) {
    return DownThen(Count(left, BatterStat::StealSuccess), Count(right, BatterStat::StealSuccess),
                    [&] { return Up(Count(left, BatterStat::StealTry), Count(right, BatterStat::StealTry)); });
}
// More at-bats come first here, the reverse of their use as a tie-breaker.
int BatterRecord::CompareByAB(const BatterRecord& left, const BatterRecord& right) { return Down(left.AB(), right.AB()); }
int BatterRecord::CompareByHIT(const BatterRecord& left, const BatterRecord& right) {
    return ValueThenFewerAB(left, right, &BatterRecord::HIT);
}
int BatterRecord::CompareByAVG(const BatterRecord& left, const BatterRecord& right) {
    return ValueThenFewerAB(left, right, &BatterRecord::AVG);
}
int BatterRecord::CompareByOBP(const BatterRecord& left, const BatterRecord& right) {
    return ValueThenFewerAB(left, right, &BatterRecord::OBP);
}
int BatterRecord::CompareByOPS(const BatterRecord& left, const BatterRecord& right) {
    return ValueThenFewerAB(left, right, &BatterRecord::OPS);
}
// Ascending on both keys: lineup 3 order 1, then lineup 3 order 2, then lineup 4 order 1. Records
// with both at 0 come first.
int BatterRecord::CompareByLineupNo(const BatterRecord& left, const BatterRecord& right) {
    return UpThen(left.lineup(), right.lineup(), [&] { return Up(left.order(), right.order()); });
}
