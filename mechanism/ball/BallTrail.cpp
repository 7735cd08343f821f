/*
 * Records where the ball's object has been, as timed points: each late update drops the expired
 * ones and adds the current position once it is far enough from the newest.
 */
#include "mechanism/ball/BallTrail.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

VESK_COMPONENT(BallTrail, "BallTrail", Engine::MonoBehaviour) {
    f.Field("time", &BallTrail::time);
    f.Field("minVertexDistance", &BallTrail::minVertexDistance);
}

std::vector<Engine::Vector3> BallTrail::positions() const {
    std::vector<Engine::Vector3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

void BallTrail::LateUpdate() {
    const float now = Engine::Time::time();
    // Expiry runs first, so a resting ball whose last point has just aged out gets a fresh one
    // below.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    const Engine::Vector3 here = transform()->position();
    if (points_.empty() || Engine::Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}
