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
namespace Vesk::UI {
class UISpriteAtlas;
}

// The choice box's change panel: the slot's worn piece, an arrow, and the piece chosen to
// replace it (or an empty notice until one is chosen).
class StuffChangeGroupUI : public UIBase {
public:
    static constexpr int EmptyString = 1050301;
    static constexpr const char* ArrowChosen = "PM_ICON_ARROW_001";
    static constexpr const char* ArrowEmpty = "PM_ICON_ARROW_002";

    void Init() override;
    // Nothing without a target.
    void SetTarget(const std::shared_ptr<StuffBase>& target);
    void SetDestItem(const std::shared_ptr<StuffBase>& material);

    Engine::Ref<StuffItemUI> uiTarget;
    Engine::Ref<Engine::Text> label_Target;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Arrow;
    Engine::Ref<Engine::GameObject> goMaterialGroup;
    Engine::Ref<Engine::GameObject> goEmptyGroup;
    Engine::Ref<StuffItemUI> uiMaterial;
    Engine::Ref<Engine::Text> label_Material;
    Engine::Ref<Engine::Text> label_Empty;
};
