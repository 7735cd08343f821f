#pragma once

// A game-time accumulator that its owner advances with the frame's scaled delta and compares
// with a limit while it is active. Nothing advances it but the owner.
class CustomTimer {
public:
    bool Active() const { return active; }
    // Switching on or off restarts the count at 0.
    void Active(bool value) {
        active = value;
        time = 0.0f;
    }
    float Time() const { return time; }
    void Time(float value) { time = value; }
    // time += the frame's scaled delta.
    void AddDeltaTime();

    bool active = false;
    float time = 0.0f;  // seconds
};
