#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <vector>

class TeamUpgradeItemUI;
class TeamUpgradeRuneBase;

// The upgrade tree: the item widgets the resource places, each showing the node of its id.
class TeamUpgradeGroupUI : public UIBase {
public:
    void Apply();
    // Redraws the item of that node.
    void Refresh(const TeamUpgradeRuneBase* node);
    // The selection edge on the widget of that node only.
    void SetSelect(int runeTID);
    TeamUpgradeItemUI* FindItem(int runeTID) const;

    std::vector<Engine::Ref<TeamUpgradeItemUI>> lstItem;
    std::function<void(TeamUpgradeRuneBase*)> onClickItem;
};
