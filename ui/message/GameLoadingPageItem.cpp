/*
 * Registers the tutorial picture item with its image field, as a kind of UnitLoopScrollItem.
 */
#include "ui/message/GameLoadingPageItem.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"

VESK_COMPONENT(GameLoadingPageItem, "GameLoadingPageItem", Unit::UnitLoopScrollItem) {
    f.Field("imgTutorial", &GameLoadingPageItem::imgTutorial);
}
