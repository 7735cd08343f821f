#pragma once

#include "engine/asset/VideoClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/serialize/ComponentRegistry.h"

#include <map>
#include <memory>

namespace Engine {

class RenderTexture;

// A video player on a game object. Nothing is drawn or heard: the player keeps its playhead on
// the unscaled virtual clock, records the texture it would draw into and the volume of each
// audio track, and raises loopPointReached on the first frame at or past the clip's length.
// A looping player raises it at each pass and plays on; a player that does not loop stops.
class VideoPlayer : public Behaviour {
public:
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<VideoClip> clip);
    bool isLooping() const { return looping_; }
    void SetLooping(bool value) { looping_ = value; }

    // From the start of the clip, now; a player that plays starts again. Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds of the clip played; 0 when stopped.
    double time() const;

    // Tracks are numbered from 0; a track never set plays at 1.
    void SetDirectAudioVolume(int trackIndex, float volume);
    float GetDirectAudioVolume(int trackIndex) const;

    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // Every Play that started a clip; tests read restarts from it.
    int playCount() const { return playCount_; }

    Event<VideoPlayer*> loopPointReached;

    void Update() override;

protected:
    void OnDisable() override { Stop(); }

private:
    VESK_SERIALIZED(VideoPlayer);

    static double Now();

    std::shared_ptr<VideoClip> clip_;
    bool looping_ = false;
    std::shared_ptr<RenderTexture> targetTexture_;
    std::map<int, float> volumes_;
    bool playing_ = false;
    double startClock_ = 0.0;
    int playCount_ = 0;
};

}  // namespace Engine
