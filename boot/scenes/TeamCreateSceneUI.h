#pragma once

#include "ui/framework/UIBase.h"

#include <cstdint>
#include <functional>

// The team creation screen: its create button asks for a club of a random team group.
class TeamCreateSceneUI : public UIBase {
public:
    TeamCreateSceneUI() = default;
    TeamCreateSceneUI(const TeamCreateSceneUI& other) : UIBase(other) {}

    // A random row of the team-create table to onTeamCreate; an empty table toasts.
    void OnClickTeamCreate();

    std::function<void(std::int32_t teamGroupTID)> onTeamCreate;
};
