#pragma once

#include "base/sound/SoundTypes.h"

// What plays the screens' sounds: the app sound implements it.
class IUISoundPlayer {
public:
    virtual ~IUISoundPlayer() = default;
    virtual void PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime) = 0;
    virtual void StopBGMSound() = 0;
};

// The screens' way to sound: bound by the app sound while it is up. Unbound, a call plays
// nothing and logs "[UISound] no UI sound player is bound (UISound::Bind)" once until the next Bind.
struct UISound {
    static void Bind(IUISoundPlayer* player);  // null unbinds
    static IUISoundPlayer* Bound();
    static void Play(UIEffectSound type);  // forced, no fade, no delay
    static void StopMusic();
};
