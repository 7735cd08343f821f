#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/serialize/ComponentRegistry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// Base of the shapes that ray and sphere casts see. A collider takes the world pose of its
// transform (position, rotation and scale) at every query, and its game object's layer.
// Every live collider is listed, in creation order, for the queries of Physics.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    bool enabled = true;
    bool isTrigger = false;

    // Active in the hierarchy and enabled. Inline: every cast asks it of every collider.
    bool IsQueryable() const {
        return enabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
    }
    int layer() const { return gameObject() ? gameObject()->layer() : 0; }

    // This collider alone; the direction need not be unit length.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
    // The nearest point of the shape; for a solid shape a point inside is its own answer.
    virtual Vector3 ClosestPoint(Vector3 position) const = 0;

    // World-space casts with a unit direction; a cast that starts inside or overlapping the
    // shape does not hit it.
    std::optional<RaycastHit> CastRay(Vector3 origin, Vector3 dir, float maxDistance) const;
    std::optional<RaycastHit> CastSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const;
    bool Overlaps(Vector3 center, float radius) const;

    // The same casts in two steps, for a query that keeps only the nearest of many colliders:
    // how far, then the hit, made for the nearest alone.
    struct SurfaceHit {
        float distance;
        Vector3 normal;
    };
    std::optional<SurfaceHit> MeasureRay(Vector3 origin, Vector3 dir, float maxDistance) const {
        return RayDistance(origin, dir, maxDistance);
    }
    RaycastHit RayHitAt(Vector3 origin, Vector3 dir, const SurfaceHit& surface) const;
    std::optional<float> MeasureSphere(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
        return SweepDistance(origin, dir, radius, maxDistance);
    }
    RaycastHit SphereHitAt(Vector3 origin, Vector3 dir, float distance) const;

    // A world box that holds every point a cast can hit on the shape: what a query narrowed to
    // a region (Physics' CastRegion) leaves out when it lies outside. Nothing for a shape with no
    // such box, which such a query then always asks.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }

    // The local values of the shape that a cast reads besides the pose and the layer, for a memo
    // of a cast (RayCastMemo) to compare bit for bit: a box's centre and size, a sphere's centre
    // and radius, a mesh's edition of its vertices and triangles.
    struct ShapeKey {
        float values[7] = {};
        std::uint32_t edition = 0;
    };
    virtual ShapeKey LocalShape() const = 0;

    static const std::vector<Collider*>& All();
    // Changes whenever a collider is made or destroyed.
    static std::uint64_t AllVersion();

protected:
    // The answer to the last ray this collider was asked, by the ray's exact bits: a pitcher on
    // the mound casts the same ray twice a step. Its owner forgets it whenever the world shape
    // it was measured against changes.
    class RayMemo {
    public:
        const std::optional<SurfaceHit>* Find(Vector3 origin, Vector3 dir, float maxDistance) const;
        const std::optional<SurfaceHit>& Keep(Vector3 origin, Vector3 dir, float maxDistance,
                                              std::optional<SurfaceHit> hit);
        void Forget() { valid_ = false; }

    private:
        struct Key {
            Vector3 origin, dir;
            float maxDistance = 0.0f;
        };
        bool valid_ = false;
        Key key_;
        std::optional<SurfaceHit> hit_;
    };

    virtual std::optional<SurfaceHit> RayDistance(Vector3 origin, Vector3 dir, float maxDistance) const = 0;
    virtual std::optional<float> SweepDistance(Vector3 origin, Vector3 dir, float radius, float maxDistance) const = 0;
    // Scale of the world pose with the signs dropped.
    Vector3 WorldScale() const;

private:
    RaycastHit MakeHit(Vector3 point, Vector3 normal, float distance) const;

    VESK_SERIALIZED(Collider);
};

}  // namespace Engine
