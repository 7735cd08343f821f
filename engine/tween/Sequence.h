#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Tweens and callbacks placed on one time line. A tween added here stops running on its own
// and is driven by the sequence; its start value is read when the sequence reaches it, so two
// tweens of the same value in a row chain. Callbacks fire when the time line passes them going
// forward. The sequence's own ease is not used; each tween keeps its own.
class SequenceCore : public TweenCore {
public:
    void Insert(float atPosition, std::shared_ptr<TweenCore> tween);
    void InsertCallback(float atPosition, std::function<void()> callback);
    // The end of the time line as it stands.
    float end() const { return duration; }
    // Where the last Append placed its tween (where Join places the next).
    float lastStart() const { return lastStart_; }
    void MarkLastStart(float at) { lastStart_ = at; }
    // Moves everything already placed later by the given time.
    void ShiftAll(float by);
    void Extend(float newEnd) { duration = newEnd > duration ? newEnd : duration; }

protected:
    void ApplyLoopTime(int loopIndex, float localTime) override;

private:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void FireCallbacks(float after, float upTo);
    void ApplyItems(float time, bool backwards);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float lastTime_ = -1.0f;  // of the callbacks: where the time line last stood going forward
    float lastApplied_ = 0.0f;
    int lastLoop_ = 0;
};

// A handle to a sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    // At the end of the time line.
    Sequence& Append(const Tween& tween);
    // At the start of the tween appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    SequenceCore* Open() const;

    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace Engine
