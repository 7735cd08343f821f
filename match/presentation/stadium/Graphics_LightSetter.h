/*
 * Declares the fading hooks for a light. FindTarget fills setlight, which GetTarget and SetTarget
 * then use, while ApplyRow goes through the table and the game object.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Light.h"
#include "match/presentation/environment/LightLerp.h"
#include "match/presentation/environment/LightTable.h"
#include "match/presentation/stadium/FadingSetter.h"

// Fades the light on its own object to the key's row.
class Graphics_LightSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::LightData, Vesk::Models::Graphics::LightTable,
                                                  Vesk::Models::Graphics::LightLerp> {
public:
    bool drawsOnly() const override { return true; }
    // Looked up only while null, so a light set beforehand is kept and the component search is not
    // repeated.
    Engine::Ref<Engine::Light> setlight;

protected:
    const char* kind() const override { return "Light"; }
    void FindTarget() override;
    bool ApplyRow(int key) override;
    bool GetTarget(Vesk::Models::Graphics::LightData& record) override;
    bool SetTarget(const Vesk::Models::Graphics::LightData& record) override;
};
