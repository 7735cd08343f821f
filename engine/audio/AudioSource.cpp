/*
 * Simulates playback by arithmetic on the clock, with no per-frame update. A playhead stores a
 * position, a remaining delay and the clock time both were taken at; Position works out the
 * current place when asked. Whatever changes the rate or freezes and thaws the heads must
 * therefore fold them first, under the old settings. The main clip and the one-shots have separate
 * playheads but share one state, pitch and pause.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// Every source alive, so the listener's pause reaches them all.
std::vector<AudioSource*>& LiveSources() {
    // Holds plain pointers: both constructors add the source and the destructor removes it, so
    // none outlives its object.
    static std::vector<AudioSource*> sources;
    return sources;
}

void Forget(AudioSource* source) {
    auto& live = LiveSources();
    live.erase(std::remove(live.begin(), live.end(), source), live.end());
}

}  // namespace

AudioSource::AudioSource() { LiveSources().push_back(this); }

// Copies the settings but not the playback, so the copy starts stopped with no one-shots. It must
// register itself, or a listener pause would miss it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {
    LiveSources().push_back(this);
}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    Behaviour::operator=(other);
    clip_ = other.clip_;
    loop_ = other.loop_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    mute_ = other.mute_;
    playOnAwake_ = other.playOnAwake_;
    return *this;
}

AudioSource::~AudioSource() { Forget(this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (state_ != State::Stopped && mainPlaying_) {
        // One-shots keep the source in its present state, playing or paused; without them it
        // stops.
        state_ = shots_.empty() ? State::Stopped : state_;
        mainPlaying_ = false;
    }
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool value) {
    if (value == loop_) return;
    // A looping playhead past the end wraps; keep the place it is heard at.
    if (mainPlaying_ && loop_ && clip_ && clip_->length() > 0.0f) {
        // A looping position grows past the clip's length. In a 4 s clip a head at 10 s is heard
        // at 2 s; left at 10, it would count as finished once loop_ is off. Folding first makes
        // position current.
        Fold(head_);
        head_.position = std::fmod(head_.position, static_cast<double>(clip_->length()));
    }
    loop_ = value;
}

void AudioSource::SetVolume(float value) { volume_ = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f); }

void AudioSource::SetPitch(float value) {
    // Time already played must count at the old rate. Two seconds at pitch 1 and then one at pitch
    // 2 give 4 s; without the fold, all three would count double and give 6.
    FoldAll();
    pitch_ = std::clamp(std::isnan(value) ? 1.0f : value, 0.0f, 3.0f);
}

void AudioSource::Play() { StartPlaying(0.0f); }

// A negative or NaN delay fails the comparison and becomes 0.
void AudioSource::PlayDelayed(float delay) { StartPlaying(delay > 0.0f ? delay : 0.0f); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource on '" + name() + "': a one-shot needs a clip");
        return;
    }
    if (!CanPlay()) return;
    // Finished shots are not removed when they end, so they are cleared out here before another is
    // added.
    DropFinishedShots();
    AudioClipData::LoadAudioData(clip);
    shots_.push_back({std::move(clip), volumeScale, {Now(), 0.0, 0.0}});
    // A paused source stays paused, and the new shot waits at 0 until UnPause.
    if (state_ == State::Stopped) state_ = State::Playing;
    ++playCount_;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    mainPlaying_ = false;
    shots_.clear();
    head_ = {};
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Folded while still Playing, so the time up to now is added to each position.
    FoldAll();
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    // Folded while still Paused: positions stay put and the anchors move to now, which keeps the
    // length of the pause from being counted as playback.
    FoldAll();
    state_ = State::Playing;
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing) return false;
    // A main clip still waiting out its delay is not finished, so it counts as playing.
    if (mainPlaying_ && !MainFinished()) return true;
    return std::any_of(shots_.begin(), shots_.end(), [this](const OneShot& shot) {
        return !(Started(shot.head) && Position(shot.head) >= shot.clip->length());
    });
}

bool AudioSource::isDelayed() const { return isPlaying() && mainPlaying_ && !Started(head_); }

float AudioSource::time() const {
    if (state_ == State::Stopped || !mainPlaying_ || !clip_ || MainFinished()) return 0.0f;
    const double position = Position(head_);
    const double length = clip_->length();
    // Position 9 in a 4 s loop reads as 1. A length of 0 is kept out because fmod would return
    // NaN.
    if (loop_ && length > 0.0) return static_cast<float>(std::fmod(position, length));
    return static_cast<float>(position);
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // Moves the anchor to now; otherwise time played before the seek would be added to the new
    // position.
    FoldAll();
    head_.position = std::clamp(static_cast<double>(std::isnan(seconds) ? 0.0f : seconds), 0.0,
                                static_cast<double>(clip_->length()));
}

float AudioSource::audibleVolume() const {
    if (mute_ || AudioListener::pause() || state_ != State::Playing || !mainPlaying_) return 0.0f;
    if (MainFinished() || !Started(head_)) return 0.0f;
    return volume_ * AudioListener::volume();
}

void AudioSource::BeforeListenerPause() {
    // Relies on the caller changing the pause flag afterwards: on pausing, elapsed time is still
    // added, and on lifting the pause it is dropped.
    for (AudioSource* source : LiveSources()) source->FoldAll();
}

void AudioSource::OnEnable() {
    // Since disabling stops the source, enabling it again starts the clip from the beginning.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

double AudioSource::Now() { return Time::unscaledTimeAsDouble(); }

bool AudioSource::Frozen() const { return state_ == State::Paused || AudioListener::pause(); }

double AudioSource::Position(const Playhead& head) const {
    const double elapsed = Frozen() ? 0.0 : Now() - head.anchorClock;
    // With a delay of 1 s and pitch 2, 3 s after the anchor the head has moved (3 - 1) * 2 = 4 s.
    // The max holds it still during the delay.
    return head.position + std::max(0.0, elapsed - head.delay) * pitch_;
}

bool AudioSource::Started(const Playhead& head) const {
    if (head.delay <= 0.0) return true;
    // Delay is what remained at the last fold, so a frozen head with some left has not started.
    return !Frozen() && Now() - head.anchorClock >= head.delay;
}

void AudioSource::Fold(Playhead& head) const {
    // Elapsed time and position are taken before delay and anchor are overwritten, as both depend
    // on the old values. With anchor 10, delay 1 and the clock at 10.4, the position stays, the
    // delay becomes 0.6 and the anchor 10.4.
    const double elapsed = Frozen() ? 0.0 : Now() - head.anchorClock;
    head.position = Position(head);
    head.delay = std::max(0.0, head.delay - elapsed);
    head.anchorClock = Now();
}

void AudioSource::FoldAll() {
    Fold(head_);
    for (OneShot& shot : shots_) Fold(shot.head);
}

bool AudioSource::MainFinished() const {
    // A looping clip never finishes.
    if (!clip_ || loop_) return false;
    return Started(head_) && Position(head_) >= clip_->length();
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("AudioSource on '" + name() + "': cannot play while disabled or inactive");
    return false;
}

void AudioSource::StartPlaying(float delay) {
    if (!clip_ || !CanPlay()) return;
    // If the source was paused, its one-shots resume when the state becomes Playing; folding now
    // keeps their paused time out.
    FoldAll();
    AudioClipData::LoadAudioData(clip_);
    head_ = {Now(), 0.0, static_cast<double>(delay)};
    mainPlaying_ = true;
    state_ = State::Playing;
    ++playCount_;
}

void AudioSource::DropFinishedShots() {
    std::erase_if(shots_, [this](const OneShot& shot) {
        return Started(shot.head) && Position(shot.head) >= shot.clip->length();
    });
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::AudioSource, "Engine.AudioSource", Engine::Behaviour) {
    using Engine::AudioSource;
    f.Field("clip", &AudioSource::clip_);
    f.Field("loop", &AudioSource::loop_);
    // Volume and pitch are set through their setters, so values read in are clamped like those set
    // from code.
    f.Property<float>(
        "volume", [](const AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.SetVolume(v); });
    f.Property<float>(
        "pitch", [](const AudioSource& s) { return s.pitch(); }, [](AudioSource& s, float v) { s.SetPitch(v); });
    f.Field("mute", &AudioSource::mute_);
    f.Field("playOnAwake", &AudioSource::playOnAwake_);
}
