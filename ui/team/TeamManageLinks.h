#pragma once

#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"

#include <functional>
#include <string_view>

// The game server and the neighbouring screens as the team-management boxes reach them, handed
// in by whoever opens the hub: the name, badge and uniform requests, their answers (each box
// registers under its own slot), and the team buff and upgrade screens.
struct TeamManageLinks {
    std::function<bool(std::string_view name)> sendUserName;
    std::function<bool(int badgeID, int moneyType)> sendBadgeEquip;
    std::function<bool(int uniformTID, int timeVal)> sendUniformBuy;
    ScreenAnswers answers{UI::TeamManagementBoxUI};
    std::function<void()> openTeamBuff;
    std::function<void()> openTeamUpgrade;
};
