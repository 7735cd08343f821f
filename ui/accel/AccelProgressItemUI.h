#pragma once

#include "club/teambuff/AccelProgressItemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <optional>

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine
namespace Vesk::UI {
class UISpriteAtlas;
}

// One speed-up item kind of the speed-up box's list: icon, frame, the count owned and the
// selection mark. Keeps a copy of the kind it shows; the box owns the offer.
class AccelProgressItemUI : public UIBase {
public:
    void Apply(const AccelProgressItemInfo& kind);
    void SetSelect(bool value);
    // 0 without a kind.
    int itemID() const { return info ? info->itemID() : 0; }
    void OnClickItem();

    Engine::Ref<Engine::RawImage> texture_Item;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_BG;
    Engine::Ref<Engine::Text> label_Count;
    Engine::Ref<Engine::GameObject> go_Select;
    std::optional<AccelProgressItemInfo> info;
    std::function<void(const AccelProgressItemInfo&)> onClickItem;
};
