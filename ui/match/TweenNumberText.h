#pragma once

#include "base/EnumNames.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

#include <functional>

namespace Engine {
class Text;
}

// Counts the number in the text widget on its object from one value to another over a time,
// one step a frame, written with group separators and a fixed number of decimals. A second
// Play while one runs starts a second count; both write.
class TweenNumberText : public Engine::MonoBehaviour {
public:
    VESK_ENUM_NESTED(Format, int, (N0, 0), (N1, 1), (N2, 2), (N3, 3))

    void Awake() override;

    void Set_Value(double value, Format numberFormat);
    void Play(double fromValue, double toValue, Format numberFormat);
    static double Lerp(double a, double b, float t);
    // The value as the format writes it ("1,235" for 1234.5 in N0).
    static std::string ToText(double value, Format numberFormat);

    Engine::Ref<Engine::Text> Text;
    double from = 0.0;
    double to = 0.0;
    Format format = Format::N0;
    float duration = 1.0f;
    std::function<void(double)> onPlay;

private:
    Engine::Task Counting();
    void Write(double value);
};
