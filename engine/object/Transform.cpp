/*
 * Works out world poses from local ones on demand and moves game objects about the tree that owns
 * them. Reads climb through the parents, store what they find and mark it in kept_; writes to the
 * local pose or the parent clear those marks downwards, so the next read computes afresh. World
 * setters turn their value into a local one against the current parent and then go through the
 * local setters. Reparenting hands a unique_ptr from one list, a parent's children_ or a scene's
 * roots, to another.
 */
#include "engine/object/Transform.h"

#include "engine/log/Debug.h"
#include "engine/math/SameBits.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Engine {

namespace {

// A parent scaled to 0 on an axis has no inverse there; the result is 0 rather than an infinity or
// NaN that would spread to everything below.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// One counter for all scenes, bumped when children are adopted, released, reordered or taken over.
// Pose changes leave it alone.
std::uint64_t hierarchyVersion = 0;

void HierarchyChanged() { ++hierarchyVersion; }

}  // namespace

std::uint64_t HierarchyVersion() { return hierarchyVersion; }

// The kept values, the child lists and the listing under a parent are left at their defaults, so
// the copy starts with nothing cached and a world version of its own.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// The parent's keptChildren_ holds raw pointers, so an entry left behind would dangle at its next
// WorldChanged or Moved.
Transform::~Transform() { Unlist(); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " on '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)]->transform();
}

// Takes the first child that matches each part and never backtracks: with two children named "a",
// "a/b" looks only inside the first. An empty part matches only a child with an empty name, so
// "a/" normally gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        at = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// A transform counts as its own child here, which lets SetParent refuse both itself and its
// descendants with one test. A null parent gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

// Works from the back, so children A, B, C join the scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->transform()->SetParent(nullptr, true);
}

void Transform::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    Transform* t = child->transform();
    t->parent_ = this;
    // Values worked out as a root belong to the old place. Dropping them also brings kept_ to 0,
    // the state in which Keep enters this child in its new parent's list.
    t->WorldChanged();
    // With three children, -1 and 7 both give position 3, the end.
    const size_t at = index < 0 ? children_.size() : std::min(children_.size(), static_cast<size_t>(index));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    HierarchyChanged();
}

std::unique_ptr<GameObject> Transform::ReleaseChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    HierarchyChanged();
    Transform* t = owned->transform();
    // Must come before parent_ is cleared, because Unlist finds the list through parent_.
    t->Unlist();
    t->parent_ = nullptr;
    t->WorldChanged();
    return owned;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Can't make '" + name() + "' a child of itself or of its own child '" + parent->name() + "'");
        return;
    }
    if (go->tearingDown_ || (parent && parent->gameObject()->tearingDown_)) return;
    // Read while the old parent is still linked; after the move the same calls would answer for
    // the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Between the two lists this pointer is the only owner, so once it is filled it has to reach a
    // new list: letting it go would destroy the game object and this transform with it.
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->ReleaseChild(go);
    } else if (go->scene_) {
        auto& roots = go->scene_->roots;
        auto it = std::find_if(roots.begin(), roots.end(), [go](const auto& r) { return r.get() == go; });
        if (it == roots.end()) return;
        owned = std::move(*it);
        roots.erase(it);
    }
    // A game object with neither a parent nor a scene is in no list that could give up ownership,
    // so it stays as it is.
    if (!owned) return;
    if (parent) {
        parent->AdoptChild(std::move(owned), -1);
        if (parent->gameObject()->scene_ != go->scene_) go->SetSceneRecursive(parent->gameObject()->scene_);
    } else {
        // A child let go of stays in its scene, as a new last root.
        if (!go->scene_) go->scene_ = SceneManager::TargetScene();
        go->scene_->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        // parent_ is already the new parent here, so these helpers convert against it. A world
        // scale of 2 under a parent scale of 4 becomes a local 0.5.
        localPosition_ = LocalPositionFor(worldPosition);
        localRotation_ = LocalRotationFor(worldRotation);
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        // The local fields were written directly, past the setters that would otherwise drop the
        // kept values.
        WorldChanged();
    }
    hasChanged_ = true;
    go->RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

// Null for a root that is in no scene; callers have to check.
std::vector<std::unique_ptr<GameObject>>* Transform::Siblings() const {
    const GameObject* go = gameObject();
    if (parent_) return &parent_->children_;
    return go && go->scene_ ? &go->scene_->roots : nullptr;
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObject();
    const auto* list = Siblings();
    if (!list) return 0;
    const auto& siblings = *list;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == go) return static_cast<int>(i);
    }
    return 0;
}

// The index counts positions after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
// Negative values mean first, unlike in AdoptChild, and large ones mean last.
void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto* list = Siblings();
    if (!list) return;
    auto& siblings = *list;
    auto it = std::find_if(siblings.begin(), siblings.end(), [go](const auto& c) { return c.get() == go; });
    if (it == siblings.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    const size_t at = index < 0 ? 0 : std::min(siblings.size(), static_cast<size_t>(index));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    HierarchyChanged();
}

// Relies on SetSiblingIndex clamping to the list's length.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A set to the very value held (an idle figure's root every step) leaves what the transform and
// its children keep of the world as it is: it is still exact.
void Transform::SetLocalPosition(Vector3 value) {
    // Set ahead of the early return, so writing the same value still counts as a change for
    // readers of hasChanged.
    hasChanged_ = true;
    if (SameBits(localPosition_, value)) return;
    localPosition_ = value;
    Moved();
}

void Transform::SetLocalRotation(Quaternion value) {
    hasChanged_ = true;
    // Normalized before comparing, since that is the form held; a scaled version of the same
    // quaternion can then be recognised as no change.
    const Quaternion q = value.normalized();
    if (SameBits(localRotation_, q)) return;
    localRotation_ = q;
    WorldChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    hasChanged_ = true;
    if (SameBits(localScale_, value)) return;
    localScale_ = value;
    WorldChanged();
}

// Counts from 1 and is shared by all transforms, which is what makes a stamp unique among them.
std::uint64_t Transform::NewWorldVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

void Transform::WorldChanged() {
    if (kept_ == 0) return;
    kept_ = 0;
    worldVersion_ = NewWorldVersion();
    for (Transform* child : keptChildren_) {
        // The list is emptied below, so the flag has to fall with it; otherwise Keep would take
        // the child for listed and later changes would no longer reach it.
        child->listed_ = false;
        child->WorldChanged();
    }
    keptChildren_.clear();
}

void Transform::Moved() {
    if (!(kept_ & KeptPlace)) return;
    // For example, matrix, rotation and axes kept is 1 + 2 + 32 = 35; this leaves 34, so the next
    // matrix read only replaces the position column. The list of children stays, since they may
    // still keep rotations and axes.
    kept_ &= static_cast<unsigned char>(~KeptPlace);
    worldVersion_ = NewWorldVersion();
    for (Transform* child : keptChildren_) child->Moved();
}

// Changes travel down only through transforms that keep something. A caller that reads just the
// stamp keeps no pose, so the whole chain up is marked to let the next move arrive.
void Transform::WatchWorld() const {
    // Above the first transform that keeps a value a move changes, every one does already.
    for (const Transform* t = this; t && !(t->kept_ & KeptPlace); t = t->parent_) t->Keep(KeptWatched);
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    hasChanged_ = true;
    const Quaternion q = rotation.normalized();
    // One call for both values means one pass over the children, and the cheaper one when the
    // rotation is unchanged.
    const bool turns = !SameBits(localRotation_, q);
    if (!turns && SameBits(localPosition_, position)) return;
    localPosition_ = position;
    localRotation_ = q;
    if (turns) {
        WorldChanged();
    } else {
        Moved();
    }
}

// Needs a parent: position() answers for a root before getting here.
Vector3 Transform::WorkOutPosition() const {
    worldPosition_ = parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
    Keep(KeptPosition);
    return worldPosition_;
}

// Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0, 0).
Vector3 Transform::LocalPositionFor(Vector3 worldPosition) const {
    return parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(worldPosition) : worldPosition;
}

void Transform::SetPosition(Vector3 value) { SetLocalPosition(LocalPositionFor(value)); }

Quaternion Transform::WorkOutRotation() const {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    // Kept even for a root, where it equals the local rotation: a child's kept rotation is dropped
    // only if its parent keeps something too.
    Keep(KeptRotation);
    return worldRotation_;
}

Quaternion Transform::LocalRotationFor(Quaternion worldRotation) const {
    return parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
}

void Transform::SetRotation(Quaternion value) { SetLocalRotation(LocalRotationFor(value)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Both worked out against the parent, which neither change moves.
    SetLocalPositionAndRotation(LocalPositionFor(position), LocalRotationFor(rotation));
}

// Not kept, so each call walks up to the root.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

namespace {

// The upper 3x4 of TRS(position, rotation, scale), rounded exactly as Matrix4x4::TRS rounds it:
// columns are the rotated, scaled axes, then the position. The bottom row is 0 0 0 1.
struct LocalPose {
    // Indexed column first, then row: c[3] is the position.
    float c[4][3];

    // Expects a unit quaternion. A quarter turn about z has z = w = 0.7071, so zz and wz are both
    // 1 and the first column is (0, 1, 0) * s.x: the x axis now points along y.
    LocalPose(Vector3 position, Quaternion q, Vector3 s) {
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        c[0][0] = (1.0f - (yy + zz)) * s.x; c[0][1] = (xy + wz) * s.x;          c[0][2] = (xz - wy) * s.x;
        c[1][0] = (xy - wz) * s.y;          c[1][1] = (1.0f - (xx + zz)) * s.y; c[1][2] = (yz + wx) * s.y;
        c[2][0] = (xz + wy) * s.z;          c[2][1] = (yz - wx) * s.z;          c[2][2] = (1.0f - (xx + yy)) * s.z;
        c[3][0] = position.x;               c[3][1] = position.y;               c[3][2] = position.z;
    }

    void WriteTo(Matrix4x4& out) const {
        out = Matrix4x4(Vector4(c[0][0], c[0][1], c[0][2], 0.0f), Vector4(c[1][0], c[1][1], c[1][2], 0.0f),
                        Vector4(c[2][0], c[2][1], c[2][2], 0.0f), Vector4(c[3][0], c[3][1], c[3][2], 1.0f));
    }

    // parent * this for a parent whose bottom row is 0 0 0 1, as every world matrix here is.
    // Each element sums the same products in the same order as the general product, starting
    // from +0; only the products with this pose's bottom row are left out (zeros, and a one that
    // adds the parent's translation), which never changes a finite sum.
    void ComposeUnder(const Matrix4x4& parent, Matrix4x4& out) const {
        float r[4][3];
        for (int k = 0; k < 4; ++k) ColumnUnder(parent, c[k][0], c[k][1], c[k][2], r[k]);
        // Only the position column takes the parent's translation; the axes are directions.
        r[3][0] += parent.m03;
        r[3][1] += parent.m13;
        r[3][2] += parent.m23;
        out = Matrix4x4(Vector4(r[0][0], r[0][1], r[0][2], 0.0f), Vector4(r[1][0], r[1][1], r[1][2], 0.0f),
                        Vector4(r[2][0], r[2][1], r[2][2], 0.0f), Vector4(r[3][0], r[3][1], r[3][2], 1.0f));
    }

    static void ColumnUnder(const Matrix4x4& parent, float x, float y, float z, float (&out)[3]) {
        // The leading 0.0f matters: -0.0f + 0.0f is +0.0f, so a sum of negative zeros comes out
        // positive, as it does in a sum that starts from zero.
        out[0] = 0.0f + parent.m00 * x + parent.m01 * y + parent.m02 * z;
        out[1] = 0.0f + parent.m10 * x + parent.m11 * y + parent.m12 * z;
        out[2] = 0.0f + parent.m20 * x + parent.m21 * y + parent.m22 * z;
    }

    // The position column of parent * TRS(position, ...): it does not depend on the axes, so
    // after a shift it alone is worked out again.
    static void PlaceUnder(const Matrix4x4& parent, Vector3 position, Matrix4x4& out) {
        float r[3];
        ColumnUnder(parent, position.x, position.y, position.z, r);
        // Adds the translation last, as ComposeUnder does, so both routes round alike. The other
        // elements of `out` are left untouched and must already be right.
        out.m03 = r[0] + parent.m03;
        out.m13 = r[1] + parent.m13;
        out.m23 = r[2] + parent.m23;
    }
};

}  // namespace

const Matrix4x4& Transform::WorkOutMatrix() const {
    if (kept_ & KeptAxes) {
        // Only shifts since the axes were worked out, here or above.
        if (parent_) {
            LocalPose::PlaceUnder(parent_->localToWorldMatrix(), localPosition_, world_);
        } else {
            world_.m03 = localPosition_.x;
            world_.m13 = localPosition_.y;
            world_.m23 = localPosition_.z;
        }
    } else {
        const LocalPose local(localPosition_, localRotation_, localScale_);
        if (parent_) {
            local.ComposeUnder(parent_->localToWorldMatrix(), world_);
        } else {
            local.WriteTo(world_);
        }
    }
    // Comes after the parent's matrix was read, so the parent already keeps something when this
    // transform starts to.
    Keep(KeptMatrix | KeptAxes);
    return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    if (!(kept_ & KeptInverse)) {
        worldInverse_ = localToWorldMatrix().inverse();
        Keep(KeptInverse);
    }
    return worldInverse_;
}

// A Self translation is turned by the world rotation but not scaled: (0, 0, 1) moves one world
// unit whatever the scale.
void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Half a turn about y around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0), and the object turns
    // along with it.
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // Too close to the target there is no usable direction, so the rotation stays. The limit is
    // compared with the squared distance.
    if (direction.sqrMagnitude() < Vector3::kEpsilonNormalSqrt) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::CopyWorldPose(const Transform& other) {
    SetPositionAndRotation(other.position(), other.rotation());
}

void Transform::TakeOver(Transform& other) {
    parent_ = other.parent_;
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    children_ = std::move(other.children_);
    other.children_.clear();
    // The children listed there are listed here now, and this one where that one was.
    keptChildren_ = std::move(other.keptChildren_);
    other.keptChildren_.clear();
    if (other.listed_ && parent_) {
        // Swapped in place, so the parent's list does not keep a pointer to the transform being
        // replaced. Clearing other.listed_ then makes its own Unlist do nothing.
        std::replace(parent_->keptChildren_.begin(), parent_->keptChildren_.end(), &other, this);
        listed_ = true;
        other.listed_ = false;
    }
    HierarchyChanged();
    for (auto& child : children_) {
        child->transform()->parent_ = this;
        // Drops what the children kept and gives those that kept anything new stamps; they stay
        // listed here, ready to keep values again.
        child->transform()->WorldChanged();
    }
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    CloneMap map;
    GameObject* copy = InstantiateTree(original, parent, map);
    if (!copy) return nullptr;
    // Position and rotation are in world space even under a parent, and are set before WakeCopy so
    // the copy wakes in its final place.
    copy->transform()->SetPositionAndRotation(position, rotation);
    WakeCopy(copy, original, map);
    return copy;
}

}  // namespace Engine
