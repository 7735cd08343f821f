/*
 * Builds and drives the three sound managers of a match and turns each play request into a clip on
 * one of their voices. Initialize creates the managers under one scene root and sets their volumes
 * last; until then, and after Destroy, the play, stop and pause calls find null managers and start
 * nothing. Effects play by key, while cheers and commentary can also play by file name through a
 * cache of loaded clips. Commentary takes a detour: the request goes to the commentary manager,
 * which calls back with the file to play. Background music goes through a separately registered
 * static player.
 */
#include "match/presentation/GameSound.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "base/settings/GameSetting.h"
#include "engine/asset/AudioClip.h"
#include "engine/asset/Resources.h"
#include "engine/audio/AudioClipData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "match/presentation/IPresentationWatcher.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundListTBL.h"

namespace Match {

const IntKeyComparer<EffectSoundType> GameSound::SoundPlayer::KeyComparer;
const IntKeyComparer<CheerSoundType> GameSound::SoundCheer::KeyComparer;
const IntKeyComparer<CommentarySoundType> GameSound::SoundCommentary::KeyComparer;

namespace {

Engine::GameObject* MakeChild(Engine::GameObject* parent, const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// The group's table value is a percentage of the player's setting: a setting of 0.5 with a group
// value of 80 gives 0.5 * 80 * 0.01 = 0.4. A kind that is switched off gets 0 whatever its
// setting.
float KindVolume(bool on, float setting, SoundGroupType group) {
    if (!on) return 0.0f;
    return setting * static_cast<float>(SoundGroupTBL::GetData(group)) * 0.01f;
}

}  // namespace

template <class T>
void GameSound::FileVoice<T>::PlayFile(std::string_view folder, const std::string& file) {
    std::shared_ptr<Engine::AudioClip> clip;
    // The cache key is the file name without its folder, so one voice must keep to one folder. Two
    // files of the same name in different folders would both play the clip loaded first.
    if (const auto it = dicClip.find(file); it != dicClip.end()) {
        clip = it->second;
    } else {
        clip = Assets::LoadAsset<Engine::AudioClip>(folder, file);
        // A failed load is not remembered, so the next request for that file tries again.
        if (clip) dicClip.emplace(file, clip);
    }
    if (!clip) return;
    // The Max voice must have been added beforehand; InitCheer and InitCommentary do that with an
    // empty clip, which is replaced here.
    this->ApplyClip(T::Max, clip);
    this->Play(T::Max, true, 0.0f, 0.0f);
}

template <class T>
void GameSound::FileVoice<T>::Destroy() {
    // The manager goes first because its voices use the very clips whose audio data is unloaded
    // below.
    TSoundManager<T>::Destroy();
    for (const auto& [name, clip] : dicClip) Engine::AudioClipData::UnloadAudioData(clip);
    dicClip.clear();
}

// The template bodies live in this source file, so other files can link only to the key types
// instantiated here. A further key type needs its own line.
template class GameSound::FileVoice<CheerSoundType>;
template class GameSound::FileVoice<CommentarySoundType>;

void GameSound::Initialize() {
    Engine::GameObject* root = Engine::GameObject::Find("[SOUND]");
    if (!root) root = Engine::GameObject::Create("[SOUND]");
    InitEffect(root);
    InitCheer(root);
    InitCommentary(root);
    // Volumes come last because each setter skips a manager that does not exist yet.
    ApplyVolumes();
}

void GameSound::InitEffect(Engine::GameObject* root) {
    sndEffect_ = std::make_unique<SoundPlayer>();
    sndEffect_->Initialize(MakeChild(root, "Effect"), SoundPlayer::KeyComparer);
    for (EffectSoundType type : EnumValues<EffectSoundType>()) {
        if (type == EffectSoundType::Max) continue;
        const SoundData* data = SoundListTBL::GetSound(SoundGroupType::Effect, static_cast<int>(type));
        // A type without a table row or a loadable clip is left out, and the remaining effects
        // still load.
        if (!data) continue;
        auto clip = Engine::Resources::Load<Engine::AudioClip>(Text::Format("Sound/{0}", data->filepath));
        if (!clip) continue;
        // The table holds the volume as a percentage: an adjustVolume of 80 is added as 0.8.
        sndEffect_->Add(type, std::move(clip), static_cast<float>(data->adjustVolume) / 100.0f, data->loop);
    }
}

void GameSound::InitCheer(Engine::GameObject* root) {
    sndCheer_ = std::make_unique<SoundCheer>();
    sndCheer_->Initialize(MakeChild(root, "Cheer"), SoundCheer::KeyComparer);
    // StopCheer runs over the same keys 1 to 6, so both ranges must change together.
    for (int key = 1; key <= 6; ++key) {
        const auto type = static_cast<CheerSoundType>(key);
        const SoundData* data = SoundListTBL::GetSound(SoundGroupType::Cheer, key);
        if (!data) continue;
        auto clip = Assets::LoadAsset<Engine::AudioClip>("Sound/cheersong", data->filepath);
        if (!clip) continue;
        // The clip is cached before it is moved into the voice. A later PlayCheer by the same file
        // name then needs no second load, and FileVoice::Destroy unloads this clip with the
        // others.
        sndCheer_->dicClip.try_emplace(data->filepath, clip);
        sndCheer_->Add(type, std::move(clip), static_cast<float>(data->adjustVolume) / 100.0f, data->loop);
    }
    // This voice has no clip of its own; PlayFile gives it one for each song chosen by name.
    sndCheer_->Add(CheerSoundType::Max, nullptr, 1.0f, false);
}

void GameSound::InitCommentary(Engine::GameObject* root) {
    sndCommentary_ = std::make_unique<SoundCommentary>();
    // The callbacks keep a plain pointer to the voice. The voice owns the commentary manager that
    // holds them, so the pointer stays good for as long as the manager sits there.
    SoundCommentary* voice = sndCommentary_.get();
    voice->commentaryMgr = std::make_unique<CommentaryManager>(
        [voice, watcher = watcher_](const std::string& file) {
            // commentaryMgr is still null while its own constructor runs, so the check covers a
            // callback made that early.
            if (watcher && voice->commentaryMgr) watcher->OnCommentary(voice->commentaryMgr->curSituation(), file);
            voice->PlayFile("Sound/commentary", file);
        },
        [voice] { return voice->IsPlaying(CommentarySoundType::Max); }, view_, random_);
    voice->Initialize(MakeChild(root, "Commentary"), SoundCommentary::KeyComparer);
    voice->Add(CommentarySoundType::Max, nullptr, 1.0f, false);
}

void GameSound::Destroy() {
    sndEffect_.reset();
    sndCheer_.reset();
    sndCommentary_.reset();
}

void GameSound::Update() {
    if (sndCommentary_) sndCommentary_->Update();
}

void GameSound::Pause() {
    if (sndEffect_) sndEffect_->Pause();
    if (sndCheer_) sndCheer_->Pause();
    if (sndCommentary_) sndCommentary_->Pause();
}

void GameSound::UnPause() {
    if (sndEffect_) sndEffect_->UnPause();
    if (sndCheer_) sndCheer_->UnPause();
    if (sndCommentary_) sndCommentary_->UnPause();
    // The pause menu may have changed the settings.
    ApplyVolumes();
}

// The play methods call this before their own checks, so the watcher hears of a sound even when
// none is started. PlayCheer("song") at volume 0 reports "cheer song (volume 0)".
void GameSound::Cue(std::string_view kind, std::string_view name, float volume) const {
    if (!watcher_) return;
    std::string cue = std::string(kind) + " " + std::string(name);
    if (volume == 0.0f) cue += " (volume 0)";
    watcher_->OnSound(cue);
}

void GameSound::PlaySound(EffectSoundType sndType) {
    Cue("effect", EnumName(sndType), GameSetting::fVolume_EFFECT);
    // At volume 0 the sound is not started at all, so raising the volume later does not bring it
    // in halfway.
    if (!sndEffect_ || GameSetting::fVolume_EFFECT == 0.0f) return;
    sndEffect_->Play(sndType, true, 0.0f, 0.0f);
}

void GameSound::StopSound(EffectSoundType sndType, float fadeTime) {
    if (sndEffect_) sndEffect_->Stop(sndType, fadeTime);
}

void GameSound::PlayCheer(CheerSoundType sndType) {
    Cue("cheer", EnumName(sndType), GameSetting::fVolume_CHEERSONG);
    if (!sndCheer_ || GameSetting::fVolume_CHEERSONG == 0.0f) return;
    sndCheer_->Break();
    sndCheer_->Play(sndType, true, 0.0f, 0.0f);
}

void GameSound::PlayCheer(const std::string& cheer) {
    Cue("cheer", cheer, GameSetting::fVolume_CHEERSONG);
    if (!sndCheer_ || GameSetting::fVolume_CHEERSONG == 0.0f) return;
    sndCheer_->Break();
    sndCheer_->PlayFile("Sound/cheersong", cheer);
}

void GameSound::StopCheer(float fadeTime) {
    if (!sndCheer_) return;
    // A song may be on one of the keyed voices or, when chosen by file name, on the Max voice, so
    // both kinds are stopped.
    for (int key = 1; key <= 6; ++key) sndCheer_->Stop(static_cast<CheerSoundType>(key), fadeTime);
    sndCheer_->Stop(CheerSoundType::Max, fadeTime);
}

void GameSound::PlayCommentary(CommentarySituation type) {
    // Nothing plays directly from here: the commentary manager picks the file and hands it to the
    // callback set in InitCommentary.
    if (sndCommentary_ && sndCommentary_->commentaryMgr) sndCommentary_->commentaryMgr->PlayCommentary(type);
}

void GameSound::StopCommentary() {
    if (sndCommentary_) sndCommentary_->Stop(CommentarySoundType::Max, 0.0f);
}

bool GameSound::isPlayingCheer() const { return sndCheer_ && sndCheer_->IsPlaying(CheerSoundType::Max); }

bool GameSound::isPlayingCommentary() const {
    return sndCommentary_ && sndCommentary_->IsPlaying(CommentarySoundType::Max);
}

void GameSound::SetEffectVolume() {
    if (sndEffect_) {
        sndEffect_->SetVolume(KindVolume(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, SoundGroupType::Effect));
    }
}

void GameSound::SetCheerVolume() {
    if (sndCheer_) {
        sndCheer_->SetVolume(
            KindVolume(GameSetting::IsCHEERSONG, GameSetting::fVolume_CHEERSONG, SoundGroupType::Cheer));
    }
}

void GameSound::SetCommentaryVolume() {
    if (sndCommentary_) {
        sndCommentary_->SetVolume(
            KindVolume(GameSetting::IsCOMMENTARY, GameSetting::fVolume_COMMENTARY, SoundGroupType::Commentary));
    }
}

void GameSound::ApplyVolumes() {
    SetEffectVolume();
    SetCheerVolume();
    SetCommentaryVolume();
}

void GameSound::PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime) {
    // The music player is shared by all instances and may be unregistered, in which case the
    // request is dropped.
    if (objBGMSound) objBGMSound->PlayBGMSound(eType, forcePlay, fadeTime, delayTime);
}

void GameSound::StopBGMSound(BGMSoundType eType, float fadeTime) {
    if (objBGMSound) objBGMSound->StopBGMSound(eType, fadeTime);
}

void GameSound::StopBGMSound() {
    if (objBGMSound) objBGMSound->StopBGMSound();
}

}  // namespace Match
