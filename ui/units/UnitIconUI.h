#pragma once

#include "ui/framework/UIBase.h"

namespace Unit {

// One icon image, as the item-icon templates carry it. Its behaviour comes with the item
// screens that show icons.
class UnitIconUI : public UIBase {};

}  // namespace Unit
