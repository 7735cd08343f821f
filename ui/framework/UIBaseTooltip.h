#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <vector>

// The content of a tool tip: a screen with the objects, set in its asset, whose selection
// keeps an open tool tip open.
class UIBaseTooltip : public UIBase {
public:
    const std::vector<Engine::Ref<Engine::GameObject>>& getExceptList() const { return lstExceptClose; }

    std::vector<Engine::Ref<Engine::GameObject>> lstExceptClose;
};
