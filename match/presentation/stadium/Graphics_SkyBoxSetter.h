#pragma once

#include "match/presentation/environment/SkyBoxLerp.h"
#include "match/presentation/environment/SkyBoxTable.h"
#include "match/presentation/stadium/FadingSetter.h"

#include <memory>

namespace Engine {
class Material;
}

// Fades the scene's sky to the key's row, cross-fading two cube maps when the row changes
// them, and turns a turning sky every frame.
class Graphics_SkyBoxSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::SkyBox, Vesk::Models::Graphics::SkyBoxTable,
                                                  Vesk::Models::Graphics::SkyBoxLerp> {
public:
    bool drawsOnly() const override { return true; }
    // Installs a copy of the sky material, so that the changes never touch the shared one.
    void Start() override;
    void Changing(float deltaTime) override;

    // The sky material to use; the scene's own when none.
    std::shared_ptr<Engine::Material> skybox;
    bool cubeBlend = false;

protected:
    const char* kind() const override { return "SkyBox"; }
    bool ApplyRow(int key) override { return table.Apply(key); }
    bool GetTarget(Vesk::Models::Graphics::SkyBox& record) override {
        return Vesk::Models::Graphics::SkyBox::Get(&record);
    }
    bool SetTarget(const Vesk::Models::Graphics::SkyBox& record) override {
        return Vesk::Models::Graphics::SkyBox::Set(&record);
    }
    void OnTransitionStarted() override;
    void WriteStep(const Vesk::Models::Graphics::SkyBox& record) override;
};
