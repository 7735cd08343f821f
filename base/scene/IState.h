#pragma once

// A state of a TStateManager: entered when it becomes current, executed once per frame while
// current, exited when left.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};
