#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/sound/SoundFading.h"
#include "engine/asset/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

// How a sound manager's registry hashes and compares its keys.
template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(T x, T y) const = 0;
    virtual std::size_t GetHashCode(T key) const = 0;
};

// The sound player keyed by the enumeration T: one audio source per key, each on an object of
// its own under the root, with a volume factor per key, a manager volume, an on/off switch and
// the fader on the root. The key objects belong to the scene tree; the manager only refers to
// them, and its owner destroys the root. Nothing is logged but a second Add of one key and a
// missing host.
template <class T>
class TSoundManager {
public:
    class SoundInfo {
    public:
        SoundInfo(Engine::GameObject* snd, float volume)
            : sound(snd), audio(snd ? snd->GetComponent<Engine::AudioSource>() : nullptr), volume(volume) {}

        Engine::Ref<Engine::GameObject> sound;
        Engine::Ref<Engine::AudioSource> audio;
        float volume = 0.0f;  // the key's own factor
    };

    struct KeyHash {
        const IEqualityComparer<T>* comparer;
        std::size_t operator()(T key) const { return comparer->GetHashCode(key); }
    };
    struct KeyEqual {
        const IEqualityComparer<T>* comparer;
        bool operator()(T x, T y) const { return comparer->Equals(x, y); }
    };
    using Sounds = std::unordered_map<T, SoundInfo, KeyHash, KeyEqual>;

    // The comparer must outlive the registry (the managers hand over a static one). Without a
    // root the manager makes "Sound(s)" and moves it into host, the owner's scene; without a host
    // as well the root stays where it was made and the missing host is logged.
    bool Initialize(Engine::GameObject* root, const IEqualityComparer<T>& comparer,
                    const Engine::Scene* host = nullptr);
    void Destroy();

    void Add(T eSound, std::shared_ptr<Engine::AudioClip> clip, float volume, bool IsLoop);
    void Remove(T eSound);
    void Attach(Engine::GameObject* sound, Engine::GameObject* attach);
    void Attach(T eSound, Engine::GameObject* attach);
    // Back under the root, or out of every parent.
    void Detach(T eSound, bool attachRoot);
    void ApplyClip(T eSound, std::shared_ptr<Engine::AudioClip> clip);
    void ApplyLoop(T eSound, bool loop);

    bool IsPlaying(T eSound) const;
    // A fade-in lasts fadeTime seconds of game time.
    void Play(T eSound, bool forcePlay, float fadeTime, float delayTime);
    void Play(T eSound, float volume, bool forcePlay, float fadeTime, float delayTime);
    // fadeTime is the falling rate in volume per second, not a duration.
    void Stop(T eSound, float fadeTime);
    // Every source stops at once, whatever the fade time.
    void StopAll(float fadeTime);
    void Pause();
    void UnPause();
    void Break();

    void SetVolume(float value);
    void SetActive(bool value);

    const Sounds* sounds() const { return sounds_ ? &*sounds_ : nullptr; }
    SoundFading* fading() const { return fading_.get(); }
    Engine::GameObject* goRoot() const { return goRoot_.get(); }
    float volume() const { return volume_; }
    bool active() const { return active_; }
    bool isValid() const { return sounds_.has_value(); }
    bool isActive() const { return active_ && isValid(); }

protected:
    const SoundInfo* Find(T eSound) const;
    void PlayAt(T eSound, float baseVolume, bool forcePlay, float fadeTime, float delayTime);
    template <class F>
    void ForEachSource(F&& f) const {
        for (const auto& [key, info] : *sounds_) {
            if (Engine::AudioSource* audio = info.audio.get()) f(*audio, info);
        }
    }

    std::optional<Sounds> sounds_;
    Engine::Ref<SoundFading> fading_;
    Engine::Ref<Engine::GameObject> goRoot_;
    float volume_ = 0.0f;
    bool active_ = false;
};

template <class T>
bool TSoundManager<T>::Initialize(Engine::GameObject* root, const IEqualityComparer<T>& comparer,
                                  const Engine::Scene* host) {
    sounds_.emplace(0, KeyHash{&comparer}, KeyEqual{&comparer});
    goRoot_ = root;
    if (!root) {
        root = Engine::GameObject::Create("Sound(s)");
        if (!host) {
            Engine::Debug::LogError(
                Text::Format("[SOUND] {0} : no root and no host scene given (Initialize host)", EnumTypeName<T>()));
        } else if (host->IsValid() && host->isLoaded()) {
            Engine::SceneManager::MoveGameObjectToScene(root, *host);
        }
        goRoot_ = root;
    }
    SoundFading* fading = root->GetComponent<SoundFading>();
    fading_ = fading ? fading : root->AddComponent<SoundFading>();
    volume_ = 1.0f;
    active_ = true;
    return true;
}

template <class T>
void TSoundManager<T>::Destroy() {
    goRoot_.reset();
    if (sounds_) {
        StopAll(0.0f);
        ForEachSource([](Engine::AudioSource& audio, const SoundInfo&) {
            if (audio.clip()) Engine::AudioClipData::UnloadAudioData(audio.clip());
        });
        sounds_.reset();
    }
    if (SoundFading* fading = fading_.get()) fading->Clear();
    fading_.reset();
}

template <class T>
void TSoundManager<T>::Add(T eSound, std::shared_ptr<Engine::AudioClip> clip, float volume, bool IsLoop) {
    if (!isValid()) return;
    // Refused before a second source is put on the key's object.
    if (sounds_->count(eSound)) {
        Engine::Debug::LogError(Text::Format("[SOUND] {0} : sound({1}) is already added!", EnumTypeName<T>(), eSound));
        return;
    }
    Engine::GameObject* go = Engine::GameObject::Create(EnumName(eSound));
    auto* audio = go->AddComponent<Engine::AudioSource>();
    audio->SetPlayOnAwake(false);
    if (clip) {
        audio->SetClip(std::move(clip));
        audio->SetLoop(IsLoop);
    }
    Attach(go, goRoot_.get());
    sounds_->emplace(eSound, SoundInfo(go, volume));
}

template <class T>
void TSoundManager<T>::Remove(T eSound) {
    if (isValid()) sounds_->erase(eSound);
}

template <class T>
void TSoundManager<T>::Attach(Engine::GameObject* sound, Engine::GameObject* attach) {
    if (!sound || !attach) return;
    Engine::Transform* t = sound->transform();
    t->SetParent(attach->transform(), false);
    t->SetLocalPosition(Engine::Vector3::zero);
    t->SetLocalRotation(Engine::Quaternion::identity);
    t->SetLocalScale(Engine::Vector3::one);
    if (sound->layer() != attach->layer()) sound->SetLayer(attach->layer());
}

template <class T>
void TSoundManager<T>::Attach(T eSound, Engine::GameObject* attach) {
    if (!isValid()) return;
    if (const SoundInfo* info = Find(eSound)) Attach(info->sound.get(), attach);
}

template <class T>
void TSoundManager<T>::Detach(T eSound, bool attachRoot) {
    if (!isValid()) return;
    const SoundInfo* info = Find(eSound);
    if (!info || !info->audio || !info->sound) return;
    if (attachRoot) {
        Attach(info->sound.get(), goRoot_.get());
    } else {
        info->sound->transform()->SetParent(nullptr);
    }
}

template <class T>
void TSoundManager<T>::ApplyClip(T eSound, std::shared_ptr<Engine::AudioClip> clip) {
    if (!isValid()) return;
    const SoundInfo* info = Find(eSound);
    if (info && info->audio) info->audio->SetClip(std::move(clip));
}

template <class T>
void TSoundManager<T>::ApplyLoop(T eSound, bool loop) {
    if (!isValid()) return;
    const SoundInfo* info = Find(eSound);
    if (info && info->audio) info->audio->SetLoop(loop);
}

template <class T>
bool TSoundManager<T>::IsPlaying(T eSound) const {
    if (!isActive()) return false;
    const SoundInfo* info = Find(eSound);
    return info && info->audio && info->audio->isPlaying();
}

template <class T>
void TSoundManager<T>::Play(T eSound, bool forcePlay, float fadeTime, float delayTime) {
    PlayAt(eSound, volume_, forcePlay, fadeTime, delayTime);
}

template <class T>
void TSoundManager<T>::Play(T eSound, float volume, bool forcePlay, float fadeTime, float delayTime) {
    PlayAt(eSound, volume, forcePlay, fadeTime, delayTime);
}

template <class T>
void TSoundManager<T>::PlayAt(T eSound, float baseVolume, bool forcePlay, float fadeTime, float delayTime) {
    if (!isActive()) return;
    const SoundInfo* info = Find(eSound);
    Engine::AudioSource* audio = info ? info->audio.get() : nullptr;
    if (!audio || !audio->clip() || (audio->isPlaying() && !forcePlay)) return;
    const float target = baseVolume * info->volume;
    SoundFading* fading = fading_.get();
    // A fade left over from an earlier stop would otherwise silence the new start.
    if (fading) fading->Remove(audio);
    const auto start = [&] {
        if (delayTime > 0.0f) {
            audio->PlayDelayed(delayTime);
        } else {
            audio->Play();
        }
    };
    if (fadeTime > 0.0f) {
        audio->SetVolume(0.0f);
        start();
        if (fading) fading->FadeIn(audio, target, target / fadeTime);
    } else {
        audio->SetVolume(target);
        start();
    }
}

template <class T>
void TSoundManager<T>::Stop(T eSound, float fadeTime) {
    if (!isActive()) return;
    const SoundInfo* info = Find(eSound);
    Engine::AudioSource* audio = info ? info->audio.get() : nullptr;
    if (!audio) return;
    SoundFading* fading = fading_.get();
    // A source the fader refuses (already silent) would otherwise play on unheard for ever.
    if (fadeTime > 0.0f && fading && fading->FadeOut(audio, 0.0f, fadeTime)) return;
    audio->Stop();
}

template <class T>
void TSoundManager<T>::StopAll(float fadeTime) {
    (void)fadeTime;
    if (!isActive()) return;
    ForEachSource([](Engine::AudioSource& audio, const SoundInfo&) { audio.Stop(); });
}

template <class T>
void TSoundManager<T>::Pause() {
    if (!isActive()) return;
    ForEachSource([](Engine::AudioSource& audio, const SoundInfo&) { audio.Pause(); });
}

template <class T>
void TSoundManager<T>::UnPause() {
    if (!isActive()) return;
    ForEachSource([](Engine::AudioSource& audio, const SoundInfo&) { audio.UnPause(); });
}

template <class T>
void TSoundManager<T>::Break() {
    if (!isActive()) return;
    if (SoundFading* fading = fading_.get()) fading->Clear();
    ForEachSource([](Engine::AudioSource& audio, const SoundInfo&) { audio.Stop(); });
}

template <class T>
void TSoundManager<T>::SetVolume(float value) {
    if (value == volume_) return;
    volume_ = value;
    if (!sounds_) return;
    ForEachSource([value](Engine::AudioSource& audio, const SoundInfo& info) {
        if (audio.isPlaying()) audio.SetVolume(info.volume * value);
    });
}

template <class T>
void TSoundManager<T>::SetActive(bool value) {
    Break();
    active_ = value;
}

template <class T>
const typename TSoundManager<T>::SoundInfo* TSoundManager<T>::Find(T eSound) const {
    if (!sounds_) return nullptr;
    const auto it = sounds_->find(eSound);
    return it == sounds_->end() ? nullptr : &it->second;
}
