#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string>
#include <vector>

class IPlayerTendencyNode;

namespace Engine {
class Text;
}
namespace Unit {
class UnitStringUI;
}

// The summary of what a card's complete tendency nodes give, one text per kind.
class PlayerTendencyCompleteBoxUI : public UIBase {
public:
    using Nodes = std::vector<const IPlayerTendencyNode*>;

    // Called with true when the box closes; the tree box turns its zoom back on with it.
    static PlayerTendencyCompleteBoxUI* OpenBox(const Nodes& nodes, std::function<void(bool)> onClose);

    // Statistic kinds that follow each other share a line, separated by spaces; every other
    // kind starts a line. Each kind's text is its last node's description with the kind's sum.
    static std::string Summary(Nodes nodes);

    void Init() override;
    void Apply(const Nodes& nodes);
    void Close();
    bool Shuts() override;

    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Engine::Text> label_Desc;
    std::function<void(bool)> onClickClose;
};
