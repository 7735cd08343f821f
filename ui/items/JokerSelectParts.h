#pragma once

#include "club/roster/JokerSetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class InfiniteScrollRect;
class PlayerBase;
namespace Engine {
class RectTransform;
}
namespace Unit {
class UnitPlayerUI;
class UnitScrollRectUI;
}  // namespace Unit
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One value of a joker filter's drop-down.
class JokerFilterItem : public UIBase {
public:
    void Apply(Joker::FilterType filterType, int filterValue, std::function<void(Joker::FilterType, int)> onTap);
    void OnClick();
    // The label a filter value shows: a club, a year or a side; "any" below 1.
    static std::string ValueText(Joker::FilterType type, int value);

    Engine::Ref<Vesk::UI::UILabel> label_FilterName;
    std::function<void(Joker::FilterType, int)> onClick;
    Joker::FilterType type = Joker::FilterType::Team;
    int value = -1;
};

// A joker filter: its header, showing the current choice, and its drop-down of values.
class JokerFilterRoot : public UIBase {
public:
    // The buttons are made once, the first time there are values.
    void Apply(Joker::FilterType filterType, const std::vector<int>& values);
    void OnClickHeader();
    void OpenTab();
    void CloseTab();
    void ShowTitle();
    void ShowChoice(int value);
    int titleString() const;

    Engine::Ref<Vesk::UI::UILabel> label_FilterName;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Arrow;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Dim;
    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<Engine::GameObject> goTemplate;
    std::function<void(Joker::FilterType)> onClick;
    std::function<void(Joker::FilterType, int)> onClickItem;
    std::vector<Engine::Ref<JokerFilterItem>> lstButton;
    Joker::FilterType type = Joker::FilterType::Team;
    bool isTabActive = false;

private:
    void ShowButtons(bool show);
    void SetArrow(bool open);
};

// A sort key of the joker list, cycling None, ASCEND, DESCEND.
class JokerSortItem : public UIBase {
public:
    enum class SortState { None = 0, ASCEND = 1, DESCEND = 2 };

    void SetState(SortState value);
    void OnClick();

    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Arrow;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_Select;
    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Joker::SortType sortType = Joker::SortType::Rating;
    SortState state = SortState::None;
    std::function<void(SortState, Joker::SortType)> onClick;
};

// One candidate card; a tap asks for the confirmation.
class JokerSelectItemUI : public UIBase {
public:
    void Apply(const std::shared_ptr<PlayerBase>& card);
    void OnClick();

    Engine::Ref<Unit::UnitPlayerUI> playerUI;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas_team;
    std::shared_ptr<PlayerBase> playerBase;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem;
};

// The candidates in a recycling list.
class JokerSelectPlayerListUI : public UIBase {
public:
    void Show(const std::vector<std::shared_ptr<PlayerBase>>& cards);
    // Sorted in place by the key, reversed in ASCEND, then shown again.
    void Apply(JokerSortItem::SortState state, Joker::SortType type);
    void UpdateItem(Engine::RectTransform* item, int index);
    std::vector<JokerSelectItemUI*> items() const;

    Engine::Ref<InfiniteScrollRect> infiniteScroll;
    Engine::Ref<Unit::UnitScrollRectUI> uiScrollRect;
    Engine::Ref<Vesk::UI::UILabel> label_Notice;
    std::vector<std::shared_ptr<PlayerBase>> lstBase;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem;

private:
    bool started_ = false;
};

namespace Joker {
// Strictly before by the key's order (ties by lower card id), not yet reversed.
bool SortBefore(SortType type, const PlayerBase& a, const PlayerBase& b);
}  // namespace Joker
