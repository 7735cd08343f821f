/*
 * Starts and tests the waits of suspended tasks. Awaiting calls Begin, which notes the current
 * frame or a deadline, and then hands the wait to the scheduler. KeepWaiting compares those notes
 * with the clock.
 */
#include "engine/task/Wait.h"

#include "engine/loop/Time.h"
#include "engine/task/CoroutineScheduler.h"

namespace Engine {

namespace {

// Clock comparisons allow for the rounding of summed frame deltas.
constexpr double Epsilon = 1e-6;

}  // namespace

bool WaitBase::await_suspend(std::coroutine_handle<>) noexcept {
    Begin();
    return CoroutineScheduler::Suspend(this);
}

void WaitForNextFrame::Begin() { frame_ = Time::frameCount(); }
bool WaitForNextFrame::KeepWaiting() const { return Time::frameCount() <= frame_; }

void WaitForSeconds::Begin() {
    until_ = Time::timeAsDouble() + seconds_;
    frame_ = Time::frameCount();
}
bool WaitForSeconds::KeepWaiting() const {
    // The frame test holds even a zero or negative wait until a later frame. A wait of 0.5 begun
    // at 10.0 ends in the first later frame whose time reaches 10.5, less Epsilon.
    return Time::frameCount() <= frame_ || Time::timeAsDouble() + Epsilon < until_;
}

void WaitForSecondsRealtime::Begin() {
    until_ = Time::realtimeSinceStartupAsDouble() + seconds_;
    frame_ = Time::frameCount();
}
bool WaitForSecondsRealtime::KeepWaiting() const {
    return Time::frameCount() <= frame_ || Time::realtimeSinceStartupAsDouble() + Epsilon < until_;
}

bool WaitForOperation::KeepWaiting() const {
    return op_ && !(op_->isDone() && Time::frameCount() > op_->completedFrame());
}

}  // namespace Engine
