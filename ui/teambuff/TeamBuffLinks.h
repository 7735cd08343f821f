#pragma once

#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"

#include <functional>
#include <memory>

class TeamBuffBase;

// The game server as the team-buff boxes reach it, handed in by whoever opens them: the four
// requests, and their answers (each box registers under its own slot). The answers that carry
// the owned buff pass it, or null.
struct TeamBuffLinks {
    std::function<bool(int deckID)> sendDeckOpen;
    std::function<bool(int buffTID, int moneyType)> sendBuffNew;
    std::function<bool(int buffTID, int itemCount, int itemTID)> sendFastProduct;
    std::function<bool(int buffTID)> sendBuffUpdate;
    ScreenAnswers answers{UI::TeamBuffBoxUI};
};
