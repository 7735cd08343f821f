#pragma once

#include "base/sound/SoundTypes.h"
#include "base/sound/TSoundManager.h"

#include <cstddef>

namespace Engine {
class GameObject;
}

// The lobby music: three tracks, the next one in turn each time the music starts. Its root
// "UIBGM" hangs under the app manager object and survives scene changes; Destroy removes it.
class UIBGMManager : public TSoundManager<BGMSoundType> {
public:
    class KeyComparer : public IEqualityComparer<BGMSoundType> {
    public:
        bool Equals(BGMSoundType x, BGMSoundType y) const override { return x == y; }
        std::size_t GetHashCode(BGMSoundType key) const override { return static_cast<std::size_t>(key); }

        static const KeyComparer comparer;
    };

    // Always true.
    bool Initialize(Engine::GameObject* goParent);
    // Left out, silently, when the list lacks the track or its clip does not load.
    void AddSound(BGMSoundType type);
    void Destroy();
    // The next registered track after eCurPlayType fades in over 0.5 s; the one it follows
    // fades out at 0.5 a second.
    void PlayRandom();
    // Every track stops at once.
    void StopBGM();

    Engine::GameObject* goUIBGMRoot() const { return goUIBGMRoot_.get(); }

    // The track chosen last; Initialize draws Main_1 or Main_2, so the first start plays
    // Main_2 or Main_3.
    BGMSoundType eCurPlayType = BGMSoundType::Max;

private:
    Engine::Ref<Engine::GameObject> goUIBGMRoot_;
};
