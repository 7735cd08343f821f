#pragma once

#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"

#include <functional>
#include <memory>

class TeamUpgradeRuneBase;

// The game server as the team-upgrade boxes reach it, handed in by whoever opens them: the
// three requests, and their answers (which pass the node, or null).
struct TeamUpgradeLinks {
    std::function<bool(int runeTID, int moneyType)> sendUpgradeNew;
    std::function<bool(int runeTID, int itemCount, int itemTID)> sendFastProduct;
    std::function<bool(int runeTID)> sendUpgradeUpdate;
    ScreenAnswers answers{UI::TeamUpgradeBoxUI};
};
