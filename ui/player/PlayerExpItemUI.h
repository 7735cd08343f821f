#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class ItemBase;

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// One experience item of the experience box's list: its worth, the count held, icon and frame.
class PlayerExpItemUI : public UIBase {
public:
    void Apply(const std::shared_ptr<ItemBase>& item);
    void SetSelect(int selectedItemID);
    void OnClickItem();
    int itemTID() const;

    Engine::Ref<Engine::Text> label_Exp;
    Engine::Ref<Engine::Text> label_Count;
    Engine::Ref<Engine::RawImage> img_Icon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_BG;
    Engine::Ref<Engine::GameObject> goSelect;
    std::function<void(const std::shared_ptr<ItemBase>&)> onClickItem;
    std::shared_ptr<ItemBase> itemBase;
};
