#pragma once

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
// making and release requests, the registration of answers under a screen slot (the release's
// with the items it handed back) and its removal, and the wearer's detail box.
struct StuffManagerLinks {
    using Items = std::shared_ptr<std::vector<std::shared_ptr<ItemBase>>>;

    std::function<bool(int makeTID)> sendStuffMake;
    std::function<bool(int stuffUID)> sendStuffRelease;
    std::function<void(UI ui, int answer, std::function<void()> onAnswer)> registAnswer;
    std::function<void(UI ui, std::function<void(Items)> onAnswer)> registRelease;
    std::function<void(UI ui)> clearRegist;
    std::function<void(const std::shared_ptr<PlayerBase>& card)> openPlayerDetail;
};

// A page of the equipment manager redraws itself from the manager's model.
class IStuffAdjust {
public:
    virtual ~IStuffAdjust() = default;
    virtual void Adjust(Stuff::ManagerInfo& info) = 0;
};
