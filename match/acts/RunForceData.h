#pragma once

namespace Match {

// Scripted running: the start delay of a steal. Its reset keeps the value.
struct RunForceData {
    void Reset() {}

    float StealDelayTime = 0.0f;
};

// Scripted defence; nothing is scripted yet.
struct DefenseForceData {
    void Reset() {}
};

}  // namespace Match
