#pragma once

#include "match/presentation/environment/LightMapLerp.h"
#include "match/presentation/environment/LightMapTable.h"
#include "match/presentation/stadium/FadingSetter.h"

// Fades the light-map blend of every material of its own object's renderer; the current state
// is read from the first. In play the materials are the renderer's own instances.
class Graphics_LightMapSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::LightMap,
                                                  Vesk::Models::Graphics::LightMapTable,
                                                  Vesk::Models::Graphics::LightMapLerp> {
public:
    bool drawsOnly() const override { return true; }
    void Start() override { SetMtrls(true); }
    void SetMtrls(bool force);

    // Empty while missing.
    Vesk::Models::Graphics::MaterialList mtrls;

protected:
    const char* kind() const override { return "LightMap"; }
    void FindTarget() override { SetMtrls(false); }
    bool ApplyRow(int key) override { return table.Apply(key, mtrls); }
    bool GetTarget(Vesk::Models::Graphics::LightMap& record) override {
        return Vesk::Models::Graphics::LightMap::Get(mtrls, record);
    }
    bool SetTarget(const Vesk::Models::Graphics::LightMap& record) override {
        return !mtrls.empty() && Vesk::Models::Graphics::LightMap::Set(mtrls, record);
    }
    bool CanWrite() const override { return !mtrls.empty(); }
};
