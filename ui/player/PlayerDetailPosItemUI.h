#pragma once

#include "base/play/PlayerPosition.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Text;
}

// One position a pitcher can take on the info page, with its pitch grade.
class PlayerDetailPosItemUI : public UIBase {
public:
    void Apply(PlayerPosition position, int value);

    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Value;
};
