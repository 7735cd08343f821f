#pragma once

#include "ui/framework/UI.h"

#include <functional>
#include <memory>

class TeamUpgradeRuneBase;

// The game server as the team-upgrade boxes reach it, handed in by whoever opens them: the
// three requests, and the registration of their answers (which pass the node, or null) under a
// screen slot, with its removal.
struct TeamUpgradeLinks {
    std::function<bool(int runeTID, int moneyType)> sendUpgradeNew;
    std::function<bool(int runeTID, int itemCount, int itemTID)> sendFastProduct;
    std::function<bool(int runeTID)> sendUpgradeUpdate;
    std::function<void(UI ui, int answer, std::function<void(std::shared_ptr<TeamUpgradeRuneBase>)> onAnswer)> registRuneAnswer;
    std::function<void(UI ui, int answer)> clearRegist;
};
