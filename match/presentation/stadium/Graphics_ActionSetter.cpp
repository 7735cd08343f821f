/*
 * Turns a key into one event call. Setting with a lerp or a change time copies the row into
 * setData and either invokes its event at once or starts a countdown, which Changing runs down
 * frame by frame.
 */
#include "match/presentation/stadium/Graphics_ActionSetter.h"

#include "base/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/stadium/Graphics.h"

namespace G = Vesk::Models::Graphics;

void Graphics_ActionSetter::Setting(int key) {
    if (!table.Apply(key)) Vesk::Log::Warning(G::tag, "Action setting failed! name({0}), key({1:X8})", name(), key);
}

void Graphics_ActionSetter::Setting(int key, float lerp, float changeTime) {
    if (changeImmediately) changeTime = 0.0f;
    if (lerp <= 0.0f && changeTime <= 0.0f) {
        Setting(key);
        return;
    }
    table.Bring(key, lerp, setData);
    if (changeTime > 0.0f) {
        sec = changeTime;
        ing = changeTime;
    } else {
        ing = 0.0f;
        setData.onAction.Invoke();
    }
}

void Graphics_ActionSetter::Changing(float deltaTime) {
    if (!(ing > 0.0f)) return;
    ing -= deltaTime;
    // With a change time of 2.0, the event fires on the first frame that leaves less than 1.0 in
    // ing.
    if (ing / sec < 0.5f) {
        sec = 0.0f;
        ing = 0.0f;
        setData.onAction.Invoke();
    }
}

VESK_COMPONENT(Graphics_ActionSetter, "Graphics_ActionSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_ActionSetter::changeImmediately);
    f.Field("table", &Graphics_ActionSetter::table);
}
