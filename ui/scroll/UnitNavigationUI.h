#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <cstdint>

namespace Vesk::UI {
class UIColorGroup;
}

namespace Unit {

// A navigation bar slot for league divisions.
class UnitNavigationUI : public UIBase {
public:
    // The slot shows no division yet: this changes nothing.
    void SetDivisionNaviInfo(std::uint8_t selDivision) { (void)selDivision; }

    Engine::Ref<Vesk::UI::UIColorGroup> ui_ColorGroup;
};

}  // namespace Unit
