/*
 * Declares the fading hooks for a reflection probe. FindTarget fills the reflection field, and the
 * other three hooks all work on the probe held there.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Light.h"
#include "match/presentation/environment/ReflectionLerp.h"
#include "match/presentation/environment/ReflectionTable.h"
#include "match/presentation/stadium/FadingSetter.h"

// Fades the intensity of the reflection probe on its own object to the key's row.
class Graphics_ReflectionSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::Reflection,
                                                  Vesk::Models::Graphics::ReflectionTable,
                                                  Vesk::Models::Graphics::ReflectionLerp> {
public:
    bool drawsOnly() const override { return true; }
    // Null until FindTarget succeeds, so ApplyRow, GetTarget and SetTarget depend on that lookup.
    // A probe set beforehand is kept.
    Engine::Ref<Engine::ReflectionProbe> reflection;

protected:
    const char* kind() const override { return "Reflection"; }
    void FindTarget() override;
    bool ApplyRow(int key) override;
    bool GetTarget(Vesk::Models::Graphics::Reflection& record) override;
    bool SetTarget(const Vesk::Models::Graphics::Reflection& record) override;
};
