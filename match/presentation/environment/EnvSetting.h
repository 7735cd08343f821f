#pragma once

#include "engine/object/Ref.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/stadium/EnvSetter.h"

#include <optional>
#include <vector>

namespace Vesk::Models::Graphics {

// A stadium's environment: its quality and weather and one time step per half-inning, and the
// setters that the last search found. Held by value in the stadium's environment-setting
// component; the stadium scene supplies the content.
class EnvSetting {
public:
    class TimeStep {
    public:
        TimeStep() = default;
        TimeStep(float keyTime_, float changeTime_, int period_)
            : keyTime(keyTime_), changeTime(changeTime_), period(period_) {}

        // The time index, truncated toward zero.
        int timeKey() const { return static_cast<int>(keyTime); }
        // How far the look moves toward the next time index.
        float lerpValue() const { return keyTime - static_cast<float>(timeKey()); }

        float keyTime = 0.0f;
        float changeTime = 0.0f;  // seconds
        int period = 0;
    };

    // Collects every setter in the loaded scenes, inactive ones included.
    void Search();
    // Applies a time step to every setter; false (logged) when it cannot.
    bool Apply(int step, float change, bool force);
    // Advances the setters' transitions; false only before the first search. While drawing is
    // held (a match nobody watches), the setters that only change what is drawn are left out;
    // Apply still reaches every setter.
    bool Update(float deltaTime);

    int stepCount() const { return static_cast<int>(timeSteps.size()); }
    // Null for an index out of range.
    const TimeStep* operator[](int index) const;
    const TimeStep* stepObject() const { return (*this)[stepIndex]; }
    bool searched() const { return setters.has_value(); }

    EnvKey cfgKey;
    int quality = 0;
    int weather = 0;
    std::vector<TimeStep> timeSteps;
    // None before the first search.
    std::optional<std::vector<Engine::Ref<EnvSetter>>> setters;
    int stepIndex = 0;

private:
    // The setters Update advances while drawing is held, made again with every search.
    void SortOutStepped();

    std::vector<Engine::Ref<EnvSetter>> stepped_;
};

}  // namespace Vesk::Models::Graphics
