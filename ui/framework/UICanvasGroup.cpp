#include "ui/framework/UICanvasGroup.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(UICanvasGroup, "UICanvasGroup", UIBase) {}
