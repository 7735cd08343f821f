#pragma once

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

// Layout groups that place their children in the reverse of their hierarchy order. The order
// is reversed in the list the first pass collects, so the hierarchy itself never moves and the
// change checks of the layout see nothing to rebuild.
class ReverseHorizontalLayoutGroup : public Engine::HorizontalLayoutGroup {
protected:
    void OnChildrenCollected() override { ReverseChildren(); }
};

class ReverseVerticalLayoutGroup : public Engine::VerticalLayoutGroup {
protected:
    void OnChildrenCollected() override { ReverseChildren(); }
};
