#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <vector>

namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One choice of a drop-down filter: a value and the string id of its name.
class PlayerFilterItemUI : public UIBase {
public:
    void Apply(int value, int nameId);
    using UIBase::SetName;  // the object's own name stays settable beside the shown one
    void SetName(int nameId);
    void OnClickItem();

    std::function<void(int value, int nameId)> onClickItem;
    Engine::Ref<Vesk::UI::UILabel> label_Name;
    int type = 0;
    int nameID = 0;
};

// The small drop-down filter of the change box and the team-buff slot box: a title that opens
// a list of choices, and the chosen value handed to its owner. The choices are the template's.
class PlayerFilterUI : public UIBase {
public:
    void Init() override;
    // The title shows the name; the list closes.
    void Apply(int nameId);
    using UIBase::SetName;
    void SetName(int nameId);
    void SetArrow(bool isOpen);
    void SetItem(bool isOpen);
    // The first `values.size()` items, as many as the template holds, take the values in order
    // with their names; the rest keep what they had.
    void SetItems(const std::vector<std::pair<int, int>>& values);
    // Titled with the current value's name, the first `count` items taking the values 0 to
    // count - 1 with their names, the list closed.
    void Fill(int current, int count, int (*nameOf)(int));
    bool isOpen() const;

    void OnClickGroup();
    void OnClickClose();
    void OnClickItem(int value, int nameId);

    std::function<void(int value)> onClickItem;
    Engine::Ref<Engine::GameObject> itemGroup;
    Engine::Ref<Vesk::UI::UILabel> label_Name;
    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_Arrow;
    std::vector<Engine::Ref<PlayerFilterItemUI>> items;
};
