#pragma once

#include "base/Log.h"
#include "match/presentation/stadium/EnvSetter.h"
#include "match/presentation/stadium/Graphics.h"

#include <string>

namespace Vesk::Models::Graphics {

// The common behaviour of the setters that fade one record kind into one target: the immediate
// form applies the key's exact row, the fading form starts a transition from the target's
// current state, and Changing writes each interpolated value. The records and the transition
// are made once and kept for the component's life, so a running fade allocates nothing.
template <class Record, class Table, class Lerp>
class FadingSetter : public EnvSetter {
public:
    void Setting(int key) override {
        if (!Ready()) return;
        if (!ApplyRow(key)) Vesk::Log::Warning(Vesk::Models::Graphics::tag, Message(", key({1:X8})"), name(), key);
    }

    void Setting(int key, float lerp, float changeTime) override {
        if (changeImmediately) changeTime = 0.0f;
        if (lerp <= 0.0f && changeTime <= 0.0f) {
            Setting(key);
            return;
        }
        if (!Ready()) return;
        table.Bring(key, lerp, setData);  // a key without a row keeps the previous destination
        if (changeTime > 0.0f) {
            if (GetTarget(getData)) {
                dataLerp.Active(getData, setData, changeTime);
                OnTransitionStarted();
            } else {
                Vesk::Log::Warning(Vesk::Models::Graphics::tag, Message(", key({1:X8}), lerp({2}), time({3})"), name(), key,
                                   lerp, changeTime);
            }
        } else if (!SetTarget(setData)) {
            Vesk::Log::Warning(Vesk::Models::Graphics::tag, Message(", key({1:X8}), lerp({2})"), name(), key, lerp);
        }
    }

    void Changing(float deltaTime) override {
        if (!dataLerp.isActive() || !CanWrite()) return;
        dataLerp.Update(deltaTime, tmpData);
        WriteStep(tmpData);
    }

    // For the authoring tool: the record onto the target at once, and the target's state back.
    void SET(const Record& record) {
        FindTarget();
        SetTarget(record);
    }
    void GET(Record& record) {
        FindTarget();
        GetTarget(record);
    }

    bool changeImmediately = false;
    Table table;
    Record setData;
    Record getData;
    Record tmpData;
    Lerp dataLerp;

protected:
    virtual const char* kind() const = 0;
    // Looks up a missing target.
    virtual void FindTarget() {}
    // Finds the target; false when the setter must stay silent and do nothing.
    virtual bool Ready() {
        FindTarget();
        return true;
    }
    virtual bool ApplyRow(int key) = 0;
    virtual bool GetTarget(Record& record) = 0;
    virtual bool SetTarget(const Record& record) = 0;
    virtual bool CanWrite() const { return true; }
    virtual void OnTransitionStarted() {}
    virtual void WriteStep(const Record& record) { SetTarget(record); }

private:
    std::string Message(const char* tail) const { return std::string(kind()) + " setting failed! name({0})" + tail; }
};

}  // namespace Vesk::Models::Graphics
