#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/MonoBehaviour.h"
#include "tables/ball/BallData.h"

#include <memory>
#include <string>
#include <vector>

// The editor's view of one pitch record. The point arrays are the record's own, shared, so an
// edit here changes the record.
class BallDataED : public Engine::MonoBehaviour {
public:
    void SetData(const BallData& data);

    int TID = 0;
    std::string dataName;
    int count = 0;
    std::shared_ptr<std::vector<Engine::Vector3>> SPMax;
    std::shared_ptr<std::vector<Engine::Vector3>> SPMin;
    float inTime = 0.0f;
    float outTime = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float throwSpeedRatio = 0.0f;
};
