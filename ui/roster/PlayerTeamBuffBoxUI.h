/*
 * Declares a picker whose state falls into three parts: what it was opened for (slotInfo, roster),
 * how the list is viewed (sortType, filterType) and what has been picked (selectBuffTID). Apply()
 * sets the first two, the click handlers change the last two, and the private methods redraw from
 * them. Init() must come before Apply(), as it creates the pool that the list is built from.
 */
#pragma once

#include "club/roster/Roster.h"
#include "club/teambuff/TeamBuffUtility.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class GameObjectPool;
class PlayerFilterUI;
class PlayerTeamBuffItemUI;
struct TeamBuffData;

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine
namespace Unit {
class UnitBuffUI;
class UnitStringUI;
}  // namespace Unit
namespace Vesk::UI {
class UILabel;
}

// The box in which a completed team buff is picked for one slot of a roster, or the slot's buff
// taken off. It sends nothing: the roster hub gets the equip and release callbacks.
class PlayerTeamBuffBoxUI : public UIBase {
public:
    static PlayerTeamBuffBoxUI* Open(Roster::TeamBuffSlotInfo* slot, const std::shared_ptr<Roster>& roster);
    // Hides the box if there is one; it is not destroyed.
    static void OnClose();
    static void OnRefresh();

    void Init() override;
    bool Shuts() override;

    void Apply(Roster::TeamBuffSlotInfo* slot, const std::shared_ptr<Roster>& roster);
    void Refresh();
    void SetEquipButton(bool value);
    void OnClickBuff(const TeamBuffData* row);
    void OnClickSort(int type);
    void OnClickFilter(int type);
    void OnClickEquip();
    void OnClickRelease();
    void OnClickClose();

    // Gets the index of the slot, not its place in the list, and the TID of the picked buff.
    std::function<void(int slotIndex, int buffTID)> onClickEquip;
    std::function<void(int slotIndex)> onClickRelease;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Engine::GameObject> equipBuffGroup;
    Engine::Ref<Unit::UnitBuffUI> uiEquipBuff;
    Engine::Ref<Vesk::UI::UILabel> label_EquipBuffDesc;
    Engine::Ref<Engine::GameObject> openGroup;
    Engine::Ref<Vesk::UI::UILabel> label_OpenDesc;
    Engine::Ref<Engine::GameObject> selectBuffGroup;
    Engine::Ref<Unit::UnitBuffUI> uiSelectBuff;
    Engine::Ref<Vesk::UI::UILabel> label_selectBuffDesc;
    Engine::Ref<Engine::GameObject> go_Item;
    Engine::Ref<Engine::Button> button_Equip;
    Engine::Ref<PlayerFilterUI> uiSort;
    Engine::Ref<PlayerFilterUI> uiFilter;
    // Holds the items of the current list and is rebuilt by SetBuffList(), so references to its
    // entries do not outlast a refresh.
    std::vector<Engine::Ref<PlayerTeamBuffItemUI>> lstItem;
    Engine::Ref<GameObjectPool> goPool;
    // Not owned: the slot must stay valid for as long as the box is bound to it, whereas roster is
    // kept alive by its shared_ptr.
    Roster::TeamBuffSlotInfo* slotInfo = nullptr;
    std::shared_ptr<Roster> roster;
    // Written only by OnClickBuff(), and sent by OnClickEquip().
    int selectBuffTID = 0;
    TeamBuff::SortType sortType = TeamBuff::SortType::RatingDesc;
    TeamBuff::FilterType filterType = TeamBuff::FilterType::All;

private:
    void SetEquipBuff();
    void SetBuffList();
    void RefreshFilter();
    void ShowSelect();
    void SetControls();
    Engine::RectTransform* ListRect() const;
    // Read from the slot at each call and not cached, so it follows changes made to the slot from
    // outside.
    int equipTID() const { return slotInfo ? slotInfo->teamBuffTID : 0; }
};
