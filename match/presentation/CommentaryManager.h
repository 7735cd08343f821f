#pragma once

#include "tables/presentation/CommentarySituation.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

struct CommentatorListData;

namespace Match {

struct CommentaryMatchView;

// Chooses the commentary files of a situation and plays them one after another on one voice.
// One per match, owned by the match sound's commentary voice.
class CommentaryManager {
public:
    using PlaySoundFunc = std::function<void(const std::string&)>;
    using IsPlayingFunc = std::function<bool()>;
    using ConditionFunc = std::function<bool(CommentarySituation, int)>;
    // An integer in [min, max); the engine's seeded random when not given.
    using RandomRange = std::function<int(int, int)>;
    // The view of the running match the conditions read; null between matches.
    using MatchView = std::function<const CommentaryMatchView*()>;

    // Without a view every condition fails, and the first check logs it.
    CommentaryManager(PlaySoundFunc playSound, IsPlayingFunc isPlaying, MatchView view, RandomRange random = {});
    // The conditions refer to this manager.
    CommentaryManager(const CommentaryManager&) = delete;
    CommentaryManager& operator=(const CommentaryManager&) = delete;

    // A request of lower priority than the chain in progress is dropped; one that draws no file
    // leaves the chain alone; any other replaces it at once.
    void PlayCommentary(CommentarySituation situation);
    // Every frame of an unpaused match: the next file once the voice is silent.
    void Update();
    // One file drawn among the group's candidates whose condition holds; empty when none.
    std::string GetCommentary(int groupTID) const;
    bool CommentatorConditionCheck(const CommentatorListData& data) const;
    // Empties the chain; the file that plays goes on.
    void StopSound();
    void PlaySound();

    const std::deque<std::string>& playList() const { return playList_; }
    int curSoundPriority() const { return curSoundPriority_; }
    // The situation of the chain in progress.
    CommentarySituation curSituation() const { return curSituation_; }

private:
    void SetCommentaryConditionFunc();
    void SetConditionFunc(CommentatorFuncType type);

    PlaySoundFunc playSound_;
    IsPlayingFunc isPlaying_;
    MatchView view_;
    mutable bool reportedNoView_ = false;
    RandomRange random_;
    std::map<CommentatorFuncType, ConditionFunc> dicFunc;
    std::deque<std::string> playList_;
    int curSoundPriority_ = 0;
    CommentarySituation curSituation_ = CommentarySituation::None;
};

}  // namespace Match
