#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "ui/anim/TweenCompete.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
}  // namespace Engine

namespace Unit {

enum class TweenType { Scale = 0, Position = 1, Rotation = 2, Color = 3, Size = 4, Canvas_A = 5, Max = 6 };

enum class LoopType { Once = 0, Loop = 1 };

// A colour of one end of an entry: a colour of its own, or a theme colour id with an alpha.
struct TweenColorData {
    Engine::Color color = Engine::Color::white;
    int ID = 0;
    int alpha = 255;  // 0..255

    float colorA() const { return static_cast<float>(alpha) / 255.0f; }
};

// One entry of a tweener: what to animate on which rectangle, from where to where, how long.
struct TweenData {
    Engine::Ref<Engine::RectTransform> target;
    TweenType tweenType = TweenType::Scale;
    Engine::Vector3 vecFrom;
    Engine::Vector3 vecTo;
    bool isUseID = false;
    TweenColorData fromColor;
    TweenColorData toColor;
    float duration = 1.0f;
};

// The declarative UI animation of screens' assets: a list of entries that snap to their start
// or end, or play forward (start to end) or in reverse, all or one by index, after a delay of
// game time, once or back and forth for ever, reporting completion with the direction played.
// The tweens themselves run in the engine's tween library; each entry's completion reports.
class UnitTweener : public Engine::MonoBehaviour {
public:
    UnitTweener() = default;
    // A copy takes the configuration; it is not playing and nobody listens to it yet.
    UnitTweener(const UnitTweener& other);
    UnitTweener& operator=(const UnitTweener&) = delete;

    const std::vector<TweenData>& tweenList() const { return mList; }
    bool playOnStart() const { return mPlayOnStart; }
    LoopType loopType() const { return mLoopType; }
    float delayTime() const { return mDelayTime; }
    TweenCompete& onTweenComplete() { return mOnTweenComplete; }
    bool isPlaying() const { return isPlaying_; }

    void SetBeginState();
    void Set(bool bForward);

    void PlayForward();
    void PlayReverse();
    void PlayForward(int index);
    void PlayReverse(int index);
    void Play(bool bForward);
    void Play(int index, bool bForward);
    void Stop();

    // The tweener on the object, when there is one.
    static void Play(Engine::GameObject* obj, bool bForward);
    static void PlayForward(Engine::GameObject* obj);
    static void PlayReverse(Engine::GameObject* obj);
    static void Stop(Engine::GameObject* obj);

    // The colour an entry ends at in a direction: its own, or the theme's with the entry's alpha.
    static Engine::Color GetRealColor(const TweenData& data, bool bForward);
    // The vector shifted by the target's pivot times the screen size.
    static Engine::Vector3 CalcRealPosition(const TweenData& data, Engine::Vector3 vec);

    void OnEnable() override;
    void OnDisable() override;

    // Configuration of the asset.
    std::vector<TweenData> mList;
    bool mPlayOnStart = true;
    LoopType mLoopType = LoopType::Once;
    float mDelayTime = 0.0f;
    TweenCompete mOnTweenComplete;

private:
    void StartPlay(bool bForward, bool byIndex);
    Engine::Task DelayedPlay(bool bForward, bool byIndex);
    void PlayEntries(bool bForward, bool byIndex);
    void PlayEntry(const TweenData& data, bool bForward);
    // Snaps an entry to one end: vectors, the colour of its graphic, the alpha of its group.
    static void Apply(const TweenData& data, Engine::Vector3 vec, Engine::Color color, float alpha);
    void OnCompleteTween();

    bool isPlaying_ = false;
    bool isForward = false;
    int argIndex = 0;
};

}  // namespace Unit
