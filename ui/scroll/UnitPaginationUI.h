#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <cstdint>

namespace Engine {
class Toggle;
}
class ColorSetter;

namespace Unit {

// One page dot of a team pager: coloured in a team's colour, switched by its toggle.
class UnitPaginationUI : public UIBase {
public:
    // The team's group; nothing for an unknown team.
    void Apply(int teamTID);
    // Nothing for an unknown group or without a colour setter.
    void Apply(std::uint8_t teamGroupTID);
    void SetSelect(bool bSelect);
    // The toggle's change handler: recolours from the toggle's own state.
    void SetToggleSelect(bool value);

    Engine::Ref<ColorSetter> colorSetter;
    Engine::Ref<Engine::Toggle> toggle;
};

}  // namespace Unit
