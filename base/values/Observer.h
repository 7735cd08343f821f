#pragma once

#include "base/values/IObserver.h"

#include <vector>

// A list of observers in the order added; one may stand in it more than once. The list does not
// own them: an observer removes itself before it goes. Not to be changed while it notifies.
class Observer {
public:
    virtual ~Observer() = default;

    virtual void AddObserver(IObserver* observer);
    // The first occurrence; an absent one is ignored.
    virtual void RemoveObserver(IObserver* observer);
    virtual void ClearObservers();
    virtual void NotifyToObserver();

    int observerCount() const { return static_cast<int>(observers.size()); }

protected:
    std::vector<IObserver*> observers;
};
