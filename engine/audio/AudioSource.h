#pragma once

#include "engine/asset/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/serialize/ComponentRegistry.h"

#include <memory>
#include <vector>

namespace Engine {

// A sound player on a game object. Nothing is heard: the source keeps its playhead on the
// unscaled clock (audio goes on while game time is slowed or stopped), moving pitch seconds of
// clip per second, and a non-looping sound has finished once the playhead reaches the clip's
// length. AudioListener::SetPause freezes every playhead. A delayed start counts as playing
// from the call on, silent until the delay has passed, so a fade can be started with it.
// Disabling the source or deactivating its object stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool value);
    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float value);
    // The playback rate, 0 to 3; 0 holds the playhead.
    float pitch() const { return pitch_; }
    void SetPitch(float value);
    bool mute() const { return mute_; }
    void SetMute(bool value) { mute_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // From the start of the clip, now; a source that plays starts again.
    void Play();
    void PlayDelayed(float delay);
    // A second, unrelated playback of the clip that Stop also ends; the main clip is untouched.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Playing, delayed or sounding a one-shot; false once paused, stopped or finished.
    bool isPlaying() const;
    // Waiting out the delay of PlayDelayed.
    bool isDelayed() const;
    // The playhead of the main clip in seconds; 0 when nothing plays.
    float time() const;
    void SetTime(float seconds);

    // What would reach the speakers from the main clip: 0 unless it sounds now, else the volume
    // with mute and the listener's volume applied.
    float audibleVolume() const;
    // Every Play, PlayDelayed and PlayOneShot that went through; tests read restarts from it.
    int playCount() const { return playCount_; }

    // The listener is about to freeze or thaw every playhead.
    static void BeforeListenerPause();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VESK_SERIALIZED(AudioSource);

    // Seconds of clip played since the anchor, with the delay still to wait before it moves.
    struct Playhead {
        double anchorClock = 0.0;
        double position = 0.0;
        double delay = 0.0;
    };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        Playhead head;
    };
    enum class State { Stopped, Playing, Paused };

    static double Now();
    bool Frozen() const;
    double Position(const Playhead& head) const;
    bool Started(const Playhead& head) const;
    // Brings the anchor to now, so a change of rate or pause applies from here on.
    void Fold(Playhead& head) const;
    void FoldAll();
    bool MainFinished() const;
    bool CanPlay() const;
    void StartPlaying(float delay);
    void DropFinishedShots();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;

    State state_ = State::Stopped;
    bool mainPlaying_ = false;  // the main clip, as opposed to one-shots only
    Playhead head_;
    std::vector<OneShot> shots_;
    int playCount_ = 0;
};

}  // namespace Engine
