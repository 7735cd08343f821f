#pragma once

#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UI.h"

#include <functional>
#include <memory>
#include <vector>

class ItemBase;
class PlayerBase;

namespace Stuff {
class ManagerInfo;
}

// What the equipment screens reach beyond the UI, handed in by whoever opens the manager: the
// making and release requests, the manager's answers (the making's under its own slot, the
// release's, with the items it handed back, under the resolve box's slot), and the wearer's detail box.
struct StuffManagerLinks {
    using Items = std::shared_ptr<std::vector<std::shared_ptr<ItemBase>>>;

    std::function<bool(int makeTID)> sendStuffMake;
    std::function<bool(int stuffUID)> sendStuffRelease;
    ScreenAnswers answers{UI::StuffManagerBoxUI};
    std::function<void(const std::shared_ptr<PlayerBase>& card)> openPlayerDetail;
};

// A page of the equipment manager redraws itself from the manager's model.
class IStuffAdjust {
public:
    virtual ~IStuffAdjust() = default;
    virtual void Adjust(Stuff::ManagerInfo& info) = 0;
};
