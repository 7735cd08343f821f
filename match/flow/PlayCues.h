#pragma once

#include "match/hub/MatchParts.h"
#include "match/state/Player.h"
#include "mechanism/hub/IPlayFunctions.h"
#include "mechanism/hub/Instance.h"

// Small cues the play flow's states and modules give through the match's parts; each does
// nothing without its part.
namespace Match::PlayCues {

inline bool IsLeft(const Player* player) { return player && player->isLeftHand; }

// The direction's length in seconds; 0 without a direction part.
inline float Direct(IGameDirection* direction, IngameDirectionType type, bool mirror = false,
                    Vesk::Mechanism::E_PLAYER_POSITION position = Vesk::Mechanism::E_PLAYER_POSITION::TOTAL) {
    return direction ? direction->PlayDirection(type, mirror, position, false) : 0.0f;
}

inline void Sound(IGameSound* sound, EffectSoundType type) {
    if (sound) sound->PlaySound(static_cast<int>(type));
}

inline void StopSound(IGameSound* sound, EffectSoundType type, float fade) {
    if (sound) sound->StopSound(type, fade);
}

inline void Say(IGameSound* sound, CommentarySituation type) {
    if (sound) sound->PlayCommentary(type);
}

// 0 while the mechanism has no play functions.
inline int Runners(Vesk::Mechanism::RunnerCountType type) {
    const Vesk::Mechanism::IPlayFunctions* f = Vesk::Mechanism::Instance::PLAY_FUNCTIONS();
    return f ? f->GetRunnerCount(type) : 0;
}

}  // namespace Match::PlayCues
