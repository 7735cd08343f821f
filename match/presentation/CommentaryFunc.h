/*
 * Declares the set of stateless checks that decide whether a commentary line may be spoken. The
 * manager looks up one check by the line's function type and passes it the current view, the
 * line's situation and the line's parameter. What a parameter means is private to each check, so
 * the same number asks different things of two of them.
 */
#pragma once

#include "match/hub/CommentaryMatchView.h"
#include "tables/presentation/CommentarySituation.h"

namespace Match {

// The conditions that guard commentary files, read from the view of the running match each is
// given. Without a view (null) every condition answers false. Holds no state.
class CommentaryFunc {
public:
    // There is nothing to construct: all members are static.
    CommentaryFunc() = delete;

    // The signature must stay the same for all conditions, because the manager stores them as
    // plain function pointers of one type.
    static bool ConditionRandom(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionMatchType(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionPreInningScored(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionOverTime(const CommentaryMatchView* m, CommentarySituation type, int param);
    // Parameter 0 is a real case here, a win, and not a wildcard. The same goes for the out count,
    // ball count, ball judgement, foul direction, hold judgement and steal.
    static bool ConditionGameResult(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionOutCount(const CommentaryMatchView* m, CommentarySituation type, int param);
    // Asks for the exact set of occupied bases, not for at least one runner.
    static bool ConditionRunner(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionBatterAdmission(const CommentaryMatchView* m, CommentarySituation type, int param);
    // The parameter packs at-bats and hits into one number; the blocks are not in order of
    // at-bats.
    static bool ConditionThreeBA_OrMore(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionHomerunBefore(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionRunnerExist(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionFirstBall(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionBallCount(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionBallJudge(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionHoldBase(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionFoulDirection(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionBuntDirection(const CommentaryMatchView* m, CommentarySituation type, int param);
    // Parameter 0 still has a distance limit, in contrast to the outfield condition below.
    static bool ConditionInFieldHitDirection(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionOutFieldHitDirection(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionDefenderCatch(const CommentaryMatchView* m, CommentarySituation type, int param);
    // Parameters form three groups, and the flight of the ball decides which one is open.
    static bool ConditionHit(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionHomerun(const CommentaryMatchView* m, CommentarySituation type, int param);
    // Shares its direction zones with ConditionFoulDirection, but numbers them two higher.
    static bool ConditionFoulCall(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionError(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionHustlePlay(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionDefenderThrow(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionDefenderThrowResult(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionHoldJudge(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionSteal(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionStealSuccess(const CommentaryMatchView* m, CommentarySituation type, int param);
    static bool ConditionStealFail(const CommentaryMatchView* m, CommentarySituation type, int param);
};

}  // namespace Match
