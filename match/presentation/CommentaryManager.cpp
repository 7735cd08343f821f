/*
 * Turns a match situation into a chain of sound file names and feeds them to one voice.
 * PlayCommentary looks up the situation's row, draws one file per group through GetCommentary and
 * starts the first; Update starts the next when the voice falls silent. GetCommentary keeps the
 * files whose condition holds, using the functions the constructor put into dicFunc. The priority
 * of the running chain guards it against lesser requests until the chain has run out and the voice
 * is silent.
 */
#include "match/presentation/CommentaryManager.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "match/presentation/CommentaryFunc.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"

#include <exception>
#include <utility>
#include <vector>

namespace Match {

CommentaryManager::CommentaryManager(PlaySoundFunc playSound, IsPlayingFunc isPlaying, MatchView view,
                                     RandomRange random)
    : playSound_(std::move(playSound)),
      isPlaying_(std::move(isPlaying)),
      view_(std::move(view)),
      random_(std::move(random)) {
    // The default source must be in place before the first draw, since GetCommentary calls random_
    // without checking it.
    if (!random_) random_ = [](int min, int max) { return Engine::Random::Range(min, max); };
    SetCommentaryConditionFunc();
}

void CommentaryManager::SetCommentaryConditionFunc() {
    // Walks the enum by number, so its values must run from 0 up to Max without the last being a
    // condition.
    for (int t = 0; t < static_cast<int>(CommentatorFuncType::Max); ++t) {
        SetConditionFunc(static_cast<CommentatorFuncType>(t));
    }
}

void CommentaryManager::SetConditionFunc(CommentatorFuncType type) {
    using F = CommentatorFuncType;
    // Built once and shared by all managers. A type that is missing here gets no entry in dicFunc,
    // and lines that use it fail their check.
    static const std::map<F, bool (*)(const CommentaryMatchView*, CommentarySituation, int)> conditions = {
        {F::Random, &CommentaryFunc::ConditionRandom},
        {F::MatchType, &CommentaryFunc::ConditionMatchType},
        {F::PreInningScored, &CommentaryFunc::ConditionPreInningScored},
        {F::OverTime, &CommentaryFunc::ConditionOverTime},
        {F::GameResult, &CommentaryFunc::ConditionGameResult},
        {F::OutCount, &CommentaryFunc::ConditionOutCount},
        {F::Runner, &CommentaryFunc::ConditionRunner},
        {F::BatterAdmission, &CommentaryFunc::ConditionBatterAdmission},
        {F::ThreeBA_OrMore, &CommentaryFunc::ConditionThreeBA_OrMore},
        {F::HomerunBefore, &CommentaryFunc::ConditionHomerunBefore},
        {F::RunnerExist, &CommentaryFunc::ConditionRunnerExist},
        {F::FirstBall, &CommentaryFunc::ConditionFirstBall},
        {F::BallCount, &CommentaryFunc::ConditionBallCount},
        {F::BallJudge, &CommentaryFunc::ConditionBallJudge},
        {F::HoldBase, &CommentaryFunc::ConditionHoldBase},
        {F::FoulDirection, &CommentaryFunc::ConditionFoulDirection},
        {F::BuntDirection, &CommentaryFunc::ConditionBuntDirection},
        {F::InFieldHitDirection, &CommentaryFunc::ConditionInFieldHitDirection},
        {F::OutFieldHitDirection, &CommentaryFunc::ConditionOutFieldHitDirection},
        {F::DefenderCatch, &CommentaryFunc::ConditionDefenderCatch},
        {F::Hit, &CommentaryFunc::ConditionHit},
        {F::Homerun, &CommentaryFunc::ConditionHomerun},
        {F::FoulCall, &CommentaryFunc::ConditionFoulCall},
        {F::Error, &CommentaryFunc::ConditionError},
        {F::HustlePlay, &CommentaryFunc::ConditionHustlePlay},
        {F::DefenderThrow, &CommentaryFunc::ConditionDefenderThrow},
        {F::DefenderThrowResult, &CommentaryFunc::ConditionDefenderThrowResult},
        {F::HoldJudge, &CommentaryFunc::ConditionHoldJudge},
        {F::Steal, &CommentaryFunc::ConditionSteal},
        {F::StealSuccess, &CommentaryFunc::ConditionStealSuccess},
        {F::StealFail, &CommentaryFunc::ConditionStealFail},
    };
    const auto it = conditions.find(type);
    if (it == conditions.end()) return;
    // Captures this, so the stored functions are valid only as long as this manager stays where it
    // is.
    dicFunc[type] = [this, condition = it->second](CommentarySituation situation, int param) {
        if (!view_ && !reportedNoView_) {
            reportedNoView_ = true;
            Engine::Debug::LogError("[SOUND] the commentary has no view of the match: no condition holds");
        }
        // The view is fetched anew at each check, so a change of match is seen without registering
        // the conditions again.
        return condition(view_ ? view_() : nullptr, situation, param);
    };
}

void CommentaryManager::PlayCommentary(CommentarySituation situation) {
    const CommentatorData* row = CommentatorTBL::GetCommentatorData(situation);
    if (!row) return;
    // An equal priority passes: during a chain of priority 3, a request of 2 is dropped and
    // another 3 replaces it.
    if (row->Priority < curSoundPriority_) return;
    std::vector<std::string> chain;
    for (int id : row->CommentatorList) {
        if (id <= 0) continue;
        // A group with no matching file is left out, and the rest of the chain still plays in list
        // order.
        std::string name = GetCommentary(id);
        if (!name.empty()) chain.push_back(std::move(name));
    }
    if (chain.empty()) return;
    // Must come before the new priority is set, because StopSound puts it back to 0.
    StopSound();
    curSoundPriority_ = row->Priority;
    curSituation_ = situation;
    playList_.insert(playList_.end(), chain.begin(), chain.end());
    PlaySound();
}

void CommentaryManager::Update() {
    // Without a way to ask the voice, the chain does not advance here, and only its first file is
    // started.
    if (!playSound_ || !isPlaying_ || isPlaying_()) return;
    if (playList_.empty()) {
        // The list is already empty while the last file plays; the priority is released only now,
        // once that file has ended.
        StopSound();
    } else {
        PlaySound();
    }
}

std::string CommentaryManager::GetCommentary(int groupTID) const {
    const std::vector<CommentatorListData>* rows = CommentatorListTBL::GetCommentatorListData(groupTID);
    if (!rows) return {};
    // Holds pointers into the table's rows, so names are not copied until one is drawn.
    std::vector<const std::string*> passed;
    for (const CommentatorListData& data : *rows) {
        if (CommentatorConditionCheck(data)) passed.push_back(&data.FileName);
    }
    if (passed.empty()) return {};
    // The upper end is exclusive: with three candidates the draw is 0, 1 or 2.
    const int pick = random_(0, static_cast<int>(passed.size()));
    // A source outside the range would otherwise read past the list.
    if (pick < 0 || pick >= static_cast<int>(passed.size())) return {};
    return *passed[static_cast<std::size_t>(pick)];
}

bool CommentaryManager::CommentatorConditionCheck(const CommentatorListData& data) const {
    const auto it = dicFunc.find(data.Func);
    // An unknown function type counts as a failed condition, not as an unconditional line.
    return it != dicFunc.end() && it->second && it->second(data.type, data.Param);
}

void CommentaryManager::StopSound() {
    playList_.clear();
    curSoundPriority_ = 0;
}

void CommentaryManager::PlaySound() {
    if (playList_.empty() || !playSound_) return;
    try {
        playSound_(playList_.front());
        // Removed only after the call returned, so a throw leaves the name at the front.
        playList_.pop_front();
    } catch (const std::exception& e) {
        // The chain stays as it was; the next frame tries again.
        Engine::Debug::LogWarning(std::string("[SOUND] commentary play failed: ") + e.what());
    } catch (...) {
        Engine::Debug::LogWarning("[SOUND] commentary play failed");
    }
}

}  // namespace Match
