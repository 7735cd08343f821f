#pragma once

#include "mechanism/hub/CallBackManager.h"

namespace Match {

class IGameSound;

// The mechanism's sound sink: the fielders' catches, misses, throws and slides, and the
// commentary they call for, played through the match's sound. Owned by the GameManager, which
// registers it with the mechanism while the match's sound lives.
class GameSoundAction : public Vesk::Mechanism::CallBackManager::SoundPlayAction {
public:
    explicit GameSoundAction(IGameSound& sound) : sound_(sound) {}

    void PlayCommentary(Mechanism_Commentary type) override;
    void PlayEffectSound(Mechanism_Effect_Sound type) override;

private:
    IGameSound& sound_;
};

}  // namespace Match
