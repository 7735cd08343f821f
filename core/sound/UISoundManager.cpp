/*
 * Registers one clip per UI effect sound under a root that outlives scene changes; playing,
 * stopping and volume come from the base class. Initialize keeps using the same root until Destroy
 * removes it.
 */
#include "core/sound/UISoundManager.h"

#include "base/scene/GameObjectUtil.h"
#include "core/sound/AppSound.h"
#include "engine/asset/Resources.h"

const UISoundManager::KeyComparer UISoundManager::KeyComparer::comparer;

bool UISoundManager::Initialize(Engine::GameObject* goParent) {
    if (!goUISoundRoot_) {
        Engine::GameObject* root = Engine::GameObject::Create("UISound");
        Engine::Object::DontDestroyOnLoad(root);
        GameObjectUtil::AttachObject(goParent, root);
        goUISoundRoot_ = root;
    }
    TSoundManager::Initialize(goUISoundRoot_.get(), KeyComparer::comparer);
    // Both bounds are inclusive and EnumIsDefined skips gaps in the numbering; a sound numbered
    // above Failure would not be registered here.
    for (int value = static_cast<int>(UIEffectSound::GameStart); value <= static_cast<int>(UIEffectSound::Failure);
         ++value) {
        const auto type = static_cast<UIEffectSound>(value);
        if (EnumIsDefined(type)) AddSound(type);
    }
    return true;
}

void UISoundManager::AddSound(UIEffectSound type) {
    const SoundData* data = AppSound::GetSound(SoundGroupType::Effect, static_cast<int>(type));
    if (!data) return;
    auto clip = Engine::Resources::Load<Engine::AudioClip>(Text::Format("Sound/{0}", data->filepath));
    if (!clip) return;
    Add(type, std::move(clip), static_cast<float>(data->adjustVolume) / 100.0f, data->loop);
}

void UISoundManager::Destroy() {
    TSoundManager::Destroy();
    if (Engine::GameObject* root = goUISoundRoot_.get()) {
        root->transform()->SetParent(nullptr);
        Engine::Object::Destroy(root);
    }
    // The emptied reference makes the next Initialize create a new root.
    goUISoundRoot_.reset();
}
