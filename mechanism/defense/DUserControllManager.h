#pragma once

#include "base/play/MBaseType.h"
#include "mechanism/defense/DefenseSubManagers.h"

namespace Vesk::Mechanism {

class DefenseManager;

// The base the user pressed while no play could start yet. One per defence manager, which owns
// it; the next decision point consumes the reserved base.
class DUserControllManager : public IDUserControllManager {
public:
    explicit DUserControllManager(DefenseManager& cm) : dManager(cm) {}

    void Reset() { ReservedBase = MBaseType::None; }
    void SetReserveBase(MBaseType base) override { ReservedBase = base; }
    MBaseType GetReservedBase() const override { return ReservedBase; }
    // True when the press can be acted on now; otherwise it is reserved (or ignored when a
    // throw to that base is already in the air) and false comes back.
    bool OnBaseButton(MBaseType Base) override;
    bool OnHoldButton(MBaseType /*Base*/) { return true; }

    DefenseManager& dManager;
    MBaseType ReservedBase = MBaseType::None;

private:
    bool CatchDone() const;
    bool ThrowsAndRunsDone() const;
};

}  // namespace Vesk::Mechanism
