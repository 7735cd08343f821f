/*
 * Keeps the tweens that run on their own and advances them once a frame. Add starts a driver task
 * if none is running, and that task calls Update after each wait for the next frame. Update, Kill
 * and KillAll walk copies of the active list, since tween callbacks can change it, and then prune
 * what was killed or moved into a sequence. All state sits in one static ManagerState.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/task/Coroutine.h"
#include "engine/task/CoroutineScheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Engine {

namespace {

struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> active;
    // A member rather than a local of Update, so its storage is reused from frame to frame.
    std::vector<std::shared_ptr<TweenCore>> scratch;
    Coroutine driver;
};

ManagerState& M() {
    static ManagerState state = [] {
        ManagerState s;
        s.active.reserve(64);
        s.scratch.reserve(64);
        return s;
    }();
    return state;
}

Task DriverLoop() {
    for (;;) {
        co_await WaitForNextFrame();
        TweenManager::Update();
    }
}

// The driver stops only when the engine is reset; tweens from before that belong to objects
// and callbacks that are gone.
void DropStale() {
    // Clearing the list raises no onKill callbacks.
    if (!M().driver.isRunning()) M().active.clear();
}

bool OnTarget(const TweenCore& core, const Object* target) {
    // A tween inside a sequence is not matched by its own target; only the target of the sequence
    // itself counts.
    return target && !core.killed && !core.inSequence && core.hasTarget && core.target.get() == target;
}

}  // namespace

void TweenManager::EnsureRunning() {
    if (M().driver.isRunning()) return;
    // Done before the new driver starts, so it does not advance tweens left from the old one.
    M().active.clear();
    M().driver = CoroutineScheduler::Start(nullptr, DriverLoop());
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (!core) return Tween();
    EnsureRunning();
    M().active.push_back(core);
    return Tween(std::move(core));
}

void TweenManager::Update() {
    ManagerState& m = M();
    // Tweens added by callbacks during this pass start next frame.
    m.scratch.assign(m.active.begin(), m.active.end());
    // The copy also keeps each tween alive if a callback prunes it from the active list.
    for (const auto& core : m.scratch) {
        // A tween is usually added here first and placed in a sequence afterwards; from then on
        // the sequence moves its clock, and advancing it here too would count time twice.
        if (core->killed || core->inSequence) continue;
        if (core->TargetLost()) {
            // The flag is set directly, so onKill is not raised for a lost target.
            core->killed = true;
            continue;
        }
        if (core->paused) continue;
        const float delta = core->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // An exception ends only the tween that threw it. Uncaught, it would leave the loop in
        // DriverLoop and the remaining tweens would miss this pass.
        try {
            core->Advance(delta);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a tween: ") + e.what());
            core->killed = true;
        } catch (...) {
            Debug::LogError("Exception in a tween");
            core->killed = true;
        }
    }
    // Releases the extra references now instead of holding finished tweens until the next frame.
    m.scratch.clear();
    Prune();
}

void TweenManager::Prune() {
    auto& active = M().active;
    active.erase(std::remove_if(active.begin(), active.end(),
                                [](const auto& core) { return core->killed || core->inSequence; }),
                 active.end());
}

int TweenManager::Kill(const Object* target, bool complete) {
    DropStale();
    if (!target) return 0;
    // Matches are gathered first because Kill runs callbacks that may add or prune tweens, which
    // would invalidate a walk over the active list.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (const auto& core : M().active) {
        if (OnTarget(*core, target)) hits.push_back(core);
    }
    for (const auto& core : hits) core->Kill(complete);
    Prune();
    return static_cast<int>(hits.size());
}

bool TweenManager::IsTweening(const Object* target) {
    DropStale();
    // Paused tweens do not count here, though Kill and TotalActive include them.
    return std::any_of(M().active.begin(), M().active.end(),
                       [target](const auto& core) { return OnTarget(*core, target) && !core->paused; });
}

void TweenManager::KillAll(bool complete) {
    DropStale();
    const std::vector<std::shared_ptr<TweenCore>> all = M().active;
    for (const auto& core : all) {
        if (!core->inSequence) core->Kill(complete);
    }
    Prune();
}

int TweenManager::TotalActive() {
    DropStale();
    // Killed tweens can stay in the list until the next prune, so its size alone would be too
    // high.
    return static_cast<int>(std::count_if(M().active.begin(), M().active.end(),
                                          [](const auto& core) { return !core->killed && !core->inSequence; }));
}

}  // namespace Engine
