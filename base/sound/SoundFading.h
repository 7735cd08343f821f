#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Moves sources' volumes toward a target a little every frame, on game time (a time scale of 0
// freezes the fades), and stops a source whose fall passes below silence. One pending fade per
// source; every starter replaces the source's earlier fade. Lives on a sound manager's root.
class SoundFading : public Engine::Behaviour {
public:
    class FadeInfo {
    public:
        FadeInfo(Engine::AudioSource* aud, float val, float slp) : audio(aud), value(val), slope(slp) {}

        // One step; true when the fade has finished. A source that is gone finishes it.
        bool Update(float deltaTime);

        Engine::Ref<Engine::AudioSource> audio;
        float value = 0.0f;  // the target volume
        float slope = 0.0f;  // volume per second, signed
    };

    bool FadeIn(Engine::AudioSource* audio, float volume, float speed);
    bool FadeOut(Engine::AudioSource* audio, float volume, float speed);
    // Up or down, whichever leads to volume.
    bool Fading(Engine::AudioSource* audio, float volume, float speed);
    bool Remove(const Engine::AudioSource* audio);
    bool IsExists(const Engine::AudioSource* audio) const;
    // The test every starter makes: false for no source, one that is not playing or one already
    // at volume; a speed of 0 or less sets the volume at once and is false too.
    bool IsValid(Engine::AudioSource* audio, float volume, float speed) const;
    void Clear();

    const std::vector<FadeInfo>& pending() const { return fadeInfos; }

    void Update() override;

protected:
    // The frame's update only while some fade is pending; a fade started during the update is
    // stepped in that frame when this comes after its starter, as if it were always called.
    std::uint32_t TakenHooks() const override;

private:
    void Append(Engine::AudioSource* audio, float volume, float slope);

    std::vector<FadeInfo> fadeInfos;       // in the order they were started
    std::vector<std::size_t> clearInfos;   // the fades that finish in one step
};
