#pragma once

// One runnable action kept by a registry (the numbered moves of AppMove).
class IAction {
public:
    virtual ~IAction() = default;

    virtual void Action() = 0;
};
