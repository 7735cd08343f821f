#pragma once

#include "core/effects/IEventAction.h"

#include <functional>
#include <string_view>

// What the four effect kinds share: order number and delay (0 unless set), always playable, and
// a Finish that calls back with the effect.
class EventActionBase : public IEventAction {
public:
    void SetOnFinish(FinishHandler handler) override { onFinish_ = std::move(handler); }
    const FinishHandler& onFinish() const override { return onFinish_; }
    int orderNo() const override { return orderNo_; }
    float nextSeconds() const override { return nextSeconds_; }
    bool IsPlay() const override { return true; }
    // The effect may be released by the callback: nothing of it is touched afterwards.
    void Finish() override;

    void SetOrderNo(int value) { orderNo_ = value; }
    void SetNextSeconds(float value) { nextSeconds_ = value; }

protected:
    // Opens the effect's box through the link its box binds. Without a box the effect is
    // logged and finished at once, so the queue moves on.
    template <class Effect>
    void OpenBox(const std::function<bool(Effect&)>& open, std::string_view boxName) {
        if (open && open(static_cast<Effect&>(*this))) return;
        NoBox(boxName);
    }
    virtual void NoBox(std::string_view boxName);

private:
    FinishHandler onFinish_;
    int orderNo_ = 0;
    float nextSeconds_ = 0.0f;
};
