#pragma once

#include "base/play/PlayerPosition.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Text;
}

// A fielder's aptitude at the one position the screen asset gives the item.
class PlayerDetailBatterItemUI : public UIBase {
public:
    // The value at posType; a negative one counts as 0.
    void Apply(int value);

    Engine::Ref<Engine::Text> label_Pos;
    Engine::Ref<Engine::Text> label_Grade;
    PlayerPosition posType = PlayerPosition::None;
};
