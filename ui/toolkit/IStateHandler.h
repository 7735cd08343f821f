#pragma once

namespace Vesk::UI {

enum class State { Normal = 0, Pressed = 1, Disabled = 2 };

// A widget that shows a press or disabled state and decides whether its children see it too.
class IStateHandler {
public:
    virtual ~IStateHandler() = default;
    virtual void UpdateState(State state, bool applyChild) = 0;
    virtual void UpdateState(int state, bool applyChild) = 0;
};

}  // namespace Vesk::UI
