#pragma once

#include "ui/toolkit/IStateHandler.h"

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

class UILabel;
class UISprite;
class UITexture;

// Puts widgets into a state without their children (SetAllColorUnits walks the tree itself).
class ColorUnitUtility {
public:
    ColorUnitUtility() = delete;

    static void SetColorUnit(UILabel* label, State state);
    // Colour only; grey-scale is left as it is.
    static void SetColorUnit(UISprite* sprite, State state);
    static void SetColorUnit(UITexture* texture, State state);
    // The first widget kind the object carries: sprite, label, texture.
    static void SetColorUnit(Engine::GameObject* go, State state);
    // The object, then each child in child order, depth first.
    static void SetAllColorUnits(Engine::GameObject* go, State state);
};

}  // namespace Vesk::UI
