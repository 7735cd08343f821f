#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/MonoBehaviour.h"

#include <vector>

// The ball's trail: the world positions its object passed while shown, each kept for `time`
// seconds. Nothing draws. Stands in for an engine trail renderer.
class BallTrail : public Engine::MonoBehaviour {
public:
    // Drops every recorded point, so a new flight does not join the last one.
    void Clear() { points_.clear(); }
    // Oldest first.
    std::vector<Engine::Vector3> positions() const;
    int positionCount() const { return static_cast<int>(points_.size()); }

    float time = 0.3f;
    float minVertexDistance = 0.05f;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Engine::Vector3 position;
        float born = 0.0f;
    };
    std::vector<Point> points_;
};
