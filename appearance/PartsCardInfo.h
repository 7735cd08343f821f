#pragma once

#include "appearance/PartsSource.h"

class PlayerBase;

// What a parts source reads of a card: its TID, hands and the rows of the equipment it wears.
PlayerParts::CardInfo MakeCardInfo(const PlayerBase& card);
