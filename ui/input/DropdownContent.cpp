/*
 * Registers DropdownContent as a component based on UIBase and ties its references to their names
 * in documents.
 */
#include "ui/input/DropdownContent.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ColorSetter.h"

VESK_COMPONENT(DropdownContent, "DropdownContent", UIBase) {
    f.Field("BG", &DropdownContent::BG);
    f.Field("openBG", &DropdownContent::openBG);
    f.Field("textColor", &DropdownContent::textColor);
    // The stored name differs from the member because template is a reserved word in C++.
    f.Field("template", &DropdownContent::template_);
    f.Field("captionText", &DropdownContent::captionText);
    f.Field("itemText", &DropdownContent::itemText);
    f.Field("topGroup", &DropdownContent::topGroup);
    f.Field("botGroup", &DropdownContent::botGroup);
}
