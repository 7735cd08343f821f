#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/environment/EnvSetting.h"

// The stadium's environment setting: registers it with the graphics facade when it starts,
// removes it when destroyed, and advances the setters' transitions every frame in game time.
class Graphics_EnvSetting : public Engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Preview operations of the authoring tool; no match flow calls them.
    void Apply(int step, bool force);
    void Apply(int step, float nxtTime, float chgTime, bool force);
    void Break();
    void Testing(float deltaTime);

    Vesk::Models::Graphics::EnvSetting setting;
    Vesk::Models::Graphics::EnvKey emissionKey;

    int stepIndex = 0;
    float changeTime = 0.0f;
    float nextTime = 0.0f;
    float playTime = 0.0f;

private:
    // Set by Start; a copy has not started, so it starts unset.
    struct StartedFlag {
        StartedFlag() = default;
        StartedFlag(const StartedFlag&) {}
        StartedFlag& operator=(const StartedFlag&) {
            on = false;
            return *this;
        }
        bool on = false;
    };

    StartedFlag registered_;
};
