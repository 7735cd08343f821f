/*
 * Answers, for a statistic code, its name, its numeric value and its display text across four
 * kinds of record. Two constant tables hold one row per code, saying where the value comes from
 * and how it is written; Find turns a code into its row by subtraction. ValueOf reads the value
 * from a record, and TextOf adds the formatting on top. The public functions are thin entries to
 * these helpers or to RecordCalc, with null handling and a few narrower ranges of their own.
 */
#include "club/records/RecordUtility.h"

#include "base/Format.h"
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/PlayerBaseRecord.h"
#include "club/records/RealRecord.h"
#include "club/records/RecordCalc.h"
#include "club/records/TotalRecord.h"
#include "tables/Utility.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Manage::Record {

namespace {

using PR = UnitEnum::PlayerRecord;
using PBR = PlayerBaseRecord;

// How a code's value is written.
enum class Form { Count, Rate3, Rate2, Innings, Bsd, WinRate, Joined };

// A value the records compute rather than count.
enum class Derived { None, AB, HIT, AVG, OBP, SLG, OPS, Inning, BSD, ERA, OBA, WHIP, WinRate, Kp9, BBp9, BBpK, Nothing };

// One code's recipe. For batter, pitcher and total records either counter or derived names the
// source; real is a separate source used for real-life records alone, so a row may have both.
struct CodeRow {
    int stringId;
    int counter;      // index into the batter or pitcher counters; -1 for a derived value
    Derived derived;
    int real;         // index into the real-life values; -1 without a real-life source
    Form form;
};

constexpr int NoReal = -1;

// The enum argument picks the overload, but both store a plain int. Which enum the number belongs
// to is known only from the table the row sits in, so a pitcher counter must never go into
// BattingRows.
constexpr CodeRow Count(int stringId, BatterRecord::Type type, int real = NoReal) {
    return {stringId, static_cast<int>(type), Derived::None, real, Form::Count};
}
constexpr CodeRow Count(int stringId, PitcherRecord::Type type, int real = NoReal) {
    return {stringId, static_cast<int>(type), Derived::None, real, Form::Count};
}
// The counter of -1 is what sends Batting and Pitching on to their switch over derived.
constexpr CodeRow Calc(int stringId, Derived derived, Form form, int real = NoReal) {
    return {stringId, -1, derived, real, form};
}
constexpr int R(PBR index) { return static_cast<int>(index); }

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

// Codes 101..122 in order.
constexpr CodeRow BattingRows[] = {
    Count(1110010, B::Game),
    Count(1110011, B::Bat),
    Count(1110012, B::SacrificeHit),
    Count(1110013, B::Hit1),
    Count(1110014, B::Hit2),
    Count(1110015, B::Hit3),
    Count(1110006, B::Homerun, R(PBR::B_HOMERUN)),
    Count(1110007, B::RBI, R(PBR::B_RBI)),
    Count(1110008, B::Runs, R(PBR::B_Runs)),
    Count(1110016, B::StrikeOut),
    Count(1110017, B::Balls, R(PBR::B_Balls)),
    Count(1110018, B::BallD),
    Count(1110019, B::StealTry),
    Count(1110020, B::StealSuccess),
    Count(1110009, B::StealSuccess, R(PBR::B_SB)),
    Calc(1110021, Derived::AB, Form::Count, R(PBR::B_AB)),
    Calc(1110022, Derived::HIT, Form::Count, R(PBR::B_HIT)),
    Calc(1110005, Derived::AVG, Form::Rate3, R(PBR::B_AVG)),
    Calc(1110023, Derived::OBP, Form::Rate3, R(PBR::B_OBP)),
    Calc(1110024, Derived::SLG, Form::Rate3, R(PBR::B_SLG)),
    Calc(1110025, Derived::OPS, Form::Rate3),
    Count(1110026, B::BError),
};

// Codes 201..229 in order.
constexpr CodeRow PitchingRows[] = {
    Count(1110010, P::Game, R(PBR::P_GAME)),
    Count(1110027, P::Outs),
    Count(1110028, P::Win, R(PBR::P_WIN)),
    Count(1110029, P::Lose, R(PBR::P_LOSE)),
    Count(1110003, P::Save, R(PBR::P_SAVE)),
    Count(1110030, P::OpponentBat),
    Count(1110012, P::SacrificeHit),
    Count(1110031, P::PHit),
    Count(1110032, P::PHomerun),
    Count(1110033, P::ER),
    Count(1110034, P::PStrikeOut, R(PBR::P_SO)),
    Count(1110017, P::Balls, R(PBR::P_Balls)),
    Count(1110018, P::BallD),
    Count(1110035, P::QS),
    Count(1110036, P::CG),
    Count(1110037, P::SHO),
    Calc(1110038, Derived::Inning, Form::Innings, R(PBR::P_INNING)),
    Calc(1110039, Derived::BSD, Form::Bsd),
    Calc(1110040, Derived::ERA, Form::Rate2, R(PBR::P_ERA)),
    Calc(1110041, Derived::OBA, Form::Rate3),
    Calc(1110042, Derived::WHIP, Form::Rate2, R(PBR::P_WHIP)),
    Count(1110004, P::Hold, R(PBR::P_HOLD)),
    Calc(1110043, Derived::WinRate, Form::WinRate),
    Calc(1110044, Derived::Kp9, Form::Rate2),
    Calc(1110045, Derived::BBp9, Form::Rate2),
    Calc(1110046, Derived::BBpK, Form::Rate2),
    Count(1110026, P::PError),
    Calc(900387, Derived::Nothing, Form::Joined),
    Calc(900388, Derived::Nothing, Form::Joined),
};

// Table index is code minus the first code, so these bounds and the row order must change together
// with the enum.
constexpr int FirstBatting = static_cast<int>(PR::B_Game);
constexpr int LastBatting = static_cast<int>(PR::B_Error);
constexpr int FirstPitching = static_cast<int>(PR::P_Game);
constexpr int LastPitching = static_cast<int>(PR::P_SAVE_HOLD);
// The codes after this one, 228 and 229, join two figures in a text and have no number of their
// own.
constexpr int LastPitchingCounted = static_cast<int>(PR::P_Error);
// 122 - 101 + 1 is 22 rows, and 229 - 201 + 1 below is 29. The asserts catch a missing or extra
// row but not two swapped ones, which would show the wrong statistic.
static_assert(std::size(BattingRows) == LastBatting - FirstBatting + 1);
static_assert(std::size(PitchingRows) == LastPitching - FirstPitching + 1);

bool IsBatting(PR code) { return static_cast<int>(code) >= FirstBatting && static_cast<int>(code) <= LastBatting; }
bool IsPitching(PR code) { return static_cast<int>(code) >= FirstPitching && static_cast<int>(code) <= LastPitching; }

// Code 107 gives index 6, the home run row. None, the range marks and the gap between batting and
// pitching give null, so callers test the code first or check the result.
const CodeRow* Find(PR code) {
    if (IsBatting(code)) return &BattingRows[static_cast<int>(code) - FirstBatting];
    if (IsPitching(code)) return &PitchingRows[static_cast<int>(code) - FirstPitching];
    return nullptr;
}

// The two codes a joined code writes as "{0}-{1}".
std::pair<PR, PR> JoinedParts(PR code) {
    if (code == PR::P_WIN_LOSE) return {PR::P_Win, PR::P_Lose};
    // Reached for any code but P_WIN_LOSE; TextOf calls this just for rows of the Joined form,
    // which leaves P_SAVE_HOLD.
    return {PR::P_Save, PR::P_Hold};
}

// The two record classes name this figure differently; the overloads let the Pitching template
// serve both.
std::uint16_t PitchingBSD(const PitcherRecord& record) { return record.BSD(); }
std::uint16_t PitchingBSD(const TotalRecord& record) { return record.P_BSD(); }

// Batting sources of a batter or a total record; doubles keep every counter exact.
template <class Record>
double Batting(const Record& record, const CodeRow& row) {
    // The cast back to the batter enum is right only for rows of BattingRows; the range checks in
    // ValueOf ensure that.
    if (row.counter >= 0) return record.GetRecord(static_cast<B>(row.counter));
    switch (row.derived) {
        case Derived::AB: return record.AB();
        case Derived::HIT: return record.HIT();
        case Derived::AVG: return record.AVG();
        case Derived::OBP: return record.OBP();
        case Derived::SLG: return record.SLG();
        case Derived::OPS: return record.OPS();
        default: return 0.0;
    }
}

// Pitching sources of a pitcher or a total record; the joined codes have none.
template <class Record>
double Pitching(const Record& record, const CodeRow& row) {
    if (row.counter >= 0) return record.GetRecord(static_cast<P>(row.counter));
    switch (row.derived) {
        case Derived::Inning: return record.Inning();
        case Derived::BSD: return PitchingBSD(record);
        case Derived::ERA: return record.ERA();
        case Derived::OBA: return record.OBA();
        case Derived::WHIP: return record.WHIP();
        case Derived::WinRate: return record.WinRate();
        case Derived::Kp9: return record.Kp9();
        case Derived::BBp9: return record.BBp9();
        case Derived::BBpK: return record.BBpK();
        // Rows marked Derived::Nothing, the joined codes, end here.
        default: return 0.0;
    }
}

// The range test comes before Find is dereferenced, and it also keeps a pitching row's counter
// from being read as a batter counter.
double ValueOf(const BatterRecord& record, PR code) {
    return IsBatting(code) ? Batting(record, *Find(code)) : 0.0;
}
double ValueOf(const PitcherRecord& record, PR code) {
    return IsPitching(code) ? Pitching(record, *Find(code)) : 0.0;
}
double ValueOf(const TotalRecord& record, PR code) {
    if (IsBatting(code)) return Batting(record, *Find(code));
    if (IsPitching(code)) return Pitching(record, *Find(code));
    return 0.0;
}
// Only the row's real index counts here: B_Bat has none and reads 0, while B_Homerun reads the
// B_HOMERUN column.
double ValueOf(const RealRecord& record, PR code) {
    const CodeRow* row = Find(code);
    if (row == nullptr || row->real < 0) return 0.0;
    return record.GetRecord(static_cast<PBR>(row->real));
}

// The codes each form writes; any other gives "-".
bool InForm(const BatterRecord*, PR code) { return IsBatting(code); }
// The pointer only selects the overload and is never followed, so a null record can be asked too.
bool InForm(const PitcherRecord*, PR code) { return IsPitching(code); }
bool InForm(const TotalRecord*, PR code) { return IsBatting(code) || IsPitching(code); }
bool InForm(const RealRecord*, PR code) {
    const CodeRow* row = Find(code);
    // Joined rows carry no real index themselves but are let in, because wins, losses, saves and
    // holds each have one.
    return row != nullptr && (row->real >= 0 || row->form == Form::Joined);
}

// The integer part, held at the ends of the 64-bit range (a corrupt real-life value).
std::int64_t WholePart(double value) {
    // NaN must go first: it fails both comparisons below and would reach the integer cast, which
    // is undefined for it.
    if (std::isnan(value)) return 0;
    // This is 2 to the power 63, one above the largest 64-bit integer. That integer has no exact
    // double, so the limit itself already counts as too large.
    constexpr double Limit = 9.2233720368547748e18;
    if (value >= Limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -Limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

// The record type cannot be deduced from the row, so the caller names it; it matters for the win
// rate only.
template <class Record>
std::string_view RateFormat(const CodeRow& row) {
    if (row.form == Form::Rate2) return "{0:0.00}";
    // A total record writes its win rate with two decimals, a pitcher record with three.
    if (row.form == Form::WinRate && std::is_same_v<Record, TotalRecord>) return "{0:0.00}";
    // Left for Rate3 and for win rates outside a total record.
    return "{0:0.000}";
}

template <class Record>
std::string Innings(const Record& record) {
    // TextOf is compiled for every record type, batter included. The compile-time branch drops the
    // other call there, so BatterRecord needs no InningString.
    if constexpr (std::is_same_v<Record, BatterRecord>) {
        return "0";  // a batter record never writes a pitching code
    } else {
        return record.InningString();
    }
}

// The record pointer may be null: a code the record type supports then shows as zero in its own
// form, "0" for a count and zero with its decimals for a rate. A code it does not support gives
// "-" whether or not there is a record.
template <class Record>
std::string TextOf(PR code, const Record* record) {
    if (!InForm(record, code)) return "-";
    // InForm has accepted the code, and each version of it does so only for codes with a row, so
    // Find cannot return null here.
    const CodeRow& row = *Find(code);
    switch (row.form) {
        case Form::Count:
        case Form::Bsd:
            if (record == nullptr) return "0";
            // Real-life counts are stored as floats, so a fraction is cut off: 12.7 is written as
            // 12.
            return Manage::Utility::GetNumberString(WholePart(ValueOf(*record, code)));
        case Form::Rate3:
        case Form::Rate2:
        case Form::WinRate: {
            const float value = record != nullptr ? static_cast<float>(ValueOf(*record, code)) : 0.0f;
            return Text::Format(RateFormat<Record>(row), value);
        }
        case Form::Innings:
            return record != nullptr ? Innings(*record) : "0";
        case Form::Joined: {
            // Both parts are Count rows, so the recursion ends after one step. Parts "10" and "5"
            // make "10-5", and a null record makes "0-0".
            const auto [first, second] = JoinedParts(code);
            return Text::Format("{0}-{1}", TextOf(first, record), TextOf(second, record));
        }
    }
    return "-";
}

}  // namespace

std::string Utility::GetRecordName(PlayerRecord recordType) {
    // Joined codes have a row and so a name, although they have no numeric value.
    const CodeRow* row = Find(recordType);
    return row != nullptr ? Manage::Utility::GetString(row->stringId) : std::string();
}

// Narrower than IsBatting: 101 to 113 and 115 to 121 pass, while B_StealSuccess (114) and B_Error
// (122) do not.
bool Utility::IsBatterRecord(PlayerRecord recordType) {
    const int code = static_cast<int>(recordType);
    return (code >= FirstBatting && code <= static_cast<int>(PR::B_StealTry)) ||
           (code >= static_cast<int>(PR::B_SB) && code <= static_cast<int>(PR::B_OPS));
}

// Dispatches on the record's own type tag. If tag and class disagree, dynamic_cast gives null and
// the chosen overload returns 0, so each case relies on that overload's null check.
float Utility::GetRecordValue(PlayerRecord recType, const IRecord* record) {
    if (record == nullptr) return 0.0f;
    switch (record->recordType()) {
        case RecordType::Batter: return GetRecordValue(recType, dynamic_cast<const BatterRecord*>(record));
        case RecordType::Pitcher: return GetRecordValue(recType, dynamic_cast<const PitcherRecord*>(record));
        case RecordType::Total: return GetRecordValue(recType, dynamic_cast<const TotalRecord*>(record));
        case RecordType::Real: return GetRecordValue(recType, dynamic_cast<const RealRecord*>(record));
        default: return 0.0f;
    }
}

float Utility::GetRecordValue(PlayerRecord recType, const BatterRecord* record) {
    return record != nullptr ? static_cast<float>(ValueOf(*record, recType)) : 0.0f;
}

float Utility::GetRecordValue(PlayerRecord recType, const PitcherRecord* record) {
    // Stops before the joined codes; batting codes get through but read 0 in ValueOf.
    if (record == nullptr || static_cast<int>(recType) > LastPitchingCounted) return 0.0f;
    return static_cast<float>(ValueOf(*record, recType));
}

float Utility::GetRecordValue(PlayerRecord recType, const TotalRecord* record) {
    // Batting codes lie below this bound and pass, so a total record answers for both tables.
    if (record == nullptr || static_cast<int>(recType) > LastPitchingCounted) return 0.0f;
    return static_cast<float>(ValueOf(*record, recType));
}

// Returns the stored figure with its fraction, while the text form of a count shows the whole part
// only.
float Utility::GetRecordValue(PlayerRecord recType, const RealRecord* record) {
    return record != nullptr ? static_cast<float>(ValueOf(*record, recType)) : 0.0f;
}

// No null check is needed in these four entries: the typed pointer selects the TextOf version,
// which handles null itself.
std::string Utility::GetRecordValueString(PlayerRecord recType, const PitcherRecord* record) {
    return TextOf(recType, record);
}

std::string Utility::GetRecordValueString(PlayerRecord recType, const BatterRecord* record) {
    return TextOf(recType, record);
}

std::string Utility::GetRecordValueString(PlayerRecord recType, const TotalRecord* record) {
    return TextOf(recType, record);
}

std::string Utility::GetRecordValueString(PlayerRecord recType, const RealRecord* record) {
    return TextOf(recType, record);
}

float Utility::ERA(int games, int pruns, int outs) {
    // With no outs this stops at 0 before RecordCalc can answer NoOutRate: 1 game, 3 runs and 0
    // outs is 0 here and 99.99 there.
    if (outs == 0) return 0.0f;
    return RecordCalc::ERA(games, pruns, outs);
}

float Utility::Inning(int outs) { return RecordCalc::Inning(outs); }

int Utility::AB(int bat, int sacrificeHit, int balls, int ballD) { return RecordCalc::AB(bat, sacrificeHit, balls, ballD); }

float Utility::AVG(int hit, int ab) {
    const float value = static_cast<float>(hit) / static_cast<float>(ab);
    // Only 0 / 0 is turned into 0. A hit count over 0 at-bats stays infinite, unlike in the
    // overload below, where RecordCalc returns 0 for it.
    return std::isnan(value) ? 0.0f : value;
}

float Utility::AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return RecordCalc::AVG(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr);
}

}  // namespace Manage::Record
