#include "ui/framework/UICanvasGroupManager.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(UICanvasGroupManager, "UICanvasGroupManager", UIManager) {}
