#pragma once

#include "ui/framework/UIBase.h"

namespace Unit {

// Base of the items of the looping scroll views: remembers the data index it was filled for.
class UnitLoopScrollItem : public UIBase {
public:
    int scrollIndex() const { return scrollIndex_; }
    // Item classes fill themselves and call this.
    virtual void Apply(int index) { scrollIndex_ = index; }

private:
    int scrollIndex_ = 0;
};

}  // namespace Unit
