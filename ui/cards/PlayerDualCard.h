#pragma once

#include "ui/cards/PlayerCardUI.h"

// A player card that turns between its front and its back, the component of the card
// template. Its behaviour comes with the screens that show cards.
class PlayerDualCard : public PlayerCardUI {};
