#include "ui/cards/PlayerCardUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(PlayerCardUI, "PlayerCardUI", UIBase) { f.Abstract(); }
