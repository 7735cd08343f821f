#pragma once

#include "ui/framework/UI.h"

#include <functional>
#include <memory>

class TeamBuffBase;

// The game server as the team-buff boxes reach it, handed in by whoever opens them: the four
// requests, and the registration of their answers under a screen slot (with its removal). The
// answers that carry the owned buff pass it, or null.
struct TeamBuffLinks {
    std::function<bool(int deckID)> sendDeckOpen;
    std::function<bool(int buffTID, int moneyType)> sendBuffNew;
    std::function<bool(int buffTID, int itemCount, int itemTID)> sendFastProduct;
    std::function<bool(int buffTID)> sendBuffUpdate;
    std::function<void(UI ui, int answer, std::function<void()> onAnswer)> registAnswer;
    std::function<void(UI ui, int answer, std::function<void(std::shared_ptr<TeamBuffBase>)> onAnswer)> registBuffAnswer;
    std::function<void(UI ui, int answer)> clearRegist;
};
