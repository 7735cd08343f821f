/*
 * Copies the target's x and z every frame but never its height, so the shadow stays on the ground
 * when the target leaves it.
 */
#include "match/presentation/stadium/ShadowFollow.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

void ShadowFollow::Update() {
    if (!TargetTransform) return;
    const Engine::Vector3 target = TargetTransform->position();
    transform()->SetPosition({target.x, 0.005f, target.z});  // just above the ground, against z-fighting
}

VESK_COMPONENT(ShadowFollow, "ShadowFollow", Engine::MonoBehaviour) {
    f.Field("TargetTransform", &ShadowFollow::TargetTransform);
}
