/*
 * Writes a number to the text on the same object, either at once through Set_Value or as a count
 * over several frames through Play. The running count reads from, to and format from the members
 * at each step, so later changes affect it.
 */
#include "ui/match/TweenNumberText.h"

#include "base/Format.h"
#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Text.h"

#include <algorithm>

VESK_COMPONENT(TweenNumberText, "TweenNumberText", Engine::MonoBehaviour) {
    f.Field("format", &TweenNumberText::format);
    f.Field("duration", &TweenNumberText::duration);
}

void TweenNumberText::Awake() { Text = gameObject()->GetComponent<Engine::Text>(); }

void TweenNumberText::Set_Value(double value, Format numberFormat) {
    // With both ends equal, a count still running writes this value in its remaining steps.
    from = to = value;
    format = numberFormat;
    Write(value);
}

void TweenNumberText::Play(double fromValue, double toValue, Format numberFormat) {
    // Equal ends need no coroutine, and onPlay is not called.
    if (fromValue == toValue) {
        Set_Value(toValue, numberFormat);
        return;
    }
    from = fromValue;
    to = toValue;
    format = numberFormat;
    StartCoroutine(Counting());
}

double TweenNumberText::Lerp(double a, double b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

std::string TweenNumberText::ToText(double value, Format numberFormat) {
    // The enumerator's name is itself the format string, so renaming N0 to N3 would change the
    // output.
    return ::Text::ToString(value, EnumName(numberFormat));
}

void TweenNumberText::Write(double value) {
    if (Engine::Text* label = Text.get()) label->SetText(ToText(value, format));
}

Engine::Task TweenNumberText::Counting() {
    if (from == to) co_return;
    float elapsed = 0.0f;
    // A zero or negative duration writes the end value at once instead of dividing by it.
    while (elapsed < duration) {
        // From 0 to 200 over 1 second, an elapsed 0.25 gives 50; the first pass writes the start
        // value.
        const double value = Lerp(from, to, elapsed / duration);
        Write(value);
        elapsed += Engine::Time::deltaTime();
        if (onPlay) onPlay(value);
        co_await Engine::WaitForEndOfFrame();
    }
    // The loop ends without reaching the target exactly, so it is written here, without a call to
    // onPlay.
    Write(to);
}
