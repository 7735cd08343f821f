#pragma once

#include "ui/lobby/MainBottomUI.h"

// The bottom bar's entries bound to the boxes the shell opens with their game-server links.
class MainBottomPackets {
public:
    static MainBottomUI::Links Make();
};
