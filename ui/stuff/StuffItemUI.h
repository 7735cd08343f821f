#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class StuffBase;

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// One owned piece in the equipment choice list. The entry is shared with the inventory.
class StuffItemUI : public UIBase {
public:
    // Nothing without an entry that has a design row.
    void Apply(const std::shared_ptr<StuffBase>& entry);
    void SetSelected(bool value);
    void OnClickItem();
    int uniqueID() const;

    Engine::Ref<Engine::RawImage> texture_Icon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Frame;
    Engine::Ref<Engine::Text> label_Name;
    Engine::Ref<Engine::Text> label_Rating;
    Engine::Ref<Engine::Text> label_Option;
    Engine::Ref<Engine::Image> img_Select;
    std::shared_ptr<StuffBase> stuffBase;
    std::function<void(const std::shared_ptr<StuffBase>& entry)> onClickItem;
};
