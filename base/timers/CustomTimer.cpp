/*
 * Adds the engine's delta time to the timer on each call.
 */
#include "base/timers/CustomTimer.h"

#include "engine/loop/Time.h"

void CustomTimer::AddDeltaTime() { time += Engine::Time::deltaTime(); }
