#pragma once

#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

// The ears of a scene. The volume and the pause are global, as the one output device is:
// the volume scales what every source would be heard at, and the pause freezes every source's
// playhead until it is lifted. A second enabled listener is reported, since only one hears.
class AudioListener : public Behaviour {
public:
    // 0 to 1.
    static float volume() { return volume_; }
    static void SetVolume(float value);
    static bool pause() { return pause_; }
    static void SetPause(bool value);
    // Volume 1 and no pause; for tearing down between runs.
    static void ResetGlobals();

protected:
    void OnEnable() override;

private:
    VESK_SERIALIZED(AudioListener);

    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
};

}  // namespace Engine
