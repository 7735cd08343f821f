/*
 * Turns integer counters into baseball rates and inning texts without keeping any state. The
 * overloads that take raw counts first build hits and at-bats with HIT and AB, then go through the
 * same division as the short forms. Division by zero is mostly let happen in floating point, and
 * each formula then decides what an infinite or undefined result becomes.
 */
#include "club/records/RecordCalc.h"

#include "base/Format.h"

#include <cmath>

namespace {

// Sums are taken in 64 bits so that extreme server values cannot overflow before the division.
float Quotient(std::int64_t numerator, std::int64_t denominator) {
    // A zero denominator is not stopped here: 3/0 gives infinity and 0/0 gives NaN, which the
    // callers filter or pass on.
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

float ZeroIfUndefined(float value) { return std::isnan(value) ? 0.0f : value; }

float ZeroIfNotFinite(float value) { return std::isfinite(value) ? value : 0.0f; }

std::int64_t TotalBases(std::int64_t hit1, std::int64_t hit2, std::int64_t hit3, std::int64_t hr) {
    return hit1 + 2 * hit2 + 3 * hit3 + 4 * hr;
}

}  // namespace

int RecordCalc::AB(int bat, int sacrificeHit, int balls, int ballD) {
    // 600 appearances less 5 sacrifices, 60 balls and 5 ballD leave 530; counters that do not add
    // up are held at 0.
    const std::int64_t ab = static_cast<std::int64_t>(bat) - sacrificeHit - balls - ballD;
    return ab < 0 ? 0 : static_cast<int>(ab);
}

int RecordCalc::HIT(int hit1, int hit2, int hit3, int hr) { return hit1 + hit2 + hit3 + hr; }

// Stricter than OBP and SLG: 3 hits over 0 at-bats is infinite and becomes 0 here as well.
float RecordCalc::AVG(int hit, int ab) { return ZeroIfNotFinite(Quotient(hit, ab)); }

float RecordCalc::AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return AVG(HIT(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD));
}

float RecordCalc::OBP(int hit, int ab, int balls, int ballD, int sacrificeHit) {
    const std::int64_t onBase = static_cast<std::int64_t>(hit) + balls + ballD;
    const std::int64_t chances = static_cast<std::int64_t>(ab) + balls + ballD + sacrificeHit;
    // 150 hits, 530 at-bats, 60 balls, 5 ballD and 5 sacrifices give 215 / 600, about 0.358.
    return ZeroIfUndefined(Quotient(onBase, chances));
}

float RecordCalc::OBP(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return OBP(HIT(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD), balls, ballD, sacrificeHit);
}

float RecordCalc::SLG(int hit, int ab, int hit2, int hit3, int hr) {
    // `hit` already counts every hit once, so extra bases are added on top of it.
    const std::int64_t bases = static_cast<std::int64_t>(hit) + hit2 + 2LL * hit3 + 3LL * hr;
    // A single and a home run in 4 at-bats: 2 hits plus 3 extra bases is 5, so 1.25.
    return ZeroIfUndefined(Quotient(bases, ab));
}

float RecordCalc::SLG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    // hit1 holds singles only, so the full weights 1 to 4 apply instead of the extra bases.
    return ZeroIfUndefined(Quotient(TotalBases(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD)));
}

float RecordCalc::OPS(float _OBP, float _SLG) { return _OBP + _SLG; }

float RecordCalc::OPS(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return OBP(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr) +
           SLG(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr);
}

std::string RecordCalc::InningString(int outs) {
    const int whole = outs / 3;
    const int rest = outs % 3;
    if (rest == 0) return Text::Format("{0}", whole);
    // Below one full inning the whole part is left out: 2 outs is "2/3", not "0 2/3".
    if (outs < 3) return Text::Format("{0}/3", rest);
    return Text::Format("{0} {1}/3", whole, rest);
}

float RecordCalc::Inning(int outs) { return static_cast<float>(outs) / 3.0f; }

std::uint16_t RecordCalc::BSD(int balls, int ballD) {
    // Adding as unsigned makes overflow wrap in a defined way before the cut to 16 bits.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(balls) + static_cast<std::uint32_t>(ballD));
}

float RecordCalc::ERA(int games, int pruns, int outs) {
    if (outs == 0) {
        if (pruns < 1) return 0.0f;
        return games >= 1 ? NoOutRate : 0.0f;
    }
    // 27 is three outs times nine innings: 4 runs over 54 outs is 108 / 54, or 2.00.
    return static_cast<float>(pruns) * 27.0f / static_cast<float>(outs);
}

float RecordCalc::OBA(int phit, int opponentBat) {
    if (opponentBat == 0) return 0.0f;
    return ZeroIfUndefined(Quotient(phit, opponentBat));
}

float RecordCalc::WHIP(int games, int balls, int phit, float inning) {
    if (inning == 0.0f) return 0.0f;
    // A very small inning value can still push the quotient to infinity, hence the checks after
    // the division.
    const float x = static_cast<float>(static_cast<std::int64_t>(balls) + phit) / inning;
    if (std::isinf(x)) return NoOutRate;
    if (std::isnan(x)) return games >= 1 ? NoOutRate : 0.0f;
    return x;
}

float RecordCalc::WinRate(int win, int lose) {
    // Returning early also covers 0 wins and 0 losses, which would otherwise divide 0 by 0.
    if (win == 0) return 0.0f;
    return Quotient(win, static_cast<std::int64_t>(win) + lose);
}

float RecordCalc::Kp9(int so, int outs) {
    if (so == 0 || outs == 0) return 0.0f;
    // Outs become innings (times 3), then nine-inning games (times 9): 10 strikeouts in 30 outs is
    // 9.0.
    return Quotient(so, outs) * 3.0f * 9.0f;
}

float RecordCalc::BBp9(int bb, int outs) {
    if (bb == 0 || outs == 0) return 0.0f;
    return Quotient(bb, outs) * 3.0f * 9.0f;
}

float RecordCalc::BBpK(int bb, int so) {
    if (bb == 0 || so == 0) return 0.0f;
    return Quotient(bb, so);
}
