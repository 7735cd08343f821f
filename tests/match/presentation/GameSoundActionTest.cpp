/*
 * Checks the bridge that carries the mechanism's sound requests over to the match's sound. The
 * test installs a GameSoundAction, built over a recording IGameSound, as the sink of a callback
 * manager, sends it a run of effect and commentary requests, and compares the two recorded
 * sequences whole. A request that is lost, doubled, reordered or translated to the wrong
 * enumerator therefore fails.
 */
#include "match/hub/MatchParts.h"
#include "match/presentation/GameSoundAction.h"
#include "mechanism/hub/CallBackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameSoundActionTestLocal {

namespace {

using Sink = Vesk::Mechanism::CallBackManager::SoundPlayAction;
using Vesk::Mechanism::CallBackManager;
using Match::CheerSoundType;
using Match::EffectSoundType;

// Records what reaches the match's sound.
class HeardSound : public Match::IGameSound {
public:
    void Initialize() override {}
    void UpdateCommentary() override {}
    // The interface passes an effect as a plain int, so it is cast back here to let the
    // expectation compare enumerators.
    void PlaySound(int effectSoundType) override { effects.push_back(static_cast<EffectSoundType>(effectSoundType)); }
    void StopSound(EffectSoundType, float) override {}
    void PlayCheer(CheerSoundType) override {}
    void StopCheer(float) override {}
    bool isPlayingCheer() const override { return false; }
    void PlayCommentary(CommentarySituation type) override { situations.push_back(type); }
    void Pause(bool) override {}
    void Release() override {}

    std::vector<EffectSoundType> effects;
    std::vector<CommentarySituation> situations;
};

// The mechanism's requests go through its callback manager, as the fielders and runners make them.
TEST(GameSoundAction, TheFieldersSoundsAndCommentaryReachTheMatchSound) {
    // The action is built over the sound and the manager is given the action's address, so the
    // three are declared in that order and are destroyed in reverse.
    HeardSound sound;
    Match::GameSoundAction action(sound);
    CallBackManager callbacks;
    callbacks.SetSoundPlayAction(&action);
    for (auto type : {Sink::Mechanism_Effect_Sound::None, Sink::Mechanism_Effect_Sound::DefenseCatch,
                      Sink::Mechanism_Effect_Sound::CatchMiss, Sink::Mechanism_Effect_Sound::DefenseThrow,
                      Sink::Mechanism_Effect_Sound::RunnerSliding, Sink::Mechanism_Effect_Sound::DefenderSliding}) {
        callbacks.PlayEffectSound(type);
    }
    for (auto type : {Sink::Mechanism_Commentary::None, Sink::Mechanism_Commentary::Error,
                      Sink::Mechanism_Commentary::Hold, Sink::Mechanism_Commentary::Throw,
                      Sink::Mechanism_Commentary::HitCatch, Sink::Mechanism_Commentary::NiceCatch,
                      Sink::Mechanism_Commentary::Hit}) {
        callbacks.PlayCommentary(type);
    }
    // None asks for nothing.
    EXPECT_EQ(sound.effects, (std::vector<EffectSoundType>{EffectSoundType::DefenseCatch, EffectSoundType::CatchMiss,
                                                           EffectSoundType::DefenseThrow, EffectSoundType::RunnerSliding,
                                                           EffectSoundType::DefenderSliding}));
    // Seven requests leave six entries, because None is dropped. Three names change on the way:
    // Throw arrives as DefenderThrow, HitCatch as BallCatchByDefender and NiceCatch as Hustle.
    EXPECT_EQ(sound.situations,
              (std::vector<CommentarySituation>{CommentarySituation::Error, CommentarySituation::Hold,
                                                CommentarySituation::DefenderThrow,
                                                CommentarySituation::BallCatchByDefender, CommentarySituation::Hustle,
                                                CommentarySituation::Hit}));
}

}  // namespace

}  // namespace GameSoundActionTestLocal
