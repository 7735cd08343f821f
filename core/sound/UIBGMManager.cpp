/*
 * Loads the music clips into the base sound manager and picks which track comes next. Initialize
 * registers the tracks and draws a starting point; PlayRandom steps on from it, in order and not
 * at random, and records its choice in eCurPlayType.
 */
#include "core/sound/UIBGMManager.h"

#include "base/scene/GameObjectUtil.h"
#include "core/sound/AppSound.h"
#include "engine/asset/Resources.h"
#include "engine/math/Random.h"

const UIBGMManager::KeyComparer UIBGMManager::KeyComparer::comparer;

namespace {

constexpr float FadeTime = 0.5f;

}  // namespace

bool UIBGMManager::Initialize(Engine::GameObject* goParent) {
    // A second Initialize without Destroy reuses the root.
    if (!goUIBGMRoot_) {
        Engine::GameObject* root = Engine::GameObject::Create("UIBGM");
        Engine::Object::DontDestroyOnLoad(root);
        GameObjectUtil::AttachObject(goParent, root);
        goUIBGMRoot_ = root;
    }
    TSoundManager::Initialize(goUIBGMRoot_.get(), KeyComparer::comparer);
    for (int value = 1; value <= 3; ++value) {
        const auto type = static_cast<BGMSoundType>(value);
        if (EnumIsDefined(type)) AddSound(type);
    }
    // The upper bound is exclusive, so 3 is not drawn.
    eCurPlayType = static_cast<BGMSoundType>(Engine::Random::Range(1, 3));
    return true;
}

void UIBGMManager::AddSound(BGMSoundType type) {
    const SoundData* data = AppSound::GetSound(SoundGroupType::BGM, static_cast<int>(type));
    if (!data) return;
    auto clip = Engine::Resources::Load<Engine::AudioClip>(Text::Format("Sound/{0}", data->filepath));
    if (!clip) return;
    // adjustVolume is a percentage: 80 becomes 0.8.
    Add(type, std::move(clip), static_cast<float>(data->adjustVolume) / 100.0f, data->loop);
}

void UIBGMManager::Destroy() {
    TSoundManager::Destroy();
    if (Engine::GameObject* root = goUIBGMRoot_.get()) {
        root->transform()->SetParent(nullptr);
        Engine::Object::Destroy(root);
    }
    goUIBGMRoot_.reset();
}

void UIBGMManager::PlayRandom() {
    int next = static_cast<int>(eCurPlayType);
    for (int tries = 0; tries < 3; ++tries) {
        // Wraps to 1 instead of reaching Max. From 1 with track 2 not registered, the first try
        // gives 2 and the second 3; with only track 1 registered, the third try is back at 1.
        next = next + 1 >= static_cast<int>(BGMSoundType::Max) ? 1 : next + 1;
        if (Find(static_cast<BGMSoundType>(next))) break;
    }
    const auto nextType = static_cast<BGMSoundType>(next);
    // The rate of the fade-out is the same number as the fade-in's duration.
    if (nextType != eCurPlayType && IsPlaying(eCurPlayType)) Stop(eCurPlayType, FadeTime);
    eCurPlayType = nextType;
    // When the search came back to the track already playing, it goes on untouched.
    if (!IsPlaying(nextType)) Play(nextType, false, FadeTime, 0.0f);
}

void UIBGMManager::StopBGM() { StopAll(FadeTime); }
