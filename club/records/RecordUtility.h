#pragma once

namespace Manage::Record {

// The older set of record formulas, kept beside the value lookups. It differs from RecordCalc at
// the edges: ERA is 0 without outs and AVG keeps an infinite quotient.
class Utility {
public:
    Utility() = delete;

    static float ERA(int games, int pruns, int outs);
    static float Inning(int outs);
    static int AB(int bat, int sacrificeHit, int balls, int ballD);
    static float AVG(int hit, int ab);
    static float AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
};

}  // namespace Manage::Record
