#include "ui/cards/PlayerCard.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(PlayerCard, "PlayerCard", PlayerCardUI) {}
