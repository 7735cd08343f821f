#pragma once

#include "ui/framework/UIBase.h"

// The card widget that every card view derives from; never made on its own. What a card
// shows comes with the screens that use the cards.
class PlayerCardUI : public UIBase {
protected:
    PlayerCardUI() = default;
};
