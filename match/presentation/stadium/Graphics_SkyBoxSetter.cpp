/*
 * Gives the scene its own sky material in play, then fades it to the key's row.
 * OnTransitionStarted decides whether two cube maps must be blended, WriteStep writes that blend
 * at each step, and Changing adds the turning of the sky.
 */
#include "match/presentation/stadium/Graphics_SkyBoxSetter.h"

#include "engine/asset/Cubemap.h"
#include "engine/asset/Material.h"
#include "engine/loop/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

void Graphics_SkyBoxSetter::Start() {
    if (!Engine::Application::isPlaying()) return;
    const std::shared_ptr<Engine::Material>& source = skybox ? skybox : Engine::RenderSettings::skybox();
    if (source) Engine::RenderSettings::SetSkybox(Engine::Instantiate(source));
}

// The answer is kept for the whole transition, as WriteStep needs it at every step.
void Graphics_SkyBoxSetter::OnTransitionStarted() { cubeBlend = G::SkyBox::SetBlend(setData.cubemap(), getData.cubemap()); }

void Graphics_SkyBoxSetter::WriteStep(const G::SkyBox& record) {
    // Without two cube maps to blend, the weight stays 0.
    G::SkyBox::SetBlend(&record, cubeBlend ? dataLerp.lerp() : 0.0f);
}

void Graphics_SkyBoxSetter::Changing(float deltaTime) {
    FadingSetter::Changing(deltaTime);
    G::SkyBox::SetRotation(deltaTime);
}

VESK_COMPONENT(Graphics_SkyBoxSetter, "Graphics_SkyBoxSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_SkyBoxSetter::changeImmediately);
    f.Field("table", &Graphics_SkyBoxSetter::table);
    f.Field("skybox", &Graphics_SkyBoxSetter::skybox);
}
