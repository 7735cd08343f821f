/*
 * Registers both reversing layout groups under their class names; neither adds serialized fields
 * of its own.
 */
#include "ui/widgets/ReverseHorizontalLayoutGroup.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(ReverseHorizontalLayoutGroup, "ReverseHorizontalLayoutGroup", Engine::HorizontalLayoutGroup) {}
VESK_COMPONENT(ReverseVerticalLayoutGroup, "ReverseVerticalLayoutGroup", Engine::VerticalLayoutGroup) {}
