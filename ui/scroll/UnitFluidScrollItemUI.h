#pragma once

#include "base/MoneyType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/scroll/UnitLoopScrollItem.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Unit {

// One entry of a drum picker: a name, or a price with its money icon, coloured by its state
// through the colour setters of its widgets.
class UnitFluidScrollItemUI : public UnitLoopScrollItem {
public:
    enum class ItemType { Default = 0, Cost = 1 };
    enum class State { NonSelected = 0, Selected = 1, Disable = 2 };

    using UnitLoopScrollItem::Apply;
    void Apply(const std::string& text, int UID, ItemType itemType, MoneyType moneyType, State state);
    // Takes the other entry's value and name, keeping this entry's own state and type.
    void Apply(const UnitFluidScrollItemUI& itemUI);
    void ApplyColor();
    // Without recolouring.
    void SetState(State value) { state_ = value; }
    std::string NameText() const;

    int value() const { return value_; }
    State state() const { return state_; }
    MoneyType moneyType() const { return moneyType_; }

    Engine::Ref<Engine::Text> text_DefaultName;
    Engine::Ref<Engine::Text> text_Cost;
    Engine::Ref<Engine::Image> image_Cost;
    Engine::Ref<Engine::GameObject> group_Default;
    Engine::Ref<Engine::GameObject> group_Cost;
    ItemType itemType = ItemType::Default;

private:
    int value_ = 0;
    State state_ = State::NonSelected;
    MoneyType moneyType_ = MoneyType::Gold;
};

}  // namespace Unit
