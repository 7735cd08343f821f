/*
 * Builds a time line of tweens and callbacks and plays it as one tween. The Sequence handle places
 * items through SequenceCore, which extends its duration as they arrive. During play the base
 * class works out the loop and the local time, and ApplyLoopTime passes that time on to the items,
 * then fires the callbacks it crossed. Items may be placed only until the sequence starts.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Debug.h"

#include <algorithm>

namespace Engine {

void SequenceCore::Insert(float atPosition, std::shared_ptr<TweenCore> tween) {
    // A sequence holding itself would own itself and recurse without end when played.
    if (!tween || tween.get() == this) return;
    if (tween->IsEndless()) {
        // An endless tween would make the time line endless; it runs once here.
        Debug::LogWarning("Tween: an endless tween put in a sequence runs one loop");
        // Must come before FullDuration is read below, which would otherwise be infinite.
        tween->loops = 1;
    }
    tween->inSequence = true;
    const float at = std::max(atPosition, 0.0f);
    // The tween's length is read once here, so a later change to its delay or loops does not move
    // the end.
    duration = std::max(duration, at + tween->FullDuration());
    items_.push_back(Item{at, std::move(tween), {}});
}

void SequenceCore::InsertCallback(float atPosition, std::function<void()> callback) {
    if (!callback) return;
    const float at = std::max(atPosition, 0.0f);
    duration = std::max(duration, at);
    items_.push_back(Item{at, nullptr, std::move(callback)});
}

void SequenceCore::ShiftAll(float by) {
    if (!(by > 0.0f)) return;
    for (Item& item : items_) item.at += by;
    lastStart_ += by;
    duration += by;
}

void SequenceCore::ApplyLoopTime(int loopIndex, float localTime) {
    const bool forward = IsForwardLoop(loopIndex);
    // A backward loop reads the time line from its end: with duration 4, local time 1 stands for
    // 3.
    const float time = forward ? localTime : duration - localTime;
    if (loopIndex != lastLoop_) {
        // Callbacks the last frame of the old loop skipped over still fire.
        if (IsForwardLoop(lastLoop_)) FireCallbacks(lastTime_, duration);
        // FireCallbacks leaves out its lower bound, so a start below 0 is needed for a callback at
        // 0 to fire in the new loop.
        lastTime_ = -1.0f;
        lastLoop_ = loopIndex;
    }
    if (killed) return;
    // The jump from the end of one loop to the start of a Restart loop also counts as going back.
    ApplyItems(time, time < lastApplied_);
    lastApplied_ = time;
    if (killed) return;
    if (forward) {
        FireCallbacks(lastTime_, time);
        lastTime_ = time;
    }
}

// Going back, later tweens go first, so an earlier tween of the same value has the last word.
void SequenceCore::ApplyItems(float time, bool backwards) {
    const auto apply = [&](Item& item) {
        if (!item.tween || item.tween->killed || item.tween->TargetLost()) return;
        // A tween at 2 gets 1.5 when the time line is at 3.5. Before its place it gets a negative
        // time, which puts a started tween back to its start.
        item.tween->Goto(time - item.at);
    };
    if (backwards) {
        for (size_t i = items_.size(); i-- > 0 && !killed;) apply(items_[i]);
    } else {
        for (size_t i = 0; i < items_.size() && !killed; ++i) apply(items_[i]);
    }
}

// The range excludes after and includes upTo, so a callback at 2 fires in the step from 1.9 to 2
// and not again in the next.
void SequenceCore::FireCallbacks(float after, float upTo) {
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        const Item& item = items_[i];
        if (item.callback && item.at > after && item.at <= upTo) item.callback();
    }
}

SequenceCore* Sequence::Open() const {
    // The time line is fixed once it has started.
    return sequence_ && !sequence_->killed && !sequence_->started ? sequence_.get() : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Open(); s && tween.core()) {
        // Taken before Insert moves the end. Appending 2 seconds and then 1 places them at 0 and
        // 2, and Join then uses 2.
        const float at = s->end();
        s->Insert(at, tween.core());
        s->MarkLastStart(at);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Open(); s && tween.core()) s->Insert(s->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* s = Open(); s && tween.core()) s->Insert(atPosition, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = Open(); s && tween.core()) {
        s->ShiftAll(tween.core()->FullDuration());
        s->Insert(0.0f, tween.core());
        s->MarkLastStart(0.0f);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves; no item is added, and a following Join still uses the last marked start.
    if (auto* s = Open(); s && seconds > 0.0f) s->Extend(s->end() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Open()) s->InsertCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = Open()) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace Engine
