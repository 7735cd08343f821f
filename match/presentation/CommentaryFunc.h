#pragma once

#include "match/presentation/CommentaryMatchView.h"
#include "tables/presentation/CommentarySituation.h"

#include <functional>

namespace Match {

// The conditions that guard commentary files, read from the current match. Without a current
// match every condition answers false. Holds no state besides the link to the match.
class CommentaryFunc {
public:
    CommentaryFunc() = delete;

    // The view of the running match, or null between matches. The match flow installs it.
    using MatchSource = std::function<const CommentaryMatchView*()>;
    static void SetMatchSource(MatchSource source);
    static const CommentaryMatchView* match();

    static bool ConditionRandom(CommentarySituation type, int param);
    static bool ConditionMatchType(CommentarySituation type, int param);
    static bool ConditionPreInningScored(CommentarySituation type, int param);
    static bool ConditionOverTime(CommentarySituation type, int param);
    static bool ConditionGameResult(CommentarySituation type, int param);
    static bool ConditionOutCount(CommentarySituation type, int param);
    static bool ConditionRunner(CommentarySituation type, int param);
    static bool ConditionBatterAdmission(CommentarySituation type, int param);
    static bool ConditionThreeBA_OrMore(CommentarySituation type, int param);
    static bool ConditionHomerunBefore(CommentarySituation type, int param);
    static bool ConditionRunnerExist(CommentarySituation type, int param);
    static bool ConditionFirstBall(CommentarySituation type, int param);
    static bool ConditionBallCount(CommentarySituation type, int param);
    static bool ConditionBallJudge(CommentarySituation type, int param);
    static bool ConditionHoldBase(CommentarySituation type, int param);
    static bool ConditionFoulDirection(CommentarySituation type, int param);
    static bool ConditionBuntDirection(CommentarySituation type, int param);
    static bool ConditionInFieldHitDirection(CommentarySituation type, int param);
    static bool ConditionOutFieldHitDirection(CommentarySituation type, int param);
    static bool ConditionDefenderCatch(CommentarySituation type, int param);
    static bool ConditionHit(CommentarySituation type, int param);
    static bool ConditionHomerun(CommentarySituation type, int param);
    static bool ConditionFoulCall(CommentarySituation type, int param);
    static bool ConditionError(CommentarySituation type, int param);
    static bool ConditionHustlePlay(CommentarySituation type, int param);
    static bool ConditionDefenderThrow(CommentarySituation type, int param);
    static bool ConditionDefenderThrowResult(CommentarySituation type, int param);
    static bool ConditionHoldJudge(CommentarySituation type, int param);
    static bool ConditionSteal(CommentarySituation type, int param);
    static bool ConditionStealSuccess(CommentarySituation type, int param);
    static bool ConditionStealFail(CommentarySituation type, int param);
};

}  // namespace Match
