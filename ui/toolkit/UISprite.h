#pragma once

#include "engine/ui/Image.h"
#include "ui/toolkit/ColorUnit.h"
#include "ui/toolkit/IStateHandler.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

// The program's image: state colours and grey-scale per widget state or custom state. The first
// matching unit decides the colour (a label and a texture take the last).
class UISprite : public Engine::Image, public IStateHandler {
public:
    void UpdateState(State state, bool applyChild) override;
    void UpdateState(int state, bool applyChild) override;

    void SetColorOption(State state);
    void SetColorOption(int customState);
    // The first unit of the state decides, custom or not.
    void SetGrayScale(State state);
    void SetGrayScale(int customState);
    // Adds the grey-scale effect when switched on and missing; off only disables it.
    static void SetGrayScale(Engine::GameObject* go, bool on);

    void Awake() override;

    std::vector<ColorUnit> mColors;

private:
    VESK_SERIALIZED(UISprite);
};

// The shared rules of the picture widgets.
namespace PictureUnits {

// The first unit of the state (or custom state) whose custom flag matches.
const ColorUnit* FirstColorUnit(const std::vector<ColorUnit>& units, bool custom, int state);
// The first unit whose widget state (or custom state) is the one asked, whatever its custom flag.
const ColorUnit* FirstGrayUnit(const std::vector<ColorUnit>& units, bool custom, int state);

}  // namespace PictureUnits

}  // namespace Vesk::UI
