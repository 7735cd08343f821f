/*
 * Keeps a list of volume ramps and steps each of them once per frame. The starters test their
 * request with IsValid and pass it to Append, while Update drops the ramps that have ended.
 * Whatever changes the list calls RetakeHooks afterwards, because TakenHooks depends on whether
 * the list is empty.
 */
#include "base/sound/SoundFading.h"

#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

bool SoundFading::FadeInfo::Update(float deltaTime) {
    Engine::AudioSource* source = audio.get();
    if (!source) return true;
    // Passing the target ends the fade; landing exactly on it takes one more step. Falling to 0.2,
    // a step to 0.15 is held at 0.2 and the source plays on; falling to 0, a step to -0.04 sets 0
    // and stops it.
    const float v = source->volume() + slope * deltaTime;
    if (slope < 0.0f) {
        if (v < value) {
            source->SetVolume(value);
            if (v < 0.0f) source->Stop();
            return true;
        }
    } else if (v > value) {
        source->SetVolume(value);
        return true;
    }
    source->SetVolume(v);
    return false;
}

bool SoundFading::FadeIn(Engine::AudioSource* audio, float volume, float speed) {
    // IsValid must come first: it rules out a null source before the volume is read. A source
    // already louder than the target is refused, as this only raises.
    if (!IsValid(audio, volume, speed) || audio->volume() > volume) return false;
    Append(audio, volume, speed);
    return true;
}

bool SoundFading::FadeOut(Engine::AudioSource* audio, float volume, float speed) {
    if (!IsValid(audio, volume, speed) || audio->volume() < volume) return false;
    Append(audio, volume, -speed);
    return true;
}

bool SoundFading::Fading(Engine::AudioSource* audio, float volume, float speed) {
    if (!IsValid(audio, volume, speed)) return false;
    Append(audio, volume, volume > audio->volume() ? speed : -speed);
    return true;
}

bool SoundFading::Remove(const Engine::AudioSource* audio) {
    const auto it = std::find_if(fadeInfos.begin(), fadeInfos.end(),
                                 [audio](const FadeInfo& info) { return info.audio.get() == audio; });
    if (it == fadeInfos.end()) return false;
    fadeInfos.erase(it);
    RetakeHooks();
    return true;
}

void SoundFading::Clear() {
    fadeInfos.clear();
    RetakeHooks();
}

std::uint32_t SoundFading::TakenHooks() const { return fadeInfos.empty() ? AllHooks & ~UpdateHook : AllHooks; }

bool SoundFading::IsExists(const Engine::AudioSource* audio) const {
    return std::any_of(fadeInfos.begin(), fadeInfos.end(),
                       [audio](const FadeInfo& info) { return info.audio.get() == audio; });
}

bool SoundFading::IsValid(Engine::AudioSource* audio, float volume, float speed) const {
    if (!audio || !audio->isPlaying() || audio->volume() == volume) return false;
    if (speed <= 0.0f) {
        // This test has a side effect: the volume jumps here, yet the starter still reports false
        // because no fade was queued.
        audio->SetVolume(volume);
        return false;
    }
    return true;
}

void SoundFading::Update() {
    if (fadeInfos.empty()) return;
    const float delta = Engine::Time::deltaTime();
    for (std::size_t i = 0; i < fadeInfos.size(); ++i) {
        if (fadeInfos[i].Update(delta)) clearInfos.push_back(i);
    }
    // Back to front, so the earlier indices stay valid.
    for (auto it = clearInfos.rbegin(); it != clearInfos.rend(); ++it) {
        fadeInfos.erase(fadeInfos.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    // The list is a member, so it must be emptied or the next frame would erase by stale indices.
    clearInfos.clear();
    RetakeHooks();
}

void SoundFading::Append(Engine::AudioSource* audio, float volume, float slope) {
    Remove(audio);
    fadeInfos.emplace_back(audio, volume, slope);
    RetakeHooks();
}

VESK_COMPONENT(SoundFading, "SoundFading", Engine::Behaviour) {}
