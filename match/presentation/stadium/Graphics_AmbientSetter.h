/*
 * Connects the fading base to the scene's ambient light, with the table applying a whole row and
 * Ambient's static calls reading and writing single records.
 */
#pragma once

#include "match/presentation/environment/AmbientLerp.h"
#include "match/presentation/environment/AmbientTable.h"
#include "match/presentation/stadium/FadingSetter.h"

// Fades the scene's ambient light colour to the key's row.
class Graphics_AmbientSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::Ambient, Vesk::Models::Graphics::AmbientTable,
                                                  Vesk::Models::Graphics::AmbientLerp> {
public:
    bool drawsOnly() const override { return true; }

protected:
    const char* kind() const override { return "Ambient"; }
    bool ApplyRow(int key) override { return table.Apply(key); }
    // Neither call takes an object, because the ambient light belongs to the scene; there is no
    // target to look up first.
    bool GetTarget(Vesk::Models::Graphics::Ambient& record) override {
        return Vesk::Models::Graphics::Ambient::Get(record);
    }
    bool SetTarget(const Vesk::Models::Graphics::Ambient& record) override {
        return Vesk::Models::Graphics::Ambient::Set(record);
    }
};
