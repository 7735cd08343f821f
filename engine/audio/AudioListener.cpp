/*
 * Holds the volume and pause that AudioSource reads, and warns when a listener is enabled while
 * several are active.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

// std::clamp would pass NaN through, so it is turned into silence first.
void AudioListener::SetVolume(float value) { volume_ = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f); }

void AudioListener::SetPause(bool value) {
    if (value == pause_) return;
    // Playheads are worked out from the clock, so each one is pinned where it stands first.
    AudioSource::BeforeListenerPause();
    // Folding a playhead reads this flag, so it must keep its old value until the call above is
    // done.
    pause_ = value;
}

void AudioListener::ResetGlobals() {
    // Goes through SetPause so that playheads are pinned here too.
    SetPause(false);
    volume_ = 1.0f;
}

void AudioListener::OnEnable() {
    int listening = 0;
    for (AudioListener* listener : Object::FindObjectsOfType<AudioListener>()) {
        if (listener->isActiveAndEnabled()) ++listening;
    }
    if (listening > 1) {
        Debug::LogWarning("AudioListener on '" + name() + "': " + std::to_string(listening) +
                          " listeners are enabled; only one should be");
    }
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::AudioListener, "Engine.AudioListener", Engine::Behaviour) {}
