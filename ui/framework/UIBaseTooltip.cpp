#include "ui/framework/UIBaseTooltip.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(UIBaseTooltip, "UIBaseTooltip", UIBase) {
    f.Field("lstExceptClose", &UIBaseTooltip::lstExceptClose);
}
