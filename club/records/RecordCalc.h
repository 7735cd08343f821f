#pragma once

#include <cstdint>
#include <string>

// The baseball rate formulas over integer counters, in single precision. Every rate has a fixed
// answer for an empty or undefined denominator, so a player without appearances shows 0.
class RecordCalc {
public:
    RecordCalc() = delete;

    // Shown by a pitcher who gave up earned runs without an out, and by an undefined WHIP.
    static constexpr float NoOutRate = 99.99f;

    static int AB(int bat, int sacrificeHit, int balls, int ballD);
    static int HIT(int hit1, int hit2, int hit3, int hr);

    static float AVG(int hit, int ab);
    static float AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
    // Infinite quotients come back unchanged.
    static float OBP(int hit, int ab, int balls, int ballD, int sacrificeHit);
    static float OBP(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
    static float SLG(int hit, int ab, int hit2, int hit3, int hr);
    static float SLG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
    static float OPS(float _OBP, float _SLG);
    static float OPS(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);

    static std::string InningString(int outs);  // "0", "2/3", "7", "6 2/3"
    static float Inning(int outs);
    static std::uint16_t BSD(int balls, int ballD);  // low 16 bits of the sum

    static float ERA(int games, int pruns, int outs);  // not capped: 12 runs over one out is 324
    static float OBA(int phit, int opponentBat);
    static float WHIP(int games, int balls, int phit, float inning);
    static float WinRate(int win, int lose);
    static float Kp9(int so, int outs);
    static float BBp9(int bb, int outs);
    static float BBpK(int bb, int so);
};
