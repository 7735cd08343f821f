#pragma once

#include "base/values/KvSv.h"

// One amount of money and the amount it had at the last checkpoint. The amount sits in a
// set-only holder, so every change, an addition included, replaces it whole.
class GMoneyData {
public:
    GMoneyData() = default;

    int current() const { return _money.get(); }
    void current(int value) { _money.set(value); }
    int previous() const { return previous_; }
    void previous(int value) { previous_ = value; }

    void Reset();
    void SetValue(int value) { _money.set(value); }
    // Sets the sum (wrapping at 32 bits), so the holder's refusal of add never applies.
    void AddValue(int value);
    void SetPreviousValue() { previous_ = _money.get(); }
    int GetChangedValue() const;

private:
    Vesk::KvSvInt _money{true};
    int previous_ = 0;
};
