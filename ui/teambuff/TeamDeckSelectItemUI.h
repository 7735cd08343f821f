/*
 * Declares the panel for one club entry: the references it draws with, the record it shows and the
 * callbacks through which its owner hears of taps. The record is optional, so an entry can exist
 * before it has been given a club.
 */
#pragma once

#include "club/teambuff/TeamDeckInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
class UIEffect;
}  // namespace Engine
namespace Unit {
class UnitStringUI;
}

// One club of the deck selection: locked with its condition, for sale with its price, or bought
// with the share of its buffs complete. Keeps a copy of its record.
class TeamDeckSelectItemUI : public UIBase {
public:
    void Apply(const TeamDeckInfo& record);
    void SetSelect(bool value);
    int teamGroupTID() const { return deckInfo ? deckInfo->teamGroupTID() : 0; }

    void OnClickItem();
    void OnClickBuy();
    void OnClickLock();
    void OnClickSelect();

    void Init() override;

    // These start empty, and calling an empty std::function throws, so test each one before
    // calling it. The item and select callbacks carry only an int, while buy and lock hand over
    // the whole record.
    std::function<void(int)> onClickItem;
    std::function<void(const TeamDeckInfo&)> onClickBuy;
    std::function<void(const TeamDeckInfo&)> onClickLock;
    std::function<void(int)> onClickSelect;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Engine::Text> label_TeamName;
    Engine::Ref<Engine::Image> sprite_TeamBG;
    Engine::Ref<Engine::GameObject> lockGroup;
    Engine::Ref<Engine::Text> label_LockDesc;
    Engine::Ref<Engine::GameObject> achieveGroup;
    Engine::Ref<Engine::Slider> uiSlider_Achieve;
    Engine::Ref<Engine::Text> label_AchievePer;
    Engine::Ref<Engine::GameObject> costGroup;
    Engine::Ref<Engine::Image> sprite_CostType;
    Engine::Ref<Engine::Button> button_Cost;
    Engine::Ref<Engine::Text> label_Cost;
    Engine::Ref<Engine::GameObject> selectGroup;
    std::vector<Engine::Ref<Engine::UIEffect>> greyEffects;
    // While this is empty teamGroupTID() answers 0, so that getter alone cannot tell a missing
    // record from a club whose group id is 0.
    std::optional<TeamDeckInfo> deckInfo;

private:
    void SetState(const TeamDeckInfo& record);
};
