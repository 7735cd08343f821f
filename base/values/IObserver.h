#pragma once

// Something an Observer list can tell to update.
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Update() = 0;
};
