#pragma once

#include "ui/framework/CanvasGroupScreen.h"
#include "ui/framework/UIManager.h"

// A screen manager that fades through its canvas group instead of switching its object.
class UICanvasGroupManager : public CanvasGroupScreen<UIManager> {};
