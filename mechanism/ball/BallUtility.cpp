/*
 * Judges a launched ball fair or foul, finds what a stretch of movement hits, and reads the strike
 * zone. CheckFoulBall only queries a path that is already built, so the ball must have been
 * launched first. The two collision tests differ in where and how they search, but both pass their
 * result through TakeHit and so report hits and misses alike.
 */
#include "mechanism/ball/BallUtility.h"

#include "base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/Attribute.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Vesk {

bool BallUtility::CheckFoulBall(const BallPhysics* ball, int index) {
    // Without a ball the answer is "not foul", after an error line.
    if (!ball) {
        Log::Error("[BALL]", "ball is't exist!");
        return false;
    }
    const auto& flight = ball->BallBounce_Array;
    // This test and the fence test below come before the index is looked at, so they also decide
    // calls that name a piece.
    if (flight[0].ImpactPos.z < 0.0f) return true;
    int over = -1;
    // Only piece 0 counts: a ball that clears the fence after a bounce is still judged by the
    // points below.
    if (ball->IsOverFence(over) && over == 0) return false;
    // An index outside the array, such as -1, asks for the whole path to be judged.
    if (index < 0 || index >= BallPhysics::BounceCount) {
        const float judging = Mechanism::Utility::GetBasePos(Mechanism::MBaseType::Base1).magnitude();
        const float time = ball->Calc_Distance_Time(judging);
        Engine::Vector3 point;
        int held = 0;
        // Written as a negation so that NaN, the answer for a distance never covered, lands here
        // as well as zero and negative times.
        if (!(time > 0.0f)) {
            point = ball->GetPosition(ball->LiveTime);
        } else if (!ball->IsBounce(time, held)) {
            point = ball->GetPosition(time);
        } else {
            // In a flight piece the landing point decides, not the point in the air: passing over
            // (10, 20) but landing at (30, 25) is foul, since 25 is not above 30.
            const auto end = flight[static_cast<size_t>(held)].ImpactPos;
            return !IsFairPoint(end.x, end.z);
        }
        return !IsFairPoint(point.x, point.z);
    }
    const auto end = flight[static_cast<size_t>(index)].ImpactPos;
    return !IsFairPoint(end.x, end.z);
}

using Engine::Vector3;

Vector3 BallUtility::strikeZoneCenter() {
    if (const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER()) return board->strikeZoneCenter;
    return Vesk::Mechanism::InfoContainer().strikeZoneCenter;
}

Engine::Rect BallUtility::strikeZoneSize() {
    if (const auto* board = Vesk::Mechanism::Instance::INFO_CONTAINER()) return board->strikeZoneSize;
    return Vesk::Mechanism::InfoContainer().strikeZoneSize;
}

namespace {

// A cast's answer as the ball's tests give it: the point, the normal, the object and its mark.
bool TakeHit(bool found, const Engine::RaycastHit& hit, Vector3& contactPoint, Engine::GameObject*& hitObject,
             Attribute*& attribute, Vector3& normal) {
    // Cleared before any return, so a miss never leaves values from an earlier cast in the
    // caller's variables.
    contactPoint = Vector3::zero;
    normal = Vector3::zero;
    hitObject = nullptr;
    attribute = nullptr;
    if (!found) return false;
    Engine::Collider* collider = hit.collider.get();
    // A reported hit whose collider can no longer be reached counts as a miss.
    if (!collider) return false;
    contactPoint = hit.point;
    normal = hit.normal;
    hitObject = collider->gameObject();
    // The attribute can be null even when the result is true, as not every object has to carry
    // one; callers must check it before use.
    attribute = hitObject ? hitObject->GetComponent<Attribute>() : nullptr;
    return true;
}

}  // namespace

bool BallUtility::IsBallCollideToObject(int layerMask, Vector3 start, Vector3 end, Vector3& contactPoint,
                                        Engine::GameObject*& hitObject, Attribute*& attribute, Vector3& normal,
                                        bool sphere) {
    const Vector3 direction = end - start;
    // The length limits the cast to the segment, so nothing beyond the end point is reported.
    const float length = direction.magnitude();
    Engine::RaycastHit hit;
    // The swept sphere has half the ball's diameter as radius, 0.036, and can touch a collider
    // that the thin ray would pass by.
    const bool found =
        sphere ? Engine::Physics::SphereCast(start, BallPhysicsUtil::cfBallDiameter * 0.5f, direction, hit, length,
                                             layerMask)
               : Engine::Physics::Raycast(start, direction, hit, length, layerMask);
    return TakeHit(found, hit, contactPoint, hitObject, attribute, normal);
}

bool BallUtility::IsBallCollideToObject(const Engine::CastRegion& region, Vector3 start, Vector3 end,
                                        Vector3& contactPoint, Engine::GameObject*& hitObject, Attribute*& attribute,
                                        Vector3& normal) {
    const Vector3 direction = end - start;
    Engine::RaycastHit hit;
    const bool found = region.Raycast(start, direction, hit, direction.magnitude());
    return TakeHit(found, hit, contactPoint, hitObject, attribute, normal);
}

}  // namespace Vesk
