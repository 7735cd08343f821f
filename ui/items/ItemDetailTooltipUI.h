#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBaseTooltip.h"

#include <string_view>

namespace Engine {
class Text;
}

// The item inventory's detail tool tip: the item's name over its tool-tip text.
class ItemDetailTooltipUI : public UIBaseTooltip {
public:
    // The name, a blank line and the text of the string id.
    void Apply(std::string_view itemName, int tooltipTID);

    Engine::Ref<Engine::Text> label_ItemTooltipDesc;
};
