#pragma once

#include "ui/framework/CanvasGroupScreen.h"
#include "ui/framework/UIBase.h"

// A screen that fades through its canvas group instead of switching its object.
class UICanvasGroup : public CanvasGroupScreen<UIBase> {};
