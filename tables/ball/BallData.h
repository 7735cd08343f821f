#pragma once

#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

// One pitch kind's path: control points at no and at full movement, and its speed range.
// The point arrays are shared with the editor component that shows a record.
struct BallData {
    // lerp(outTime, inTime, ratio), the ratio clamped to 0..1.
    float GetZeroPosTime(float ratio) const;

    int TID = 0;
    std::string dataName;
    int count = 0;
    std::shared_ptr<std::vector<Engine::Vector3>> SPMax = std::make_shared<std::vector<Engine::Vector3>>();
    std::shared_ptr<std::vector<Engine::Vector3>> SPMin = std::make_shared<std::vector<Engine::Vector3>>();
    float inTime = 0.0f;
    float outTime = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float throwSpeedRatio = 0.0f;
};
