#pragma once

#include "match/presentation/environment/Action.h"
#include "match/presentation/environment/DataTable.h"

#include <string>

namespace Vesk::Models::Graphics {

// The keyed rows of Action.
class ActionTable : public DataTable<Action> {
public:
    void xLerp(Action& data, const Action& a, const Action& b, float t) const override { data.LerpBy(a, b, t); }
    void xCopy(Action& data, const Action& a) const override { data.CopyBy(a); }

    // Invokes the event of the exact row; false without one.
    bool Apply(int setkey);

    std::string obj;
};

}  // namespace Vesk::Models::Graphics
