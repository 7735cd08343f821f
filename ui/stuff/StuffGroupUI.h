#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>

class StuffBase;
class StuffItemUI;

namespace Engine {
class Text;
}

// The choice box's empty-or-chosen panel: an empty notice, or the piece with its picture, frame,
// name with grade, rating and stats.
class StuffGroupUI : public UIBase {
public:
    static constexpr int EmptyString = 1050301;

    void Init() override;
    // The empty group without an entry, the item group with one.
    void Apply(const std::shared_ptr<StuffBase>& entry);

    Engine::Ref<Engine::GameObject> goEmptyGroup;
    Engine::Ref<Engine::GameObject> goItemGroup;
    Engine::Ref<StuffItemUI> uiItem;
    Engine::Ref<Engine::Text> label_Empty;
};
