/*
 * Holds a fixed set of model placements by equipment kind and writes the matching one to the
 * component's transform, in local space. Apply looks the kind up first and touches the transform
 * only when a placement was found.
 */
#include "club/enchant/StuffAdjust.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

namespace {

struct Placement {
    Engine::Vector3 position;
    Engine::Vector3 euler;
};

// Goggles have their own placement, shared by both sides.
bool PlacementOf(StuffKind kind, Placement& out) {
    // The output is written only for a listed kind, so the caller must check the result before
    // reading it. A new kind needs a case here, or its model keeps the transform it already had.
    switch (kind) {
        case StuffKind::PitcherGlove: out = {{42, 311, -111}, {-130, -323, 4}}; return true;
        case StuffKind::PitcherNecklace: out = {{-4, -743, -1014}, {0, 200, 0}}; return true;
        case StuffKind::PitcherGoggles:
        case StuffKind::BatterGoggles: out = {{142, -781, -744}, {20, -154, -1}}; return true;
        case StuffKind::PitcherRosinbag: out = {{0, 0, -1119}, {20, 15, -1}}; return true;
        case StuffKind::PitcherSpikes:
        case StuffKind::BatterSpikes: out = {{0, -7, -702}, {5, 116, -5}}; return true;
        case StuffKind::Bat: out = {{197, -634, 504}, {-17, -8, 38}}; return true;
        case StuffKind::BatterGlove: out = {{-11, -474, -640}, {-15, 68, 1}}; return true;
        case StuffKind::BatterGuard: out = {{-25, -602, -619}, {-1, 63, 2}}; return true;
        default: return false;
    }
}

}  // namespace

void StuffAdjust::Apply(StuffKind kind) {
    Placement placement;
    // Both early returns come before the first write, so position and rotation are set together or
    // not at all.
    if (!PlacementOf(kind, placement)) return;
    Engine::Transform* t = transform();
    if (!t) return;
    t->SetLocalPosition(placement.position);
    t->SetLocalRotation(Engine::Quaternion::Euler(placement.euler));
}

VESK_COMPONENT(StuffAdjust, "StuffAdjust", Engine::MonoBehaviour) {}
