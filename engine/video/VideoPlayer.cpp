/*
 * Simulates playback by comparing the unscaled clock with a stored start time. Play sets that
 * start, time() measures from it, and Update detects the end of the clip and raises
 * loopPointReached.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"

VESK_COMPONENT_FIELDS(Engine::VideoPlayer, "Engine.VideoPlayer", Engine::Behaviour) {
    using Engine::VideoPlayer;
    f.Field("clip", &VideoPlayer::clip_);
    f.Field("isLooping", &VideoPlayer::looping_);
}

namespace Engine {

double VideoPlayer::Now() { return Time::unscaledTimeAsDouble(); }

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::Play() {
    if (!clip_) {
        Debug::LogWarning("[VideoPlayer] Play without a clip on " + name());
        return;
    }
    playing_ = true;
    startClock_ = Now();
    ++playCount_;
}

void VideoPlayer::Stop() { playing_ = false; }

double VideoPlayer::time() const { return playing_ ? Now() - startClock_ : 0.0; }

void VideoPlayer::SetDirectAudioVolume(int trackIndex, float volume) {
    if (trackIndex < 0) {
        Debug::LogWarning("[VideoPlayer] no audio track " + std::to_string(trackIndex));
        return;
    }
    volumes_[trackIndex] = Mathf::Clamp01(volume);
}

float VideoPlayer::GetDirectAudioVolume(int trackIndex) const {
    // A lookup with find adds no entry for a track that was never set.
    const auto it = volumes_.find(trackIndex);
    return it == volumes_.end() ? 1.0f : it->second;
}

void VideoPlayer::Update() {
    if (!playing_ || !clip_) return;
    // The small tolerance absorbs rounding, so a frame that falls a hair short of the length still
    // counts as the end.
    if (Now() - startClock_ + 1e-9 < clip_->length()) return;
    if (looping_) {
        // Advancing by the length keeps the overshoot: a 2 s clip started at 10.0 and checked at
        // 12.1 restarts from 12.0, with 0.1 s played. A clip of zero length restarts at the
        // current time.
        startClock_ += clip_->length() > 0.0 ? clip_->length() : Now() - startClock_;
    } else {
        playing_ = false;
    }
    // A handler may set the next clip and play it; that start stands.
    loopPointReached.Invoke(this);
}

}  // namespace Engine
