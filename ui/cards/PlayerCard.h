#pragma once

#include "ui/cards/PlayerCardUI.h"

// The front of a player card, the component of the card template. Its behaviour comes with
// the screens that show cards.
class PlayerCard : public PlayerCardUI {};
