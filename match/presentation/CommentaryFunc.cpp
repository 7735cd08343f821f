/*
 * Answers yes-or-no questions about a running match, each picked by a small integer parameter that
 * comes with the commentary line. Every public condition has the same shape, so CommentaryManager
 * can keep them in one table. Nearly all of them hand a lambda to OnMatch, which deals with the
 * null view once, so the lambdas read the view freely. Helpers in the unnamed namespace turn
 * left-right angle, height and distance into numbered zones, and several conditions share them.
 * Nothing is stored between calls, so an answer depends on the arguments alone.
 */
#include "match/presentation/CommentaryFunc.h"

#include <utility>

namespace Match {

namespace {

// Runs the test on the match's view; false without one.
template <class Test>
bool OnMatch(const CommentaryMatchView* m, Test&& test) {
    // The null check comes first and stops the evaluation, so the test may use its reference
    // without checking again.
    return m && test(*m);
}

// Both ends count as inside, so neighbouring ranges that share an end both accept that value.
bool Within(float v, float lo, float hi) { return lo <= v && v <= hi; }

// The direction conditions ask this before they read angles, except for their parameter 0, which
// they settle earlier.
bool IsBatted(const CommentaryMatchView& m) { return m.ballType == 2; }

// The three foul directions the foul conditions share, by index 0 to 2.
bool FoulSide(float lr, int index) {
    // Index 2 covers both far sides at once. An lr between -40 and 40 belongs to no index, so -40
    // gives index 0, -39 gives none and -100 gives index 2.
    switch (index) {
        case 0: return -100.0f < lr && lr <= -40.0f;
        case 1: return 40.0f <= lr && lr < 100.0f;
        case 2: return lr <= -100.0f || lr >= 100.0f;
        default: return false;
    }
}

// Left, centre and right of the outfield.
bool OutfieldLeft(float lr) { return lr < -23.0f; }
// The five outfield bands are half open and meet without gap or overlap: -23 is left-centre, -9 is
// centre, 9 is right-centre and 23 is right. Move an edge in both bands that share it, or some
// hits will match two bands or none.
bool OutfieldCentre(float lr) { return -9.0f <= lr && lr < 9.0f; }
bool OutfieldRight(float lr) { return lr >= 23.0f; }
bool OutfieldLeftCentre(float lr) { return -23.0f <= lr && lr < -9.0f; }
bool OutfieldRightCentre(float lr) { return 9.0f <= lr && lr < 23.0f; }

// Lanes 1 to 7 run from the highest lr to the lowest, and an edge belongs to the lane below it. An
// lr of 25 gives lane 2, 20 gives lane 3 and -30 gives lane 7, so exactly one parameter holds for
// a hit.
bool LowInfieldHit(float lr, int param) {
    switch (param) {
        case 1: return lr > 30.0f;
        case 2: return 20.0f < lr && lr <= 30.0f;
        case 3: return 10.0f < lr && lr <= 20.0f;
        case 4: return -10.0f < lr && lr <= 10.0f;
        case 5: return -20.0f < lr && lr <= -10.0f;
        case 6: return -30.0f < lr && lr <= -20.0f;
        case 7: return lr <= -30.0f;
        default: return false;
    }
}

// A distance equal to bigHit already counts as big. Parameters 14 to 17 ignore the distance, and
// 16 and 17 overlap the left and right bands: a short hit at -50 satisfies both 8 and 16, so lines
// of both kinds can be candidates together.
bool RaisedHit(float lr, float distance, float bigHit, int param) {
    const bool big = distance >= bigHit;
    switch (param) {
        case 8: return !big && OutfieldLeft(lr);
        case 9: return big && OutfieldLeft(lr);
        case 10: return !big && OutfieldCentre(lr);
        case 11: return big && OutfieldCentre(lr);
        case 12: return !big && OutfieldRight(lr);
        case 13: return big && OutfieldRight(lr);
        case 14: return OutfieldLeftCentre(lr);
        case 15: return OutfieldRightCentre(lr);
        case 16: return lr < -40.0f;
        case 17: return lr > 40.0f;
        default: return false;
    }
}

}  // namespace

// Neither the situation nor the parameter matters; having a view is enough, which leaves the
// choice to the manager's draw.
bool CommentaryFunc::ConditionRandom(const CommentaryMatchView* m, CommentarySituation, int) {
    return OnMatch(m, [](const CommentaryMatchView&) { return true; });
}

// Parameter 0 accepts any stadium and 1 accepts none. Other values are compared with the stadium's
// id, so an id of 0 or 1 cannot be asked for by number.
bool CommentaryFunc::ConditionMatchType(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        if (param == 1) return false;
        return param == m.stadiumTID;
    });
}

bool CommentaryFunc::ConditionPreInningScored(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // The home team bats in the bottom half.
        const bool userBatting = m.homeIsMyTeam == !m.isTop;
        // The sign is turned to the user's side: an inningScore of 2 while the user's team is in
        // the field becomes -2 and satisfies parameter 3.
        const int runs = userBatting ? m.inningScore : -m.inningScore;
        switch (param) {
            case 0: return true;
            case 1: return runs == 0;
            case 2: return runs > 0;
            case 3: return runs < 0;
            default: return false;
        }
    });
}

// Holds in the top of the tenth only, not in the bottom half or in later innings.
bool CommentaryFunc::ConditionOverTime(const CommentaryMatchView* m, CommentarySituation, int) {
    return OnMatch(m, [](const CommentaryMatchView& m) { return m.inning == 10 && m.isTop; });
}

bool CommentaryFunc::ConditionGameResult(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // Both totals are taken from the side of the user's team, so an away user with awayRuns 5
        // and homeRuns 3 gets parameter 0, a win.
        const int mine = m.homeIsMyTeam ? m.homeRuns : m.awayRuns;
        const int theirs = m.homeIsMyTeam ? m.awayRuns : m.homeRuns;
        switch (param) {
            case 0: return mine > theirs;
            case 1: return mine < theirs;
            case 2: return mine == theirs;
            default: return false;
        }
    });
}

// Parameter 0 means no outs here, not "any"; a parameter outside 0 to 2 fails whatever the count.
bool CommentaryFunc::ConditionOutCount(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) { return param >= 0 && param <= 2 && m.outs == param; });
}

bool CommentaryFunc::ConditionRunner(const CommentaryMatchView* m, CommentarySituation, int param) {
    // Occupancy of first, second, third for parameters 1 to 7.
    static constexpr std::array<std::array<bool, 3>, 8> occupancy = {{{false, false, false},
                                                                       {true, false, false},
                                                                       {false, true, false},
                                                                       {false, false, true},
                                                                       {true, true, false},
                                                                       {true, false, true},
                                                                       {false, true, true},
                                                                       {true, true, true}}};
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // The range check protects the index below. Row 0 of the table only lets the parameter
        // serve as the index, so empty bases match no parameter. The match is exact: runners on
        // first and second satisfy 4, but neither 1 nor 2.
        if (param < 1 || param > 7) return false;
        return m.runnerOn == occupancy[static_cast<std::size_t>(param)];
    });
}

// Parameter 0 holds even when nobody is at bat; any other needs a batter with that number.
bool CommentaryFunc::ConditionBatterAdmission(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        return param == 0 || (m.hasBatter && m.batterPlayerNO == param);
    });
}

// Each pair of at-bats and hits has its own parameter: 0 to 3 for three at-bats, 4 to 8 for four,
// 9 to 11 for two and 12 to 17 for five. Two hits in four at-bats give 4 + 2 = 6. Other at-bat
// counts match nothing.
bool CommentaryFunc::ConditionThreeBA_OrMore(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (!m.hasBatter) return false;
        const int ab = m.batterAtBats;
        const int hits = m.batterHits;
        // Impossible counts must stop here, because they would run into the next block: four hits
        // in three at-bats would give 4, which stands for none in four.
        if (hits < 0 || hits > ab) return false;
        switch (ab) {
            case 2: return param == 9 + hits;
            case 3: return param == hits;
            case 4: return param == 4 + hits;
            case 5: return param == 12 + hits;
            default: return false;
        }
    });
}

// Parameter 0 is the only one that can hold, and it still requires the home run.
bool CommentaryFunc::ConditionHomerunBefore(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) { return param == 0 && m.hitResult == HitResult::Homerun; });
}

// The one condition whose answer depends on the situation as well as on the view.
bool CommentaryFunc::ConditionRunnerExist(const CommentaryMatchView* m, CommentarySituation type, int param) {
    return OnMatch(m, [type, param](const CommentaryMatchView& m) {
        const int n = m.deadRunners;
        if (param == 1 && n > 0) return true;
        if (param == 0 && n == 0) return true;
        // Reached when the runner checks above did not answer true. At a batter change the
        // parameter is compared with the batter's number; otherwise the comparison is with -1, so
        // a parameter of -1 holds in the other situations whatever the runners.
        const int compare = type == CommentarySituation::BatterChange && m.hasBatter ? m.batterPlayerNO : -1;
        return param == compare;
    });
}

// Parameters 1 to 3 look at the sum of balls and strikes, not at the split. Parameter 1 needs 0-0,
// and 3 needs a sum of 2, so it holds at 2-0, 1-1 and 0-2 alike.
bool CommentaryFunc::ConditionFirstBall(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        return param >= 1 && param <= 3 && m.balls + m.strikes == param - 1;
    });
}

bool CommentaryFunc::ConditionBallCount(const CommentaryMatchView* m, CommentarySituation, int param) {
    // (balls, strikes) of parameters 0 to 10.
    static constexpr std::array<std::pair<int, int>, 11> counts = {
        {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}}};
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // The check keeps the index inside the table. Parameter 5 reads (2, 1), two balls and one
        // strike. The table has no 0-0 entry, so before the first pitch no parameter holds.
        if (param < 0 || param >= static_cast<int>(counts.size())) return false;
        return counts[static_cast<std::size_t>(param)] == std::pair<int, int>(m.balls, m.strikes);
    });
}

bool CommentaryFunc::ConditionBallJudge(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // The cases are not exclusive. A swinging strike satisfies both 3 and 4, and 7 looks at
        // the pitcher's release rather than at the result, so it can hold beside any of the
        // others.
        switch (param) {
            case 0: return m.hitResult == HitResult::Ball;
            case 1: return m.hitResult == HitResult::Balls;
            case 2: return m.hitResult == HitResult::HitByPitch;
            case 3: return m.hitResult == HitResult::Strike;
            case 4: return m.hitResult == HitResult::Strike && m.swing;
            case 5: return m.hitResult == HitResult::StrikeOut && m.swing;
            case 6: return m.hitResult == HitResult::StrikeOut && !m.swing;
            case 7: return m.pitchRelease == PitchRelease::Bad;
            default: return false;
        }
    });
}

bool CommentaryFunc::ConditionHoldBase(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        // The parameter is compared with the numeric value of holdBase, so renumbering that enum
        // would change which lines match.
        return param >= 1 && param <= 3 && static_cast<int>(m.holdBase) == param;
    });
}

bool CommentaryFunc::ConditionFoulDirection(const CommentaryMatchView* m, CommentarySituation, int param) {
    // The parameter goes straight in as the index, so there is no "any" value and a ball between
    // -40 and 40 fails for all.
    return OnMatch(m, [param](const CommentaryMatchView& m) { return FoulSide(m.LRValue, param); });
}

bool CommentaryFunc::ConditionBuntDirection(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        const float lr = m.LRValue;
        // The three bands meet at the edges: 22.5 is parameter 1 and -22.5 is parameter 3. From 50
        // outwards on either side only parameter 0 holds.
        switch (param) {
            case 0: return true;
            case 1: return 22.5f <= lr && lr < 50.0f;
            case 2: return -22.5f < lr && lr < 22.5f;
            case 3: return -50.0f < lr && lr <= -22.5f;
            default: return false;
        }
    });
}

// Sorts a hit by its distance, height angle, side angle and force. Parameters 1 to 4 are hard hits
// in four narrow lanes; 5 to 8 are shorter hits. Between the lanes lie gaps, for example lr from
// 10 to 15 is in lane 2 but 30 is in none, so a hit may match only parameter 0.
bool CommentaryFunc::ConditionInFieldHitDirection(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // This limit comes before parameter 0, so unlike in most conditions even 0 fails for a
        // ball beyond 60.
        if (m.impactDistance > 60.0f) return false;
        if (param == 0) return true;
        if (!IsBatted(m)) return false;
        const float lr = m.LRValue;
        const float lh = m.LHValue;
        const float force = m.hitForce;
        if (param >= 1 && param <= 4) {
            static constexpr std::array<std::pair<float, float>, 4> lanes = {
                {{40.0f, 50.0f}, {5.0f, 20.0f}, {-20.0f, -5.0f}, {-50.0f, -40.0f}}};
            // The parameter counts from 1 and the table from 0: parameter 2 reads the lane from 5
            // to 20. The enclosing range check keeps the index valid.
            const auto& lane = lanes[static_cast<std::size_t>(param - 1)];
            return Within(lh, 5.0f, 10.0f) && force >= 300.0f && Within(lr, lane.first, lane.second);
        }
        // The remaining parameters need a shorter hit than the lanes do: a ball at 55 can still
        // match 1 to 4, but not 5 to 8.
        if (m.impactDistance > 50.0f) return false;
        switch (param) {
            case 5: return Within(lh, 0.0f, 6.0f) && Within(lr, -5.0f, 5.0f);
            // Here force has an upper limit where the lanes have a lower one, so these two take
            // the softer balls on the wider angles.
            case 6: return Within(lh, 5.0f, 10.0f) && Within(lr, 20.0f, 40.0f) && force <= 400.0f;
            case 7: return Within(lh, 5.0f, 10.0f) && Within(lr, -40.0f, -20.0f) && force <= 400.0f;
            case 8: return Within(lh, 40.0f, 90.0f) && force > 100.0f;
            default: return false;
        }
    });
}

bool CommentaryFunc::ConditionOutFieldHitDirection(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        if (!IsBatted(m)) return false;
        // Beyond this distance the direction no longer counts and 6 is the only parameter left
        // that holds. A ball at exactly bigHitDistance is still sorted by side.
        if (m.impactDistance > m.bigHitDistance) return param == 6;
        const float lr = m.LRValue;
        switch (param) {
            case 1: return OutfieldLeft(lr);
            case 2: return OutfieldCentre(lr);
            case 3: return OutfieldRight(lr);
            case 4: return OutfieldLeftCentre(lr);
            case 5: return OutfieldRightCentre(lr);
            default: return false;
        }
    });
}

bool CommentaryFunc::ConditionDefenderCatch(const CommentaryMatchView*, CommentarySituation, int) { return false; }

// Splits the parameters into three groups and lets the ball decide which group applies: 18 for a
// bounce at the fence, 1 to 7 for low balls within the infield, 8 to 17 for the rest. A parameter
// from another group falls to its helper's default and fails.
bool CommentaryFunc::ConditionHit(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        if (!IsBatted(m)) return false;
        // Tested before angle and distance, so a ball at the fence cannot also match a direction
        // line.
        if (m.firstBounceAtFence) return param == 18;
        // Both limits must hold. A ball with LHValue 8 that lands beyond outFieldDistance is
        // treated as a raised hit.
        if (m.LHValue <= 10.0f && m.impactDistance <= m.outFieldDistance) return LowInfieldHit(m.LRValue, param);
        return RaisedHit(m.LRValue, m.impactDistance, m.bigHitDistance, param);
    });
}

bool CommentaryFunc::ConditionHomerun(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        // The parameter is one more than the runners: 1 asks for normalRunners 0, and 4 asks for
        // 3. The hit result itself is not checked here.
        return param >= 1 && param <= 4 && m.normalRunners == param - 1;
    });
}

bool CommentaryFunc::ConditionFoulCall(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        if (param == 1) return m.hitResult == HitResult::FlyOut;
        // Parameters 0 and 1 are taken above, so 2 to 4 map to foul indices 0 to 2. Parameter 3 at
        // lr 60 becomes index 1 and holds; a parameter outside that range ends in FoulSide's
        // default.
        return FoulSide(m.LRValue, param - 2);
    });
}

bool CommentaryFunc::ConditionError(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // Tells the errors apart by the kind of ball: 1 needs ballType 2 and 2 needs ballType 1,
        // so the numbers cross over.
        switch (param) {
            case 0: return true;
            case 1: return m.ballType == 2;
            case 2: return m.ballType == 1;
            default: return false;
        }
    });
}

bool CommentaryFunc::ConditionHustlePlay(const CommentaryMatchView* m, CommentarySituation, int param) {
    // OnMatch is still used although the view is not read, so that a missing view fails here too.
    return OnMatch(m, [param](const CommentaryMatchView&) { return param == 0; });
}

bool CommentaryFunc::ConditionDefenderThrow(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView&) { return param == 0; });
}

bool CommentaryFunc::ConditionDefenderThrowResult(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // A throw with neither Out nor Safe as its result satisfies parameter 0 alone.
        switch (param) {
            case 0: return true;
            case 1: return m.turnResult == TurnResult::Out;
            case 2: return m.turnResult == TurnResult::Safe;
            default: return false;
        }
    });
}

bool CommentaryFunc::ConditionHoldJudge(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // There are only two answers: every result other than Out counts as parameter 0, including
        // one not yet decided as safe.
        return m.turnResult == TurnResult::Out ? param == 1 : param == 0;
    });
}

bool CommentaryFunc::ConditionSteal(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        // The range is tested first so that the parameter cannot index outside the three steal
        // flags.
        return param >= 0 && param <= 2 && m.steal[static_cast<std::size_t>(param)];
    });
}

// Parameter 1 holds when at least one runner steals and no stealing runner is out. Parameter 0
// holds without any steal.
bool CommentaryFunc::ConditionStealSuccess(const CommentaryMatchView* m, CommentarySituation, int param) {
    return OnMatch(m, [param](const CommentaryMatchView& m) {
        if (param == 0) return true;
        if (param != 1) return false;
        bool any = false;
        // One index reads both steal and stealRunnerOut, so the two must describe the same runner
        // at each place. With steals at 0 and 1 and an out at 1, the loop passes 0, then returns
        // false at 1.
        for (std::size_t i = 0; i < m.steal.size(); ++i) {
            if (!m.steal[i]) continue;
            if (m.stealRunnerOut[i]) return false;
            any = true;
        }
        // Still false if no flag was set, so a play without a steal is no success.
        return any;
    });
}

bool CommentaryFunc::ConditionStealFail(const CommentaryMatchView*, CommentarySituation, int) { return false; }

}  // namespace Match
