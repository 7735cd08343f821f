#pragma once

#include "match/presentation/environment/DataLerp.h"
#include "match/presentation/stadium/IActive.h"

namespace Vesk::Models::Graphics {

// An on/off state switched half way through its change time: the transition keeps the start
// state until half the time has passed, then gives the end state. The subclass names where
// the state lives.
class SwitchLerp : public DataLerp<bool>, public IActive {
public:
    void xLerp(bool& data, const bool& a, const bool& b, float t) const override { data = t < 0.5f ? a : b; }
    void xCopy(bool& data, const bool& a) const override { data = a; }

    bool GetActive() const override { return HasTarget() && State(); }
    void SetActive(bool value, float chgTime) override;
    void Update(float deltaTime) override;

protected:
    virtual bool HasTarget() const = 0;
    virtual bool State() const = 0;
    virtual void SetState(bool value) = 0;

private:
    bool value_ = false;  // the interpolated state of the running transition
};

}  // namespace Vesk::Models::Graphics
