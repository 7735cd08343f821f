/*
 * Gives the match's effects, cheers and commentary their integer ids, a comparer that lets such
 * ids serve as sound-manager keys, and the interface for background music. Effect ids also travel
 * as plain int, as in IGameSound::PlaySound, so their numeric values matter beyond the
 * enumeration.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/sound/SoundTypes.h"
#include "base/sound/TSoundManager.h"

#include <cstddef>

namespace Match {

// Values run without a gap from 1 to Max at 43, then jump to 1010 through 1014. Max is therefore
// no upper bound: an array of Max elements covers CrowdJeer_Away at 42 but not InGameStart at
// 1010.
VESK_ENUM(EffectSoundType, int, (CallBall, 1), (CallBall2, 2), (CallBall3, 3), (CallBaseOnBalls, 4), (CallFair, 5),
          (CallFoul, 6), (CallHitByPitch, 7), (CallHomeRun, 8), (CallOut, 9), (CallHomeOut, 10), (CallSafe, 11),
          (CallHomeSafe, 12), (CallStrike, 13), (CallStrike2, 14), (CallStrikeOut, 15), (CallTime, 16),
          (CatcherCatch, 17), (DefenseCatch, 18), (CatchMiss, 19), (Hit1, 20), (Hit2, 21), (Hit3, 22), (Bunt, 23),
          (FenceHit, 24), (HitMiss1, 25), (Score, 26), (CrowdCheerHit_Home, 27), (CrowdCheerHomerun_Home, 28),
          (CrowdIdle, 29), (CrowdIdleFullcount, 30), (CrowdJeer_Home, 31), (DefenseThrow, 32), (RunnerSliding, 33),
          (DefenderSliding, 34), (PitchBall, 35), (HitByPitch, 36), (HitBump, 37), (BallAppear, 38),
          (BurningCrowd, 39), (CrowdCheerHit_Away, 40), (CrowdCheerHomerun_Away, 41), (CrowdJeer_Away, 42),
          (Max, 43), (InGameStart, 1010), (InGameInning, 1011), (InGameWin, 1012), (InGameLose, 1013),
          (InGamePlayerChange, 1014))

// Max is the voice of cheer songs chosen by file name.
VESK_ENUM(CheerSoundType, int, (Hit_Home, 1), (Homerun_Home, 2), (StrikeOut_Home, 3), (Hit_Away, 4),
          (Homerun_Away, 5), (StrikeOut_Away, 6), (Max, 7))

// The single commentary voice.
VESK_ENUM(CommentarySoundType, int, (Max, 0))

// Sound-manager keys compare and hash by their integer value.
template <class T>
class IntKeyComparer : public IEqualityComparer<T> {
public:
    bool Equals(T x, T y) const override { return static_cast<int>(x) == static_cast<int>(y); }
    // Uses the same int as Equals, so equal keys always hash alike: CallOut gives 9.
    std::size_t GetHashCode(T key) const override { return static_cast<std::size_t>(static_cast<int>(key)); }
};

// A background-music player that may be registered with the match sound.
class ISoundBGM {
public:
    virtual ~ISoundBGM() = default;
    virtual void PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime) = 0;
    virtual void StopBGMSound(BGMSoundType eType, float fadeTime) = 0;
    // Shares its name with the fading overload; a derived class that declares just one hides the
    // other from calls made through that class.
    virtual void StopBGMSound() = 0;
};

}  // namespace Match
