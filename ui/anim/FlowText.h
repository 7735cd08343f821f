#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <functional>

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Unit {

enum class FlowType { EndOfText = 0, EndOfMask = 1 };
enum class FlowDir { Up = 0, Down = 1, Left = 2, Right = 3 };

// Scrolls a text inside its mask so a text too long for its box can be read: far enough to
// show its end, or all the way past the mask; reports the end of each flow.
class FlowText : public Engine::MonoBehaviour {
public:
    using OnTweenFinish = Engine::Event<>;

    FlowText() = default;
    // A copy takes the configuration, with no listeners and no flow.
    FlowText(const FlowText& other);
    FlowText& operator=(const FlowText&) = delete;

    Engine::Text* target() const { return mTarget.get(); }
    Engine::RectTransform* maskArea() const { return mMask.get(); }
    float delayTime() const { return mDelay; }
    float duration() const { return mDuration; }
    FlowType flowType() const { return mType; }
    FlowDir flowDir() const { return mDir; }
    bool isPlay() const { return isPlay_; }

    void Play();
    void SetBeginState();
    void Stop();
    void StartFlow();
    // The end of a flow; also called by name after the time of a flow that did not move.
    void OnCompleteTween();

    Engine::EventToken AddFlowEndCallBack(std::function<void()> action) { return mTweenFinish.Add(std::move(action)); }
    void RemoveFlowEndCallBack(Engine::EventToken action) { mTweenFinish.Remove(action); }
    void ClearFlowEndCallBack() { mTweenFinish.Clear(); }

    void Start() override;

    // Configuration of the asset.
    Engine::Ref<Engine::Text> mTarget;
    Engine::Ref<Engine::RectTransform> mMask;
    float mDelay = 0.0f;
    float mDuration = 2.0f;
    FlowType mType = FlowType::EndOfText;
    FlowDir mDir = FlowDir::Up;

private:
    void FlowTo(Engine::Vector3 end);
    Engine::RectTransform* TextRect() const;

    OnTweenFinish mTweenFinish;
    bool isPlay_ = false;
    Engine::Vector3 vecFrom;
};

}  // namespace Unit
