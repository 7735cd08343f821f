/*
 * Switches the ball's scene object between its states and drives its movement. A pitch follows a
 * spline that BuildSplinePoint lays out and UpdateBallLocation walks along by elapsed time; hits
 * and throws configure BallPhysics, go through Launch and are then stepped by FixedUpdate.
 * SetBallType sets look and parent for every state, while Update looks after the landing indicator
 * and the timed hiding of a throw. Initialize has to find the scene object first, as the other
 * calls skip whatever part is absent.
 */
#include "mechanism/ball/BallManager.h"

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "mechanism/ball/BallProjector.h"
#include "mechanism/ball/BallTrail.h"
#include "mechanism/ball/BallUtility.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/Instance.h"
#include "tables/ball/BallData.h"
#include "tables/rules/DefaultCommonTBL.h"

#include <algorithm>
#include <array>
#include <cmath>

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace Vesk::Mechanism {

namespace {

constexpr float BallMass = 0.145f;
constexpr float MaxLaunchDegree = 90.0f;
constexpr float BallHeightOnFit = 0.8f;
// How far past a wall's face a thrower's hand may reach: an arm's length.
constexpr float WallReach = 0.6f;
constexpr float OffWallFace = 0.01f;

// A fielder who picks the ball up at the wall can hold it past the wall's face, in the stands'
// collider: every arc from there starts by hitting the wall it is in, and the throw would never
// leave his hand. Such a throw starts at the face, where its line crosses back towards home plate;
// a wall ahead of a hand that is inside the field is left to the flight.
Vector3 ThrowStart(Vector3 hand, Vector3 direction, float lhDegree) {
    // The direction is flattened first, so lhDegree alone decides how steeply the line climbs.
    const Vector3 along = Vector3{direction.x, 0.0f, direction.z}.normalized();
    const float lh = lhDegree * BallPhysicsUtil::cfRadian;
    const Vector3 line = along * std::cos(lh) + Vector3::up * std::sin(lh);
    Vector3 point, normal;
    GameObject* object = nullptr;
    Attribute* attribute = nullptr;
    const int walls = BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision);
    if (!BallUtility::IsBallCollideToObject(walls, hand, hand + line * WallReach, point, object, attribute, normal)) {
        return hand;
    }
    // Home plate is the field's origin.
    const auto fromHome = [](Vector3 p) { return BallPhysicsUtil::TriangleXDist(Vector3::zero, p); };
    // A hit without an Attribute, or one no nearer home than the hand, keeps the hand position.
    // With the hand 100.0 from home and the face met at 99.7, the throw starts at the face.
    if (!attribute || !(fromHome(point) < fromHome(hand))) return hand;
    // The small step along the line keeps the start from lying exactly on the collider it has just
    // crossed.
    return point + line * OffWallFace;
}

// On 1, off 0, left as it is -1; for the animation on means play and off means stop.
struct TypeLook {
    int trail;
    int ball;
    int shadow;
    int indicator;
    int animation;
    float scale;
};
// SetBallType indexes this table with the enum's value, so the rows must stay in the enum's order
// and a new type needs its own row.
constexpr std::array<TypeLook, 7> Looks{{
    {0, 1, 1, 0, 1, 1.2f},    // PitchBall
    {1, 1, 1, 0, 1, 1.3f},    // ThrowBall
    {1, 1, 1, 1, 1, 1.3f},    // HitBall
    {0, 1, 0, 0, 0, 0.8f},    // CatchBall
    {0, 1, 1, 0, 1, 1.0f},    // DirectionThrowBall
    {1, 1, 1, 0, 1, 1.3f},    // LoseBall
    {0, 0, -1, 0, -1, 1.0f},  // None
}};

}  // namespace

BallManager::BallManager() = default;
BallManager::~BallManager() = default;

float BallManager::BallDistanceTime(float distance) const {
    const BallPhysics* ball = ballPhysics();
    return ball ? ball->Calc_Distance_Time(distance) : 0.0f;
}

bool BallManager::BallImpacted() const {
    const BallPhysics* ball = ballPhysics();
    return ball && ball->IsImpacted;
}

BallManager* BallManager::Current() {
    IBallManager* m = Instance::BALL_MANAGER();
    return m ? m->AsBallManager() : nullptr;
}

void BallManager::Initialize() {
    GameObject* ball = GameObject::Find("BaseBall");
    // Without the ball object nothing below is set, so no spline exists and BuildSplinePoint
    // returns null.
    if (!ball) return;
    Engine::Transform* t = ball->transform();
    ballObject_ = ball;
    // Remembered because SetBallType hangs the ball under a holder and later has to bring it back
    // here.
    ballParent_ = t->parent() ? t->parent()->gameObject() : nullptr;
    if (Engine::Transform* trail = t->Find("Eff_Trail_1")) {
        ballTrail_ = trail->gameObject();
        trail->gameObject()->SetActive(false);
    }
    if (Engine::Transform* shadow = t->Find("SHProjector")) ballShadow_ = shadow->gameObject();
    ballAnimation_ = ball->GetComponentInChildren<Engine::Animation>(true);
    if (Engine::Transform* indicator = t->Find("BallPos")) ballIndicator_ = indicator->gameObject();
    ballPhysics_ = ball->GetComponent<BallPhysics>();
    if (ballPhysics_) ballPhysics_->Initialize();
    // Comes after the lookups, since it shows and hides the parts found above and reattaches the
    // ball to ballParent_.
    SetBallType(BallType::None);
    splineBall_ = std::make_unique<Spline>();
    throwDistance_ = DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance);
}

void BallManager::SetReportCallBack(BallReportCallBack callback) {
    // The callback is stored in the physics component, so one set before Initialize has found that
    // component is dropped.
    if (ballPhysics_) ballPhysics_->SetReportFunction(std::move(callback));
}

void BallManager::Show(const Engine::Ref<GameObject>& part, bool on) const {
    if (part) part->SetActive(on);
}

void BallManager::SetBallType(BallType type, GameObject* parent) {
    const auto index = static_cast<size_t>(type);
    // A value outside the table changes nothing, not even the current type.
    if (index >= Looks.size()) return;
    ballType_ = type;
    // Each change of state forgets the catching player, so CatchTheBall stores him after its call
    // to this method.
    catchPlayerTransfrom_.reset();
    if (!ballObject_) return;

    Engine::Transform* t = ballObject_->transform();
    if (parent) {
        // Under a given parent the ball snaps to that parent's origin; without one it returns to
        // its usual parent and keeps its world position.
        t->SetParent(parent->transform(), false);
        t->SetLocalPosition(Vector3::zero);
    } else {
        t->SetParent(ballParent_ ? ballParent_->transform() : nullptr, true);
    }
    t->SetLocalRotation(Quaternion::identity);

    const TypeLook& look = Looks[index];
    // Set from the unit scale each time, so two calls in a row do not compound.
    t->SetLocalScale(Vector3::one * look.scale);
    Show(ballTrail_, look.trail == 1);
    Show(ballObject_, look.ball == 1);
    if (look.shadow >= 0) Show(ballShadow_, look.shadow == 1);
    Show(ballIndicator_, look.indicator == 1);
    if (ballAnimation_ && look.animation == 1) ballAnimation_->Play();
    if (ballAnimation_ && look.animation == 0) ballAnimation_->Stop();
    // A catch ends the flight, so the physics goes back to its initial state.
    if (type == BallType::CatchBall && ballPhysics_) ballPhysics_->Initialize();
}

// Tries the configured angle and raises it one degree after each refusal until a flight is found.
// From 88.5 it tries 88.5 and 89.5, then gives up because 90.5 exceeds the limit. Callers check
// ballPhysics_ beforehand and set every launch field first.
void BallManager::Launch(float force, bool converted, bool thrown) {
    BallPhysics& physics = *ballPhysics_;
    const float firstDegree = physics.LHDegree;
    while (!physics.AddForce(force, converted, thrown)) {
        physics.LHDegree += 1.0f;
        if (physics.LHDegree > MaxLaunchDegree) {
            Engine::Debug::LogError(
                Text::Format("[BALL] no flight from {0} degrees up to {1}: the ball rests at its start", firstDegree,
                             MaxLaunchDegree));
            // Taken before Initialize, which resets the physics along with its start position.
            const Vector3 rest = physics.StartPos;
            physics.Initialize();
            if (ballObject_) ballObject_->transform()->SetPosition(rest);
            // The end of this failed launch is reported from FixedUpdate, not from inside the
            // launching call, so the caller finishes its own setup first.
            restEndPending_ = true;
            return;
        }
    }
}

void BallManager::ClearTrail() const {
    if (!ballTrail_) return;
    if (auto* trail = ballTrail_->GetComponent<BallTrail>()) trail->Clear();
}

void BallManager::MakeHitBall(Vector3 startPos, float LHValue, float LRValue, float hitForce, bool slice,
                              float sliceAngle, float slicePoint) {
    if (!ballPhysics_) return;
    // Drops an end still owed by an earlier failed launch, which would otherwise be reported
    // against this hit.
    restEndPending_ = false;
    BallPhysics& physics = *ballPhysics_;
    // The reset comes before the setters, as it would wipe their values, and Launch comes last
    // because it solves the flight from them. The look of a hit ball is not set here but in OnHit.
    physics.Initialize();
    physics.SetAirResist(true);
    physics.SetLRDegree(LRValue);
    physics.SetRotation(BallPhysicsUtil::Yaw(LRValue));
    physics.SetMass(BallMass);
    physics.SetLHDegree(LHValue);
    physics.SetStartPos(startPos);
    physics.SetSlice(slice, sliceAngle, slicePoint);
    Launch(hitForce, false, false);
    ClearTrail();
}

void BallManager::MakeThrowBall(Vector3 startPos, Vector3 direction, float lhDegree, float force, bool airResist) {
    Throw(BallType::ThrowBall, startPos, direction, lhDegree, force, airResist);
}

void BallManager::MakeDirectionalThrowBall(Vector3 startPos, Vector3 direction, float lhDegree, float force) {
    Throw(BallType::DirectionThrowBall, startPos, direction, lhDegree, force, false);
}

void BallManager::Throw(BallType type, Vector3 startPos, Vector3 direction, float lhDegree, float force,
                        bool airResist) {
    ClearTrail();
    // A negative time switches off the hiding in Update, so the time set for an earlier throw
    // cannot hide this one.
    DestroyTime = -1.0f;
    SetBallType(type, ballParent_.get());
    // The corrected start goes to both the transform and the physics, so the visible ball and the
    // solved flight begin at the same point.
    startPos = ThrowStart(startPos, direction, lhDegree);
    if (ballObject_) ballObject_->transform()->SetPosition(startPos);
    // Without physics the ball still gets its look and its start position, but no flight.
    if (!ballPhysics_) return;
    restEndPending_ = false;
    BallPhysics& physics = *ballPhysics_;
    physics.Initialize();
    physics.SetAirResist(airResist);
    // Callers pass a direction along the ground, so this is a turn about the vertical.
    physics.SetRotation(Quaternion::LookRotation(direction, Vector3::up));
    physics.SetMass(BallMass);
    physics.SetLHDegree(lhDegree);
    physics.SetStartPos(startPos);
    Launch(force, true, true);
}

void BallManager::CatchTheBall(GameObject* holder, Engine::Transform* catchPlayer) {
    SetBallType(BallType::CatchBall, holder);
    // Must follow SetBallType, which clears this reference.
    catchPlayerTransfrom_ = catchPlayer;
    if (catchPlayer && cameraTarget_) cameraTarget_(catchPlayer->gameObject());
}

void BallManager::OnHit(Vector3 position) {
    SetBallType(BallType::HitBall);
    if (ballObject_) ballObject_->transform()->SetPosition(position);
}

void BallManager::OnLoseBall(Vector3 position) {
    SetBallType(BallType::LoseBall);
    if (ballObject_) ballObject_->transform()->SetPosition(position);
}

Spline* BallManager::BuildSplinePoint(GameObject* ball, float distance, const BallData* data, float ratio,
                                      Vector3 release, Vector3 target) {
    if (!splineBall_ || !ball || !data) return nullptr;
    // Progress restarts at zero; UpdateBallLocation ignores a pitch whose ratio has already
    // reached 1.
    pitchRatio_ = 0.0f;
    pitchTiming_ = 0.0f;

    const float r = Engine::Mathf::Clamp01(ratio);
    // The shorter array sets the limit: a count of 10 with 8 and 9 points gives 8, so both arrays
    // can be read at every index.
    const int count = std::clamp(data->count, 0, static_cast<int>(std::min(data->SPMin->size(), data->SPMax->size())));
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Ratio 0 gives the SPMin point and 1 the SPMax point; at 0.25 the coordinates 2 and 6
        // blend to 3.
        points.push_back(
            Vector3::Lerp((*data->SPMin)[static_cast<size_t>(i)], (*data->SPMax)[static_cast<size_t>(i)], r));
    }
    Spline& spline = *splineBall_;
    spline.Initialize(count, points);
    spline.SetRatio(r);
    spline.SetApplyRotate(true);

    // The path frame faces the target from the pitching distance; the second placement moves
    // it so that the path starts at the release point.
    Engine::Transform* t = ball->transform();
    t->SetPosition({0.0f, BallHeightOnFit, distance});
    t->LookAt(target, Vector3::up);
    spline.SetStartPos({0.0f, 0.0f, release.z});
    spline.SetRotation(t->rotation());
    // How far the trial path's start misses the release point. A release at x 0.5 and a trial
    // start at x 0.2 give a shift of 0.3.
    const Vector3 o = release - spline.FindPosition(0.0f);

    t->SetPosition({o.x, o.y + BallHeightOnFit, distance});
    // The frame has moved sideways and up, so its turn towards the target has to be worked out
    // again.
    t->LookAt(target, Vector3::up);
    spline.SetStartPos({o.x, o.y, release.z + o.z});
    spline.SetRotation(t->rotation());

    splineZeroPos_ = {target.x, target.y};
    // The object waits slightly along the path until UpdateBallLocation places it by time.
    t->SetPosition(spline.FindPosition(0.05f));
    return &spline;
}

Spline* BallManager::BuildSplinePoint(const BallData* data, float ratio, Vector3 release, Vector3 target, bool) {
    // UpdateBallLocation moves the ball only in this state, so the type is set along with the
    // path.
    SetBallType(BallType::PitchBall);
    return BuildSplinePoint(ballObject_.get(), throwDistance_, data, ratio, release, target);
}

// Leaves the real ball's transform and look alone, but uses the same spline and progress fields,
// so a sample replaces the current pitch path.
Spline* BallManager::BuildSplinePoint_Sample(const BallData* data, float ratio, Vector3 release, Vector3 target) {
    // The temporary object only lends its transform for the placing and turning; it can go once
    // the spline holds the resulting position and rotation.
    GameObject* standIn = GameObject::Create("BallSample");
    Spline* spline = BuildSplinePoint(standIn, throwDistance_, data, ratio, release, target);
    Engine::Object::DestroyImmediate(standIn);
    return spline;
}

Spline* BallManager::BuildSplinePoint_Tool(const BallData* data, float ratio, Vector3 release, Vector3 target,
                                           bool tool) {
    SetBallType(BallType::PitchBall);
    // The tool's path frame stands at z 0 instead of at the throw distance.
    Spline* spline = BuildSplinePoint(ballObject_.get(), 0.0f, data, ratio, release, target);
    if (spline) spline->isTool = tool;
    return spline;
}

void BallManager::UpdateBallLocation(float elapsed, float flightTime) {
    // Once the ratio reaches 1 the ball is left where it is. With a flight time of 0.4 an elapsed
    // 0.2 gives 0.5; an elapsed 0.45 gives 1.125, is still placed, and later calls return here.
    if (ballType_ != BallType::PitchBall || !(pitchRatio_ < 1.0f) || !splineBall_) return;
    // A flight time of zero (or a broken one) arrives at once instead of dividing by it.
    pitchRatio_ = flightTime > 0.0f ? elapsed / flightTime : 1.0f;
    pitchTiming_ = elapsed;
    if (ballObject_) ballObject_->transform()->SetPosition(splineBall_->FindPosition(pitchRatio_));
}

void BallManager::FixedUpdate(float deltaTime) {
    if (!ballPhysics_) return;
    ballPhysics_->UpdatePosition(deltaTime);
    if (restEndPending_ && ballPhysics_ && !ballPhysics_->IsActive) {
        // Cleared before the callback runs, so a new launch made inside it that also fails can set
        // the flag again. Each failed launch therefore reports its end at most once.
        restEndPending_ = false;
        if (ballPhysics_->ReportCallback) ballPhysics_->ReportCallback(ObjectReportType::BallEnd);
    }
}

void BallManager::Update() {
    if (!ballPhysics_ || !ballObject_) return;
    const BallPhysics& physics = *ballPhysics_;
    if (ballType_ == BallType::HitBall && physics.LiveTime >= physics.ActionTime && ballIndicator_ &&
        ballIndicator_->activeSelf()) {
        // After the first impact the indicator is switched off, and the activeSelf test above then
        // skips this block until SetBallType shows it again.
        if (physics.IsImpacted) {
            ballIndicator_->SetActive(false);
        } else {
            const Vector3 ball = ballObject_->transform()->position();
            if (auto* projector = ballIndicator_->GetComponent<BallProjector>()) {
                // The size grows with height: 0.5 at the ground, 4.25 at 25, and 8 from 50
                // upwards.
                projector->orthographicSize = Engine::Mathf::Lerp(0.5f, 8.0f, std::min(ball.y, 50.0f) / 50.0f);
            }
            // Projects straight down from a fixed height above the ball's ground point.
            ballIndicator_->transform()->SetPositionAndRotation({ball.x, 5.0f, ball.z}, Quaternion::Euler(90, 0, 0));
        }
    }
    // The test for a positive time matters because Throw stores -1, which would otherwise be below
    // every ActionTime and hide the ball at once.
    if (ballType_ == BallType::ThrowBall && DestroyTime > 0.0f && DestroyTime < physics.ActionTime) {
        SetBallType(BallType::None);
    }
}

void BallManager::Reset() {
    SetBallType(BallType::None);
    if (ballObject_) ballObject_->transform()->SetPosition(Vector3::zero);
    ResetPhysics();
}

void BallManager::ResetPhysics() {
    // A reset also withdraws an end report still waiting from a failed launch.
    restEndPending_ = false;
    if (ballPhysics_) ballPhysics_->Initialize();
}

Vector3 BallManager::GetBallPos() const {
    return ballObject_ ? ballObject_->transform()->position() : Vector3::zero;
}

void BallManager::SetThrowDistance(float distance) {
    throwDistance_ = distance;
    const float pitching = DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance);
    // The spline receives the distance relative to the table's pitching distance: 9 against 18
    // gives 0.5. A table value of zero or less skips the division and leaves the old ratio.
    if (splineBall_ && pitching > 0.0f) splineBall_->SetThrowRatio(distance / pitching);
}

BallManager::PathDrawing BallManager::OnDrawGizmos() const {
    PathDrawing drawing;
    if (!splineBall_) return drawing;
    const Spline& spline = *splineBall_;
    // Samples run from 0 to 0.99, so the line stops just short of the path's end.
    for (int i = 0; i < 100; ++i) drawing.line.push_back(spline.FindPosition(static_cast<float>(i) * 0.01f));
    for (const Vector3& p : spline.GetPoints()) {
        // Control points are kept in the path's own frame; when rotation applies they are turned
        // and shifted to lie beside the drawn line.
        drawing.spheres.push_back(spline.GetApplyRotate() ? spline.GetRotation() * p + spline.GetStartPos() : p);
    }
    return drawing;
}

}  // namespace Vesk::Mechanism
