/*
 * Finds the environment setters in the loaded scenes, sends them the key of a chosen time step,
 * and advances their transitions every update. Search has to run first: until then Apply and
 * Update return false. Apply turns the step into a key, a lerp and a change time and passes them
 * to Setting; Update then passes the elapsed time to Changing. Both lists of setters are replaced
 * together by each search.
 */
#include "match/presentation/environment/EnvSetting.h"

#include "base/Log.h"
#include "engine/loop/Application.h"
#include "engine/object/Object.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/DrawingHold.h"
#include "match/presentation/stadium/Graphics.h"

#include <cmath>

namespace Vesk::Models::Graphics {

void EnvSetting::Search() {
    std::vector<Engine::Ref<EnvSetter>> found;
    for (EnvSetter* setter : Engine::Object::FindObjectsOfType<EnvSetter>(true)) found.emplace_back(setter);
    Vesk::Log::Output(tag, "Graphics setting : search setter count({0})", static_cast<int>(found.size()));
    // The new list must be in place before SortOutStepped, which filters it.
    setters = std::move(found);
    SortOutStepped();
}

void EnvSetting::SortOutStepped() {
    stepped_.clear();
    if (!setters) return;
    for (const Engine::Ref<EnvSetter>& setter : *setters) {
        if (const EnvSetter* s = setter.get(); s && !s->drawsOnly()) stepped_.push_back(setter);
    }
}

const EnvSetting::TimeStep* EnvSetting::operator[](int index) const {
    if (index < 0 || index >= stepCount()) return nullptr;
    return &timeSteps[static_cast<std::size_t>(index)];
}

bool EnvSetting::Apply(int step, float change, bool force) {
    if (!setters || setters->empty()) {
        Vesk::Log::Error(tag, "Graphics setting : The setter(s) to apply does not exist!");
        return false;
    }
    // A step outside the range is clamped. With no time steps at all, 0 or more becomes -1 and a
    // negative step becomes 0; both fail the lookup below.
    if (step < 0) {
        step = 0;
    } else if (step > stepCount() - 1) {
        step = stepCount() - 1;
    }
    // stepIndex starts at 0, so the very first Apply of step 0 needs force.
    if (step == stepIndex && !force) {
        Vesk::Log::Warning(tag, "Graphics setting : The steps are the same and can not be set! ({0})", step);
        return false;
    }
    stepIndex = step;
    const TimeStep* timeStep = (*this)[stepIndex];
    if (!timeStep) {
        Vesk::Log::Error(tag, "Graphics setting : TimeStep object find failed! ({0}/{1})", stepIndex, stepCount());
        return false;
    }
    if (!Engine::Application::isPlaying()) {
        // A NaN fails the < test, so it is checked by itself; like a negative value it selects the
        // step's own changeTime. Outside play mode the change time is 0 whatever the caller asked
        // for.
        change = 0.0f;
    } else if (change < 0.0f || std::isnan(change)) {
        change = timeStep->changeTime;
    }
    // A keyTime of 5.25 gives time index 5 and lerp 0.25, a quarter of the way to index 6.
    const int t = timeStep->timeKey();
    const float lerp = timeStep->lerpValue();
    const int key = EnvKey::MakeKey(quality, weather, timeStep->period, t);
    Vesk::Log::Output(tag,
                      "Graphics setting : step({0}), key({1:00}/{2:00}/{3:0}/{4:000}), lerp({5}), change({6}), "
                      "count({7})",
                      step, quality, weather, timeStep->period, t, lerp, change, static_cast<int>(setters->size()));
    // By index and re-checked: a setter's reaction may start a new search.
    for (std::size_t i = 0; setters && i < setters->size(); ++i) {
        if (EnvSetter* s = (*setters)[i].get()) s->Setting(key, lerp, change);
    }
    return true;
}

bool EnvSetting::Update(float deltaTime) {
    if (!setters) return false;
    // By index and re-read: a setter's reaction may start a new search, which refills both lists
    // in place.
    const std::vector<Engine::Ref<EnvSetter>>& stepping = Engine::DrawingHold::held() ? stepped_ : *setters;
    // The reference outlives a search made inside Changing, because the vector objects stay and
    // only their contents are replaced; the size is read again on each pass.
    for (std::size_t i = 0; i < stepping.size(); ++i) {
        if (EnvSetter* s = stepping[i].get()) s->Changing(deltaTime);
    }
    return true;
}

}  // namespace Vesk::Models::Graphics

VESK_TYPE(Vesk::Models::Graphics::EnvSetting::TimeStep, "Vesk.Models.Graphics.EnvSetting.TimeStep", void) {
    using S = Vesk::Models::Graphics::EnvSetting::TimeStep;
    f.Field("keyTime", &S::keyTime);
    f.Field("changeTime", &S::changeTime);
    f.Field("period", &S::period);
}
// The setters and stepIndex are not registered; Search and Apply fill them at run time.
VESK_TYPE(Vesk::Models::Graphics::EnvSetting, "Vesk.Models.Graphics.EnvSetting", void) {
    using S = Vesk::Models::Graphics::EnvSetting;
    f.Field("cfgKey", &S::cfgKey);
    f.Field("quality", &S::quality);
    f.Field("weather", &S::weather);
    f.Field("timeSteps", &S::timeSteps);
}
