#include "ui/cards/PlayerDualCard.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(PlayerDualCard, "PlayerDualCard", PlayerCardUI) {}
