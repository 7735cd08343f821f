#include "ui/cards/PlayerBackCard.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(PlayerBackCard, "PlayerBackCard", PlayerCardUI) {}
