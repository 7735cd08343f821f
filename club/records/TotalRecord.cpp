/*
 * Joins a player's match and season counters by adding them at the moment they are read. Part
 * picks a counter from one slot, Sum adds the two slots, and GetRecord exposes that for batter and
 * pitcher types. The counts and rates feed these sums to RecordCalc, so they need no update when a
 * counter changes, only new slots when a record object is replaced.
 */
#include "club/records/TotalRecord.h"

#include "club/records/RecordCalc.h"

#include <cstdint>
#include <utility>

namespace {

// An empty slot gives a null pointer, which dynamic_cast passes on as null, so a missing record
// and one of another kind both read 0.
template <class Record>
int Part(const std::shared_ptr<IRecord>& slot, typename Record::Type type) {
    const auto* record = dynamic_cast<const Record*>(slot.get());
    return record != nullptr ? record->GetRecord(type) : 0;
}

template <class Record>
int Sum(const TotalRecord::RecordSet& set, typename Record::Type type) {
    // Wraps as the server's 32-bit counters do instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(Part<Record>(set.gameRecord, type)) +
                             Part<Record>(set.seasonRecord, type);
    return static_cast<int>(sum);
}

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

}  // namespace

void TotalRecord::RecordSet::Set(std::shared_ptr<IRecord> _gRecord, std::shared_ptr<IRecord> _sRecord) {
    gameRecord = std::move(_gRecord);
    seasonRecord = std::move(_sRecord);
}

void TotalRecord::RecordSet::Clear() {
    gameRecord.reset();
    seasonRecord.reset();
}

TotalRecord::TotalRecord(int _uID, int _TID, int _teamTID) : uniqueID_(_uID), cardTID_(_TID), teamTID_(_teamTID) {}

void TotalRecord::Reset() {
    batters_.Clear();
    pitchers_.Clear();
    reals_.reset();
}

void TotalRecord::SetReocrd(std::shared_ptr<BatterRecord> _gRecord, std::shared_ptr<BatterRecord> _sRecord) {
    batters_.Set(std::move(_gRecord), std::move(_sRecord));
}

void TotalRecord::SetRecord(std::shared_ptr<PitcherRecord> _gRecord, std::shared_ptr<PitcherRecord> _sRecord) {
    pitchers_.Set(std::move(_gRecord), std::move(_sRecord));
}

// Clears the season slot as well, so an earlier batter record leaves no counters behind.
void TotalRecord::SetRecord(std::shared_ptr<RealRecord> _gRecord) { batters_.Set(std::move(_gRecord), nullptr); }

int TotalRecord::GetRecord(BatterRecord::Type type) const { return Sum<BatterRecord>(batters_, type); }

int TotalRecord::GetRecord(PitcherRecord::Type type) const { return Sum<PitcherRecord>(pitchers_, type); }

float TotalRecord::GetRecord(PlayerBaseRecord type) const {
    // Real-life values have no season part: only the batters' game slot is asked, where SetRecord
    // puts them.
    const auto* real = dynamic_cast<const RealRecord*>(batters_.gameRecord.get());
    return real != nullptr ? real->GetRecord(type) : 0.0f;
}

int TotalRecord::AB() const {
    return RecordCalc::AB(GetRecord(B::Bat), GetRecord(B::SacrificeHit), GetRecord(B::Balls), GetRecord(B::BallD));
}

int TotalRecord::HIT() const {
    return RecordCalc::HIT(GetRecord(B::Hit1), GetRecord(B::Hit2), GetRecord(B::Hit3), GetRecord(B::Homerun));
}

int TotalRecord::B_BSD() const { return RecordCalc::BSD(GetRecord(B::Balls), GetRecord(B::BallD)); }

// Rates come from the joined counters, not from the mean of two rates: 1 hit in 4 at bats and 30
// in 100 are passed on as 31 and 104.
float TotalRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float TotalRecord::OBP() const {
    return RecordCalc::OBP(HIT(), AB(), GetRecord(B::Balls), GetRecord(B::BallD), GetRecord(B::SacrificeHit));
}

float TotalRecord::SLG() const {
    return RecordCalc::SLG(HIT(), AB(), GetRecord(B::Hit2), GetRecord(B::Hit3), GetRecord(B::Homerun));
}

float TotalRecord::OPS() const { return RecordCalc::OPS(OBP(), SLG()); }

// Outs are added before they become innings: 2 and 2 give 4 outs, one inning and a third.
std::string TotalRecord::InningString() const { return RecordCalc::InningString(GetRecord(P::Outs)); }

float TotalRecord::Inning() const { return RecordCalc::Inning(GetRecord(P::Outs)); }

std::uint16_t TotalRecord::P_BSD() const { return RecordCalc::BSD(GetRecord(P::Balls), GetRecord(P::BallD)); }

float TotalRecord::ERA() const { return RecordCalc::ERA(GetRecord(P::Game), GetRecord(P::ER), GetRecord(P::Outs)); }

float TotalRecord::OBA() const { return RecordCalc::OBA(GetRecord(P::PHit), GetRecord(P::OpponentBat)); }

float TotalRecord::WHIP() const {
    // Takes innings, while ERA, Kp9 and BBp9 take raw outs; the two are not interchangeable.
    return RecordCalc::WHIP(GetRecord(P::Game), GetRecord(P::Balls), GetRecord(P::PHit), Inning());
}

float TotalRecord::WinRate() const { return RecordCalc::WinRate(GetRecord(P::Win), GetRecord(P::Lose)); }

float TotalRecord::Kp9() const { return RecordCalc::Kp9(GetRecord(P::PStrikeOut), GetRecord(P::Outs)); }

float TotalRecord::BBp9() const { return RecordCalc::BBp9(GetRecord(P::Balls), GetRecord(P::Outs)); }

float TotalRecord::BBpK() const { return RecordCalc::BBpK(GetRecord(P::Balls), GetRecord(P::PStrikeOut)); }
