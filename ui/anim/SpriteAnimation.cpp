/*
 * Steps through the sprites from Update, one frame at most per call, whenever the clock passes the
 * due time in mUpdate. Disabling the component rewinds it, so enabling it again with isPlayOnAwake
 * set begins anew from startFrame.
 */
#include "ui/anim/SpriteAnimation.h"

#include "base/timers/RealTime.h"
#include "engine/asset/Sprite.h"
#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Unit {

void SpriteAnimation::Play() {
    if (target) isPlaying_ = true;
}

void SpriteAnimation::Stop() {
    if (target) isPlaying_ = false;
}

// Changes only the state; the image keeps its sprite until the next step.
void SpriteAnimation::Reset() {
    isPlaying_ = false;
    frameIndex_ = startFrame;
}

int SpriteAnimation::RepeatIndex(int index, int count) {
    if (count <= 0) return 0;
    // In 64 bits, so adding the count to a very negative index cannot overflow.
    long long i = index;
    // Adds enough whole counts to make the index positive: for -7 and 3 that is (7 / 3 + 1) * 3 =
    // 9, giving 2. For -3 it gives 3, which the remainder below brings to 0.
    if (i < 0) i += (-i / count + 1) * static_cast<long long>(count);
    return static_cast<int>(i % count);
}

void SpriteAnimation::Start() {
    if (!isPlayOnAwake) return;
    Reset();
    Play();
}

void SpriteAnimation::OnEnable() {
    if (isPlayOnAwake) Play();
}

void SpriteAnimation::OnDisable() {
    Stop();
    Reset();
}

void SpriteAnimation::Update() {
    if (!isPlaying_ || frames.empty()) return;
    const float t = isIgnorTimeScale ? RealTime::time() : Engine::Time::time();
    if (!(t > mUpdate)) return;
    mUpdate = t;
    const int count = static_cast<int>(frames.size());
    const int next = framerate > 0 ? frameIndex_ + 1 : frameIndex_ - 1;
    // A single run stops here with the index and sprite of its last step.
    if (!isLoop && (next < 0 || next >= count)) {
        isPlaying_ = false;
        return;
    }
    frameIndex_ = RepeatIndex(next, count);
    // At 20 frames a second the next step is due 0.05 s after this one. Counting from t means late
    // steps are not caught up. A rate of 0 skips the division and steps whenever time has
    // advanced.
    if (framerate != 0) mUpdate = t + std::fabs(1.0f / static_cast<float>(framerate));
    if (Engine::Image* image = target.get()) image->SetSprite(frames[static_cast<size_t>(frameIndex_)]);
}

}  // namespace Unit

VESK_COMPONENT(Unit::SpriteAnimation, "Unit.SpriteAnimation", Engine::MonoBehaviour) {
    f.Field("target", &Unit::SpriteAnimation::target);
    f.Field("frames", &Unit::SpriteAnimation::frames);
    f.Field("framerate", &Unit::SpriteAnimation::framerate);
    f.Field("startFrame", &Unit::SpriteAnimation::startFrame);
    f.Field("isPlayOnAwake", &Unit::SpriteAnimation::isPlayOnAwake);
    f.Field("isIgnorTimeScale", &Unit::SpriteAnimation::isIgnorTimeScale);
    f.Field("isLoop", &Unit::SpriteAnimation::isLoop);
}
