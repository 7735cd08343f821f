#pragma once

#include <algorithm>

namespace Vesk::Models::Graphics {

// A timed transition from one value to another: idle until Active, then each Update moves the
// value linearly in time from str to end and writes it, and the update that reaches the end
// writes end exactly.
template <class T>
class DataLerp {
public:
    virtual ~DataLerp() = default;

    virtual void xLerp(T& data, const T& a, const T& b, float t) const = 0;
    virtual void xCopy(T& data, const T& a) const = 0;

    // Refused (nothing changes) unless sec is above 0; a running transition is replaced.
    bool Active(const T& from, const T& to, float seconds) {
        if (!(seconds > 0.0f)) return false;
        xCopy(str, from);
        xCopy(end, to);
        sec = seconds;
        ing = seconds;
        return true;
    }

    void Update(float delta, T& data) {
        ing -= delta;
        if (ing > 0.0f) {
            xLerp(data, end, str, ing / sec);
        } else {
            ing = 0.0f;
            xCopy(data, end);
        }
    }

    // 1 at the start, falling to 0.
    float lerp() const { return sec > 0.0f ? ing / sec : 0.0f; }
    bool isActive() const { return ing > 0.0f; }

    T str{};
    T end{};
    float sec = 0.0f;
    float ing = 0.0f;
};

}  // namespace Vesk::Models::Graphics
