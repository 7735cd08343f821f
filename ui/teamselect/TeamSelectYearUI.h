#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Unit {
class UnitScrollRectUI;
}

// The carousel's year list: hidden until opened; a tap on it tells the user that the year
// choice is not open yet.
class TeamSelectYearUI : public UIBase {
public:
    static constexpr int ItemCount = 10;

    void Init() override;
    void OnClickList();

    Engine::Ref<Unit::UnitScrollRectUI> unitScrollRect;
    bool isOpen = false;
};
