/*
 * Declares the fading hooks for the object's own rotation, with no target field and no FindTarget,
 * because the game object is at hand. Unlike the setters that fade light, materials or sky, it
 * leaves drawsOnly to the base.
 */
#pragma once

#include "match/presentation/environment/RotationLerp.h"
#include "match/presentation/environment/RotationTable.h"
#include "match/presentation/stadium/FadingSetter.h"

// Turns its own object to the world rotation of the key's row.
class Graphics_RotationSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::Rotation,
                                                  Vesk::Models::Graphics::RotationTable,
                                                  Vesk::Models::Graphics::RotationLerp> {
protected:
    const char* kind() const override { return "Rotation"; }
    bool ApplyRow(int key) override;
    bool GetTarget(Vesk::Models::Graphics::Rotation& record) override;
    bool SetTarget(const Vesk::Models::Graphics::Rotation& record) override;
};
