#pragma once

#include "club/roster/Roster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
struct TeamBuffData;

namespace Unit {
class UnitBuffUI;
class UnitStringUI;
}  // namespace Unit
namespace Vesk::UI {
class UILabel;
}

// One team buff in a list: its view, a selection look and the equipped mark.
class PlayerTeamBuffItemUI : public UIBase {
public:
    void Apply(const TeamBuffData* row, bool isEquip);
    void SetSelect(bool value);
    void OnClickBuff();

    int buffTID() const;
    int groupType() const;

    std::function<void(const TeamBuffData*)> onClickBuff;
    Engine::Ref<Unit::UnitBuffUI> uiBuff;
    Engine::Ref<Engine::GameObject> selectGroup;
    Engine::Ref<Vesk::UI::UILabel> label_Equip;
    const TeamBuffData* data = nullptr;
};

// One team-buff slot of a roster: locked, open and empty, or holding a buff.
class PlayerTeamBuffSlotItemUI : public UIBase {
public:
    void Apply(const Roster::TeamBuffSlotInfo* slot);
    void OnClickBuff();
    void OnClickToolTip();

    int buffTID() const { return info ? info->teamBuffTID : 0; }

    std::function<void(const Roster::TeamBuffSlotInfo*)> onClickBuff;
    Engine::Ref<Engine::GameObject> lockGroup;
    Engine::Ref<Engine::GameObject> openGroup;
    Engine::Ref<Engine::GameObject> buffGroup;
    Engine::Ref<Unit::UnitBuffUI> uiBuff;
    // The roster's slot, which outlives the widget's use of it: the roster hub re-applies the
    // panel whenever the roster changes.
    const Roster::TeamBuffSlotInfo* info = nullptr;
};

// The roster hub's panel of a roster's four team-buff slots.
class PlayerTeamBuffUI : public UIBase {
public:
    void Init() override;
    void Apply(const Roster* roster);
    void OnClickBuff(const Roster::TeamBuffSlotInfo* slot);

    std::function<void(const Roster::TeamBuffSlotInfo*)> onClickBuff;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    std::vector<Engine::Ref<PlayerTeamBuffSlotItemUI>> items;
};

// The tool tip of the team buffs that work on one card, one item per buff, as many as the
// tool tip holds.
class PlayerBuffToolTipUI : public UIBase {
public:
    static constexpr float itemWidth = 120.0f;
    static constexpr float margin = 20.0f;

    void Apply(const PlayerBase* card);

    std::vector<Engine::Ref<PlayerTeamBuffItemUI>> buffItems;
    Engine::Ref<Vesk::UI::UILabel> label_title;
};
