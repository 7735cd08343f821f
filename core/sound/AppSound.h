#pragma once

#include "base/sound/UISoundPlayer.h"
#include "core/sound/UIBGMManager.h"
#include "core/sound/UISoundManager.h"
#include "tables/sound/SoundList.h"

// The sound of the screens outside the match: the lobby music and the UI sounds, each with its
// manager. Its managers are started by AppData.Initialize after the design tables and ended by
// AppData.Destroy; the screens reach it through UISound from the app's start. Main thread only.
class AppSound {
public:
    AppSound() = delete;

    // Always true. The managers' roots go under goRoot, the app manager object.
    static bool Initialize(Engine::GameObject* goRoot);
    static void Destroy();

    // SoundListTBL::GetSound: the sound list first, then the fallback list; neither logs a miss.
    static const SoundData* GetSound(SoundGroupType groupType, int playType);

    static void ApplySound();
    // 0 when the music is switched off, else its volume setting × the group percent × 0.01.
    static void ApplyBGMVolume();
    static void ApplyBGMVolume(float value);
    static void ApplyUIVolume();
    static void ApplyUIVolume(float value);
    static float BGMVolume();
    static float UIVolume();

    static void PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime);
    static void PlayUISound(UIEffectSound type, float volume, bool forcePlay, float fadeTime, float delayTime);
    static void StopUISound(UIEffectSound type, float fadeTime);
    static void PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime);
    static void StopBGMSound(BGMSoundType eType, float fadeTime);
    // Every track at once.
    static void StopBGMSound();
    // Starts the next track unless one plays.
    static void PlayRandomBGM();

    // SoundListTBL::Fallback.
    static SoundList& lstSound();
    // The screens' player that the app binds to UISound at its start: it plays through the
    // managers, so nothing sounds before Initialize has brought them up with the sound list.
    static IUISoundPlayer& screenPlayer();
    static UIBGMManager& uiBGMMgr();
    static UISoundManager& uiSoundMgr();
};
