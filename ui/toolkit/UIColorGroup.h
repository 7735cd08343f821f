#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Vesk::UI {

// A list of rect transforms that a screen colours together, set in the screen assets.
class UIColorGroup : public Engine::MonoBehaviour {
public:
    // None outside 0..length-1.
    Engine::RectTransform* operator[](int index) const;

    std::vector<Engine::Ref<Engine::RectTransform>> uis;
};

}  // namespace Vesk::UI
