/*
 * Forwards the screens' sound calls to two managers, one for music and one for UI effects, and
 * works out the volume each gets from the settings. Initialize has to run first, because it
 * registers the clips and then pushes the volumes. Sound data is looked up through GetSound, which
 * the managers call while they register.
 */
#include "core/sound/AppSound.h"

#include "base/settings/GameSetting.h"
#include "base/sound/UISoundPlayer.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundListTBL.h"

namespace {

// The screens' sounds, played by the app's managers.
class ScreenSoundPlayer : public IUISoundPlayer {
public:
    void PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime) override {
        AppSound::PlayUISound(type, forcePlay, fadeTime, delayTime);
    }
    void StopBGMSound() override { AppSound::StopBGMSound(); }
};

// The group's value is a percentage: a setting of 0.5 with a group value of 80 gives 0.5 × 80 ×
// 0.01 = 0.4. When switched off, the group table is not consulted.
float GroupVolume(bool on, float setting, SoundGroupType group) {
    if (!on) return 0.0f;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

}  // namespace

IUISoundPlayer& AppSound::screenPlayer() {
    static ScreenSoundPlayer player;
    return player;
}

SoundList& AppSound::lstSound() { return SoundListTBL::Fallback(); }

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
    // Comes after both managers are up, since it sets the volume on them.
    ApplySound();
    return true;
}

void AppSound::Destroy() {
    uiSoundMgr().Destroy();
    uiBGMMgr().Destroy();
    // The list belongs to SoundListTBL, so clearing it empties the fallback for every GetSound
    // caller.
    lstSound().Clear();
}

const SoundData* AppSound::GetSound(SoundGroupType groupType, int playType) {
    return SoundListTBL::GetSound(groupType, playType);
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
// Sets the manager directly and leaves the setting alone, so the next ApplyBGMVolume() without a
// value overrides it.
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
        // One playing track is enough to leave things as they are, so repeated calls do not skip
        // through the tracks.
        if (uiBGMMgr().IsPlaying(track)) return;
    }
    uiBGMMgr().StopBGM();
    uiBGMMgr().PlayRandom();
}
