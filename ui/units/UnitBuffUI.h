#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/TeamBuffTypes.h"
#include "tables/progression/TermsInfo.h"
#include "ui/framework/UIBase.h"

namespace TeamBuff {
class ITeamBuff;
}
struct TeamBuffData;

namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

namespace Unit {

// A team buff's card background, its season (for season buffs) and its condition text.
class UnitBuffUI : public UIBase {
public:
    void Apply(const TeamBuff::ITeamBuff* buff);
    void Apply(const TeamBuffData* row);
    void SetBG(const TeamBuffData& row);
    void SetYear(const TeamBuffData& row);
    void SetCondition(const TeamBuffData& row);
    // The condition's value plus 1010003 for Pitcher, Batter and All; 0 otherwise.
    static int GetConditionString(TeamBuff::BuffPlayerType condition);
    void SetActiveGroup(bool value);

    Engine::Ref<Vesk::UI::UISpriteAtlas> sprite_BG;
    Engine::Ref<Engine::GameObject> yearGroup;
    Engine::Ref<Vesk::UI::UILabel> label_Year;
    Engine::Ref<Vesk::UI::UILabel> label_Condition;
    TeamBuff::GroupType groupType = TeamBuff::GroupType::None;
};

}  // namespace Unit
