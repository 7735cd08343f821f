/*
 * Plays cross-fades as a series of steps. Play and PlayTo fill the settings and load the first
 * pair of sprites, then Update advances the progress and writes it to the shared material. When a
 * step is over, Update moves to the next sprite, wrapping at the end of the list, and stops at
 * finishIndex. Nothing advances until Init has found both a target and the shader.
 */
#include "ui/anim/UnitTextureBlend.h"

#include "base/Format.h"
#include "engine/asset/Material.h"
#include "engine/asset/ShaderLibrary.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace Unit {

// Returned by reference so that Init can fill the slot and ResetSharedMaterial can empty it.
std::shared_ptr<Engine::Material>& UnitTextureBlend::SharedMaterial() {
    static std::shared_ptr<Engine::Material> material;
    return material;
}

bool UnitTextureBlend::Setting::Blending(float fixedStep) {
    // With a step of 0.02 and timeScale 2, progress grows by 0.04 a call and the step takes about
    // 25 calls. A timeScale of 0 never ends it.
    blendValue += fixedStep * timeScale;
    if (blendValue < 1.0f) return false;
    blendValue = 0.0f;
    return true;
}

void UnitTextureBlend::Init() {
    UIBase::Init();
    // A failed attempt leaves isInit_ false, so a later call tries again.
    if (isInit_ || !target) return;
    std::shared_ptr<Engine::Material>& material = SharedMaterial();
    if (!material) {
        auto shader = Engine::ShaderLibrary::Find(ShaderName);
        if (!shader) return;
        material = std::make_shared<Engine::Material>(shader, "UnitTextureBlend");
    }
    target->SetMaterial(material);
    isInit_ = true;
}

void UnitTextureBlend::Update() {
    if (!isInit_ || !setting_.isPlaying) return;
    // Counted per rendered frame with the fixed step's length, so a step's length in seconds
    // follows the frame rate.
    if (!setting_.Blending(Engine::Time::fixedDeltaTime())) {
        SetBlend(setting_.blendValue);
        return;
    }
    setting_.index = NextIndex(setting_.index);
    // With three sprites, PlayTo(1, 0) passes through 2 and stops on reaching 0, after two steps.
    if (setting_.index == setting_.finishIndex) {
        setting_.isPlaying = false;
        return;
    }
    SetTexture(setting_.index);
}

void UnitTextureBlend::AddSprite(std::shared_ptr<Engine::Sprite> sprite) { sprites.push_back(std::move(sprite)); }

void UnitTextureBlend::AddSprite(const Engine::SpriteAtlas* atlas, const std::string& spriteName) {
    // A missing atlas still adds an empty entry, which keeps later sprites at their expected
    // indexes; SetTexture accepts null entries.
    sprites.push_back(atlas ? atlas->GetSprite(spriteName) : nullptr);
}

void UnitTextureBlend::AddSprite(const std::string&, const std::string&) {}

void UnitTextureBlend::ChangeTexture(int index, std::shared_ptr<Engine::Sprite> sprite) {
    if (InRange(index) && sprite) sprites[static_cast<size_t>(index)] = std::move(sprite);
}

void UnitTextureBlend::SetTexture(int index) {
    const int next = NextIndex(index);
    // Also covers an empty list, where NextIndex gives 0 and 0 is out of range.
    if (!InRange(index) || !InRange(next)) return;
    const auto& from = sprites[static_cast<size_t>(index)];
    const auto& to = sprites[static_cast<size_t>(next)];
    if (Engine::Image* image = target.get()) image->SetSprite(from);
    if (const auto& material = SharedMaterial()) {
        material->SetTexture("_MainTex", from ? from->texture() : nullptr);
        material->SetTexture("_SubTex", to ? to->texture() : nullptr);
    }
}

void UnitTextureBlend::Play(float timeScale) {
    setting_.isPlaying = true;
    setting_.timeScale = timeScale;
    setting_.blendValue = 0.0f;
    // Finishing at the next sprite makes this a single step. The index stays advanced afterwards,
    // so repeated calls walk through the list.
    setting_.finishIndex = NextIndex(setting_.index);
    SetTexture(setting_.index);
    SetBlend(0.0f);
}

void UnitTextureBlend::PlayTo(int startIndex, int nextIndex, float timeScale) {
    setting_.timeScale = timeScale;
    setting_.blendValue = 0.0f;
    setting_.index = startIndex;
    setting_.isPlaying = true;
    // The finish is tested only after a step, so equal start and finish play a whole round: four
    // steps with four sprites.
    setting_.finishIndex = nextIndex;
    if (!InRange(nextIndex)) {
        // A sprite the steps can never reach would blend round for ever: one round instead.
        Engine::Debug::LogWarning(
            Text::Format("[UnitTextureBlend] PlayTo: no sprite {0} among {1}; one round is played", nextIndex, sprites.size()));
        setting_.finishIndex = InRange(startIndex) ? startIndex : 0;
    }
    SetTexture(startIndex);
    SetBlend(0.0f);
}

int UnitTextureBlend::NextIndex(int index) const {
    const int next = index + 1;
    return next >= static_cast<int>(sprites.size()) ? 0 : next;
}

void UnitTextureBlend::SetBlend(float value) {
    if (const auto& material = SharedMaterial()) material->SetFloat("_VarCont1", value);
}

}  // namespace Unit

VESK_COMPONENT(Unit::UnitTextureBlend, "Unit.UnitTextureBlend", UIBase) {
    f.Field("target", &Unit::UnitTextureBlend::target);
    f.Field("sprites", &Unit::UnitTextureBlend::sprites);
}
