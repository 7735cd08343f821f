#pragma once

#include "base/EnumNames.h"
#include "club/items/PackageContentInfo.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>
#include <vector>

class BoxFrameUI;
class ItemBase;
class MailContentUI;
namespace Engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UILabel;
}

VESK_ENUM(ItemReceiveType, int, (Mail, 0), (Stuff, 1), (Max, 2))

// The box that lists what the user has just received, one row per content, with a title for
// mail or for equipment materials. Made on first use and hidden, not destroyed, when closed.
class ItemReceiveBoxUI : public UIBase {
public:
    static constexpr int Depth = 950;

    // Each owned item becomes an item content; opened as mail, not received.
    static ItemReceiveBoxUI* Open(const std::vector<std::shared_ptr<ItemBase>>& items);
    static ItemReceiveBoxUI* Open(const std::vector<PackageContentInfo>& contents, ItemReceiveType type, bool received);

    void Init() override;
    bool Shuts() override;
    void Apply(const std::vector<PackageContentInfo>& contents, ItemReceiveType type, bool received);
    void OnClickOK() { SetActive(false); }
    void OnClose() { SetActive(false); }
    // Cards need the taller rows.
    void SetItemSpacing(const std::vector<PackageContentInfo>& contents);

    Engine::Ref<Unit::UnitScrollRectUI> uiScrollRect;
    Engine::Ref<BoxFrameUI> frameUI;
    Engine::Ref<Vesk::UI::UILabel> label_Notice;
    Engine::Ref<Vesk::UI::UILabel> label_NoItem;
    Engine::Ref<Vesk::UI::UILabel> label_OKBtn;
    Engine::Ref<Engine::RectTransform> transform_content;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::GridLayoutGroup> layout_Content;

    std::vector<PackageContentInfo> lstPackage;
    std::vector<Engine::Ref<MailContentUI>> lstContent;
    ItemReceiveType type = ItemReceiveType::Max;

private:
    // Few contents sit in the middle of the view, a scrolling list starts at its top.
    void SetContentPivot(int count);
};
