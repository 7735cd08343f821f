/*
 * Calls its observers one after another on the caller's thread.
 */
#include "base/values/Observer.h"

#include <algorithm>

void Observer::AddObserver(IObserver* observer) {
    // Null is dropped here, so the notify loop can call without a check.
    if (observer) observers.push_back(observer);
}

void Observer::RemoveObserver(IObserver* observer) {
    const auto it = std::find(observers.begin(), observers.end(), observer);
    if (it != observers.end()) observers.erase(it);
}

void Observer::ClearObservers() { observers.clear(); }

void Observer::NotifyToObserver() {
    for (IObserver* observer : observers) observer->Update();
}
