#include "core/sound/AppSound.h"

#include "base/AppLinks.h"
#include "base/settings/GameSetting.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundListTBL.h"

namespace {

float GroupVolume(bool on, float setting, SoundGroupType group) {
    if (!on) return 0.0f;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

}  // namespace

SoundList& AppSound::lstSound() {
    static SoundList list("AppSoundTBL", false);
    return list;
}

UIBGMManager& AppSound::uiBGMMgr() {
    static UIBGMManager manager;
    return manager;
}

UISoundManager& AppSound::uiSoundMgr() {
    static UISoundManager manager;
    return manager;
}

bool AppSound::Initialize(Engine::GameObject* goRoot) {
    uiBGMMgr().Initialize(goRoot);
    uiSoundMgr().Initialize(goRoot);
    ApplySound();
    AppLinks::playUISound = [](int sound) { PlayUISound(static_cast<UIEffectSound>(sound), true, 0.0f, 0.0f); };
    AppLinks::stopBGMSound = [] { StopBGMSound(); };
    return true;
}

void AppSound::Destroy() {
    AppLinks::playUISound = nullptr;
    AppLinks::stopBGMSound = nullptr;
    uiSoundMgr().Destroy();
    uiBGMMgr().Destroy();
    lstSound().Clear();
}

const SoundData* AppSound::GetSound(SoundGroupType groupType, int playType) {
    if (const SoundData* data = SoundListTBL::GetSound(groupType, playType)) return data;
    return lstSound().GetSound(groupType, playType);
}

void AppSound::ApplySound() {
    ApplyBGMVolume();
    ApplyUIVolume();
}

float AppSound::BGMVolume() { return GroupVolume(GameSetting::IsBGM, GameSetting::fVolume_BGM, SoundGroupType::BGM); }

float AppSound::UIVolume() {
    return GroupVolume(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, SoundGroupType::Effect);
}

void AppSound::ApplyBGMVolume() { ApplyBGMVolume(BGMVolume()); }
void AppSound::ApplyBGMVolume(float value) { uiBGMMgr().SetVolume(value); }
void AppSound::ApplyUIVolume() { ApplyUIVolume(UIVolume()); }
void AppSound::ApplyUIVolume(float value) { uiSoundMgr().SetVolume(value); }

void AppSound::PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime) {
    uiSoundMgr().Play(type, forcePlay, fadeTime, delayTime);
}

void AppSound::PlayUISound(UIEffectSound type, float volume, bool forcePlay, float fadeTime, float delayTime) {
    uiSoundMgr().Play(type, volume, forcePlay, fadeTime, delayTime);
}

void AppSound::StopUISound(UIEffectSound type, float fadeTime) { uiSoundMgr().Stop(type, fadeTime); }

void AppSound::PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime) {
    uiBGMMgr().Play(eType, forcePlay, fadeTime, delayTime);
}

void AppSound::StopBGMSound(BGMSoundType eType, float fadeTime) { uiBGMMgr().Stop(eType, fadeTime); }

void AppSound::StopBGMSound() { uiBGMMgr().StopBGM(); }

void AppSound::PlayRandomBGM() {
    for (BGMSoundType track : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3}) {
        if (uiBGMMgr().IsPlaying(track)) return;
    }
    uiBGMMgr().StopBGM();
    uiBGMMgr().PlayRandom();
}
