#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBaseTooltip.h"

#include <functional>
#include <vector>

class IPlayerStuff;
class StuffBase;
class StuffSetUnit;

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The tool tip of a worn equipment slot: the piece's name and stats, its set's progress on the
// card, and the change and unequip buttons. The set record is the card's own, read only.
class StuffToolTipUI : public UIBaseTooltip {
public:
    // The set panel. Member labels are filled only as far as the asset has them.
    struct StuffSetUI {
        // Forced: the set as such, every member in one colour; normal: the card's progress.
        void Apply(const StuffSetUnit* setRecord, bool forced);

        Engine::Ref<Engine::GameObject> goSetGroup;
        Engine::Ref<Engine::Text> label_SetName;
        Engine::Ref<Engine::Text> label_SetStatTitle;
        Engine::Ref<Engine::Text> label_SetStatValue;
        std::vector<Engine::Ref<Engine::Text>> label_Members;
    };

    // Nothing without a slot record.
    void Apply(const IPlayerStuff* slotRecord, const StuffSetUnit* setRecord);
    // The inventory's mode: the piece's own set in full, the wearer's line when worn, and the
    // right button releasing it (onClickResolve) instead of unequipping.
    void ApplyInven(const std::shared_ptr<StuffBase>& entry);
    // The wearer's grade, club, season and name; none when the card is not in the collection.
    void SetPlayerData(int playerID);
    void OnChangeEquip();
    void OnClickUnEquip();

    void Init() override;

    Engine::Ref<Engine::Text> label_Name;
    Engine::Ref<Engine::Text> label_AddStat;
    Engine::Ref<Engine::Button> btn_Left;
    Engine::Ref<Engine::Button> btn_Right;
    Engine::Ref<Engine::GameObject> goLayout;
    Engine::Ref<Engine::GameObject> goWorn;
    Engine::Ref<Engine::Text> label_PlayerName;
    Engine::Ref<Engine::Text> label_Player;
    StuffSetUI setUI;
    std::function<void()> onChangeEquip;
    std::function<void(int uID)> onClickUnEquip;
    std::function<void()> onClickResolve;

private:
    void RebuildLayout();

    int slotUID_ = 0;
    bool hasSlot_ = false;
    Engine::Vector3 rightButtonPosition_;
};
