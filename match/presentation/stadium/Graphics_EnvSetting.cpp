/*
 * Ties an environment setting to the component's life: Start registers it, Update advances it and
 * OnDestroy removes it. The remaining methods serve previews and work on the step and time fields.
 */
#include "match/presentation/stadium/Graphics_EnvSetting.h"

#include "engine/loop/Time.h"
#include "match/presentation/stadium/Graphics.h"

namespace G = Vesk::Models::Graphics;

void Graphics_EnvSetting::Start() {
    // Registers the address of a member, so the registration must not outlive this component.
    G::Register(&setting);
    registered_.on = true;
}

void Graphics_EnvSetting::Update() { setting.Update(Engine::Time::deltaTime()); }

void Graphics_EnvSetting::OnDestroy() {
    // A component that never started has nothing registered; removing would drop another's.
    if (registered_.on) G::Remove();
    registered_.on = false;
}

void Graphics_EnvSetting::Apply(int step, bool force) {
    // With 3 steps, step 2 is kept while 3 or more goes back to 0.
    stepIndex = step >= setting.stepCount() ? 0 : step;
    setting.Search();
    setting.Apply(stepIndex, changeTime, force);
}

void Graphics_EnvSetting::Apply(int /*step*/, float nxtTime, float chgTime, bool /*force*/) {
    changeTime = chgTime;
    nextTime = nxtTime;
    playTime = 0.0f;
}

void Graphics_EnvSetting::Break() {
    nextTime = 0.0f;
    playTime = 0.0f;
}

void Graphics_EnvSetting::Testing(float /*deltaTime*/) {
    if (nextTime <= 0.0f) return;
    const float next = playTime + Engine::Time::deltaTime();
    // With nextTime 2.0, going from 1.9 to 2.1 restarts playTime at 0, not at 0.1.
    playTime = next > nextTime ? 0.0f : next;
}

VESK_COMPONENT(Graphics_EnvSetting, "Graphics_EnvSetting", Engine::MonoBehaviour) {
    f.Field("setting", &Graphics_EnvSetting::setting);
    f.Field("stepIndex", &Graphics_EnvSetting::stepIndex);
    f.Field("changeTime", &Graphics_EnvSetting::changeTime);
    f.Field("nextTime", &Graphics_EnvSetting::nextTime);
    f.Field("playTime", &Graphics_EnvSetting::playTime);
}
