#pragma once

#include "base/EnumNames.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class StuffBase;
class ToolTipUI;
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
class UITexture;
}  // namespace Vesk::UI

VESK_ENUM(StuffFilterType, int, (None, 0), (Grade, 1), (Parts, 2))

// A drop-down filter of the equipment inventory: the grades or the parts, index 0 for all.
class StuffInvenFilterUI : public UIBase {
public:
    void Init() override;
    void OnClickOpenTab();
    void OnClickFilterTab(int index);
    void ResetFilter();
    void CloseFilterTab();
    // Toggles the drop-down: the arrow follows, and an opening asks for the closer.
    void ToggleTab();
    // The main label shows the sub-tab's text.
    void ShowChoice(int index);
    int titleString() const;
    bool isTabOpen() const;

    StuffFilterType filterType = StuffFilterType::None;
    Engine::Ref<Vesk::UI::UILabel> label_Main;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Arrow;
    Engine::Ref<Engine::GameObject> goTab;
    std::vector<Engine::Ref<Vesk::UI::UILabel>> label_SubTabs;
    std::function<void(int index, StuffFilterType type)> onClickFilterTab;
    std::function<void(bool open)> onOpenFliterCloser;
};

// One piece of a row: picture, name, rating and stats, the selection and worn marks, its tool tip.
class StuffInvenGroupItemUnitUI : public UIBase {
public:
    void Apply(const std::shared_ptr<StuffBase>& entry);
    void SetSelect(bool value);
    void OnClickItem();
    void OnOpenTooltip();
    void CloseTooltip();

    Engine::Ref<Vesk::UI::UITexture> texture_Icon;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_IconBG;
    Engine::Ref<Vesk::UI::UILabel> label_Name;
    Engine::Ref<Vesk::UI::UILabel> label_Worn;
    Engine::Ref<Vesk::UI::UILabel> label_RatingTitle;
    Engine::Ref<Vesk::UI::UILabel> label_Rating;
    Engine::Ref<Vesk::UI::UILabel> label_Stat;
    Engine::Ref<Engine::GameObject> goSelect;
    Engine::Ref<Engine::GameObject> goWorn;
    Engine::Ref<Engine::GameObject> tooltipPivot;
    Engine::Ref<ToolTipUI> toolTip;
    std::shared_ptr<StuffBase> stuffBase;
    std::function<void(const std::shared_ptr<StuffBase>&)> onClickItem;
    std::function<void(const std::shared_ptr<StuffBase>&, ToolTipUI*)> onClickDetailPopup;
    std::function<void(const std::shared_ptr<StuffBase>&, ToolTipUI*)> onClickResolve;
};

// One row of five pieces.
class StuffInvenGroupItemUI : public UIBase {
public:
    // The row shows the list's entries from first on; widgets past its end hide.
    void Apply(const std::vector<std::shared_ptr<StuffBase>>& list, int first);
    void SetSelect(const std::shared_ptr<StuffBase>& selected);

    std::vector<Engine::Ref<StuffInvenGroupItemUnitUI>> lstUnit;
    std::function<void(const std::shared_ptr<StuffBase>&)> onItem;
    std::function<void(const std::shared_ptr<StuffBase>&, ToolTipUI*)> onDetailPopup;
    std::function<void(const std::shared_ptr<StuffBase>&, ToolTipUI*)> onResolve;
};
