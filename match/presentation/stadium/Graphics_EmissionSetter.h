#pragma once

#include "engine/asset/Material.h"
#include "match/presentation/environment/EmissionLerp.h"
#include "match/presentation/environment/EmissionTable.h"
#include "match/presentation/stadium/FadingSetter.h"

#include <memory>

// Fades the emission of one material of its own object's renderer: the first whose name
// contains the table's `mtrl`. In play the material is the renderer's own instance.
class Graphics_EmissionSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::Emission,
                                                  Vesk::Models::Graphics::EmissionTable,
                                                  Vesk::Models::Graphics::EmissionLerp> {
public:
    bool drawsOnly() const override { return true; }
    void Start() override { SetMtrl(true); }
    void SetMtrl(bool force);

    std::shared_ptr<Engine::Material> mtrl;

protected:
    const char* kind() const override { return "Emission"; }
    void FindTarget() override { SetMtrl(false); }
    bool ApplyRow(int key) override { return table.Apply(key, mtrl.get()); }
    bool GetTarget(Vesk::Models::Graphics::Emission& record) override {
        return Vesk::Models::Graphics::Emission::Get(mtrl.get(), record);
    }
    bool SetTarget(const Vesk::Models::Graphics::Emission& record) override {
        return Vesk::Models::Graphics::Emission::Set(mtrl.get(), record);
    }
    bool CanWrite() const override { return mtrl != nullptr; }
};
