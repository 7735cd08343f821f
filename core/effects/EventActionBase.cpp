/*
 * Ends an effect through its finish handler, also when its box could not open.
 */
#include "core/effects/EventActionBase.h"

#include "engine/log/Debug.h"

#include <string>

void EventActionBase::Finish() {
    if (!onFinish_) return;
    // A copy, since the call may release the effect and onFinish_ with it.
    const FinishHandler callback = onFinish_;
    callback(this);
}

void EventActionBase::NoBox(std::string_view boxName) {
    Engine::Debug::LogWarning("[EventAction] " + std::string(boxName) + " is not available; effect skipped");
    Finish();
}
