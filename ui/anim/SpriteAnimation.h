#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Unit {

// Plays a list of sprites on an image at a frame rate: forwards, or backwards for a rate of 0
// or less; once or wrapping round; in real time or game time.
class SpriteAnimation : public Engine::MonoBehaviour {
public:
    bool isPlaying() const { return isPlaying_; }
    int frameIndex() const { return frameIndex_; }

    void Play();
    void Stop();
    void Reset();

    // index wrapped into 0..count-1 (0 for an empty list).
    static int RepeatIndex(int index, int count);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Configuration of the asset.
    Engine::Ref<Engine::Image> target;
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    int framerate = 20;
    int startFrame = 0;
    bool isPlayOnAwake = true;
    bool isIgnorTimeScale = true;
    bool isLoop = true;

private:
    bool isPlaying_ = false;
    int frameIndex_ = 0;
    float mUpdate = 0.0f;
};

}  // namespace Unit
