#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class Space { World = 0, Self = 1 };

// The place of a game object: its local pose and its hierarchy. Owns the child game objects;
// moving a child under another parent moves that ownership. Sibling order is the order of
// the children. World values are kept once worked out, until this transform or one above it
// moves or changes parent; a move that only shifts keeps the world rotation and axes.
class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local pose and has no parent and no children.
    Transform(const Transform& other);
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeps the world pose unless worldPositionStays is false (then the local pose is kept).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names ("a/b/c") through children; inactive ones too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 position() const {
        if (!parent_) return localPosition_;
        return (kept_ & KeptPosition) ? worldPosition_ : WorkOutPosition();
    }
    void SetPosition(Vector3 value);
    Quaternion rotation() const { return (kept_ & KeptRotation) ? worldRotation_ : WorkOutRotation(); }
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The product of the scales up the hierarchy (exact without rotated, scaled parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(Vector3 value) { SetRotation(Quaternion::LookRotation(value)); }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    // Kept values: the reference reads the new pose once this transform or one above it moves.
    const Matrix4x4& localToWorldMatrix() const { return (kept_ & KeptMatrix) ? world_ : WorkOutMatrix(); }
    const Matrix4x4& worldToLocalMatrix() const;

    // A stamp that changes whenever the world pose (position, rotation or scale) may have
    // changed since it was read: this transform or one above it moved, scaled or changed
    // parent. Stamps are unique across transforms, so a cache keyed by one is never fooled by a
    // transform put in another's place.
    std::uint64_t worldVersion() const {
        if (!(kept_ & KeptPlace)) WatchWorld();
        return worldVersion_;
    }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

    // Set by every change of the pose or the parent; cleared only by its readers.
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool value) { hasChanged_ = value; }

private:
    friend class GameObject;
    friend class Object;

    // The list this transform's game object sits in: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>* Siblings() const;
    // Takes ownership of `child` at sibling position `index` (-1: last).
    void AdoptChild(std::unique_ptr<GameObject> child, int index);
    std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
    // Gives this transform the world pose of `other` (a copy's root placed in world space).
    void CopyWorldPose(const Transform& other);
    // Moves the children and the pose of `other` (the plain transform being replaced) here.
    void TakeOver(Transform& other);
    // Forgets the kept world values here and below, and gives each transform that kept any a
    // new world version.
    void WorldChanged();
    // The same for a shift of the local position: the world rotations and the matrices' axes
    // here and below stay exact, for neither depends on where a transform stands.
    void Moved();
    // Keeps this transform and those above it watched, so that a move bumps the stamp.
    void WatchWorld() const;
    Vector3 WorkOutPosition() const;
    Quaternion WorkOutRotation() const;
    const Matrix4x4& WorkOutMatrix() const;
    // Local values that give the world position and rotation under the current parent.
    Vector3 LocalPositionFor(Vector3 worldPosition) const;
    Quaternion LocalRotationFor(Quaternion worldRotation) const;

    // What a read of the pose reads stands first, together: the parent, which world values are
    // kept, the kept position and rotation and the local pose. The matrices and the child lists
    // come after.
    Transform* parent_ = nullptr;
    // Which world values are kept. A transform that keeps anything has a parent that keeps
    // something too, so a transform that keeps none has children that keep none, and
    // WorldChanged may stop there. The same holds for the values a shift changes (KeptPlace),
    // so Moved may stop at a transform that keeps none of those. KeptWatched keeps nothing but
    // the promise that the next move is seen here, for readers of worldVersion. KeptAxes: the
    // upper 3x3 of world_ is exact, though its position column may not be.
    enum Kept : unsigned char {
        KeptMatrix = 1,
        KeptRotation = 2,
        KeptInverse = 4,
        KeptPosition = 8,
        KeptWatched = 16,
        KeptAxes = 32,
        KeptPlace = KeptMatrix | KeptInverse | KeptPosition | KeptWatched,
    };
    mutable unsigned char kept_ = 0;
    bool hasChanged_ = true;
    mutable bool listed_ = false;  // in the parent's keptChildren_
    std::uint64_t worldVersion_ = NewWorldVersion();
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    std::vector<std::unique_ptr<GameObject>> children_;
    // The children that have started to keep something since this transform's world last
    // changed, each once (`listed_`): WorldChanged goes to these alone, not to every child, for a
    // figure has many children and the world values of most are never read. A shift leaves them
    // listed, even those it leaves keeping nothing.
    mutable std::vector<Transform*> keptChildren_;
    void Keep(unsigned char kept) const {
        if (kept_ == 0 && parent_ && !listed_) {
            parent_->keptChildren_.push_back(const_cast<Transform*>(this));
            listed_ = true;
        }
        kept_ |= kept;
    }
    // Off the parent's list, before the parent lets this transform go or it is destroyed.
    void Unlist() {
        if (!listed_ || !parent_) return;
        std::erase(parent_->keptChildren_, this);
        listed_ = false;
    }
    mutable Matrix4x4 world_;
    mutable Matrix4x4 worldInverse_;

    static std::uint64_t NewWorldVersion();
};

}  // namespace Engine
