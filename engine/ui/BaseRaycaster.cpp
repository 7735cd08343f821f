/*
 * Keeps one process-wide list of the enabled raycasters: each adds itself in OnEnable and removes
 * itself in OnDisable, so the list runs in the order they were enabled.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<BaseRaycaster*>& RaycasterList() {
    static std::vector<BaseRaycaster*> list = [] {
        std::vector<BaseRaycaster*> v;
        v.reserve(64);
        return v;
    }();
    return list;
}

}  // namespace

void BaseRaycaster::OnEnable() { RaycasterList().push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(RaycasterList(), this); }

// The live list, not a copy: enabling or disabling a raycaster changes it under a running loop.
const std::vector<BaseRaycaster*>& BaseRaycaster::enabledRaycasters() { return RaycasterList(); }

}  // namespace Engine

VESK_COMPONENT(Engine::BaseRaycaster, "Engine.BaseRaycaster", Engine::UIBehaviour) { f.Abstract(); }
