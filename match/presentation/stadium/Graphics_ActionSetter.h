#pragma once

#include "match/presentation/environment/Action.h"
#include "match/presentation/environment/ActionTable.h"
#include "match/presentation/stadium/EnvSetter.h"

// Invokes the event of the key's row: at once, or half way through the change time. Holds at
// most one pending event.
class Graphics_ActionSetter : public Vesk::Models::Graphics::EnvSetter {
public:
    void Setting(int key) override;
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;

    bool changeImmediately = false;
    Vesk::Models::Graphics::ActionTable table;
    Vesk::Models::Graphics::Action setData;
    float sec = 0.0f;
    float ing = 0.0f;
};
