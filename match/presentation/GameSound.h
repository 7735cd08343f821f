#pragma once

#include "base/sound/TSoundManager.h"
#include "match/hub/GameSoundTypes.h"
#include "match/hub/MatchParts.h"
#include "match/presentation/CommentaryManager.h"
#include "tables/presentation/CommentarySituation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
class GameObject;
}  // namespace Engine

namespace Match {

class IPresentationWatcher;

// The sound of one 3D match: effect sounds, cheer songs and the commentary voice, each a sound
// manager under the scene object "[SOUND]". Owned by the match's GameManager; the objects and
// audio sources belong to the match scene and go with it.
class GameSound : public IGameSound {
public:
    class SoundPlayer : public TSoundManager<EffectSoundType> {
    public:
        static const IntKeyComparer<EffectSoundType> KeyComparer;
        void Destroy() { TSoundManager::Destroy(); }
    };

    // A voice whose clip is chosen by file name, with the clips cached by that name.
    template <class T>
    class FileVoice : public TSoundManager<T> {
    public:
        // Plays the file on the Max voice from the start; nothing when it does not load.
        void PlayFile(std::string_view folder, const std::string& file);
        // Destroys the manager, then unloads and forgets every cached clip.
        void Destroy();

        std::map<std::string, std::shared_ptr<Engine::AudioClip>> dicClip;
    };

    class SoundCheer : public FileVoice<CheerSoundType> {
    public:
        static const IntKeyComparer<CheerSoundType> KeyComparer;
    };

    class SoundCommentary : public FileVoice<CommentarySoundType> {
    public:
        static const IntKeyComparer<CommentarySoundType> KeyComparer;
        void Update() {
            if (commentaryMgr) commentaryMgr->Update();
        }
        std::unique_ptr<CommentaryManager> commentaryMgr;
    };

    // The commentary reads the running match through the view.
    // The watcher, when given, hears every effect sound, cheer and commentary file as it starts.
    explicit GameSound(CommentaryManager::MatchView view = {}, IPresentationWatcher* watcher = nullptr)
        : view_(std::move(view)), watcher_(watcher) {}

    // The commentary draws with this source; the engine's seeded random when not given.
    void SetRandomSource(CommentaryManager::RandomRange random) { random_ = std::move(random); }

    void Initialize() override;
    void Destroy();
    void Update();
    void Pause();
    void UnPause();

    void PlaySound(EffectSoundType sndType);
    void StopSound(EffectSoundType sndType, float fadeTime) override;
    void PlayCheer(CheerSoundType sndType) override;
    void PlayCheer(const std::string& cheer);
    void StopCheer(float fadeTime) override;
    void PlayCommentary(CommentarySituation type) override;
    void StopCommentary();
    bool isPlayingCheer() const override;
    bool isPlayingCommentary() const;

    void SetEffectVolume();
    void SetCheerVolume();
    void SetCommentaryVolume();

    static void RegisterBGMSound(ISoundBGM* bgm) { objBGMSound = bgm; }
    static void RemoveBGMSound() { objBGMSound = nullptr; }
    static void PlayBGMSound(BGMSoundType eType, bool forcePlay, float fadeTime, float delayTime);
    static void StopBGMSound(BGMSoundType eType, float fadeTime);
    static void StopBGMSound();

    // The match flow's view.
    void UpdateCommentary() override { Update(); }
    void PlaySound(int effectSoundType) override { PlaySound(static_cast<EffectSoundType>(effectSoundType)); }
    void Pause(bool pause) override {
        if (pause) {
            Pause();
        } else {
            UnPause();
        }
    }
    void Release() override { Destroy(); }

    SoundPlayer* sndEffect() const { return sndEffect_.get(); }
    SoundCheer* sndCheer() const { return sndCheer_.get(); }
    SoundCommentary* sndCommentary() const { return sndCommentary_.get(); }

private:
    void InitEffect(Engine::GameObject* root);
    void InitCheer(Engine::GameObject* root);
    void InitCommentary(Engine::GameObject* root);
    void ApplyVolumes();
    // Tells the watcher of a sound the match plays; at volume 0 nobody hears it.
    void Cue(std::string_view kind, std::string_view name, float volume) const;

    std::unique_ptr<SoundPlayer> sndEffect_;
    std::unique_ptr<SoundCheer> sndCheer_;
    std::unique_ptr<SoundCommentary> sndCommentary_;
    CommentaryManager::MatchView view_;
    CommentaryManager::RandomRange random_;
    IPresentationWatcher* watcher_ = nullptr;

    // Not owned; whoever registers it removes it before it goes.
    static inline ISoundBGM* objBGMSound = nullptr;
};

}  // namespace Match
