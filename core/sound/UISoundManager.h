#pragma once

#include "base/sound/SoundTypes.h"
#include "base/sound/TSoundManager.h"

#include <cstddef>

namespace Engine {
class GameObject;
}

// The UI sounds (buttons, confirmations, results). Its root "UISound" hangs under the app
// manager object and survives scene changes; Destroy removes it.
class UISoundManager : public TSoundManager<UIEffectSound> {
public:
    class KeyComparer : public IEqualityComparer<UIEffectSound> {
    public:
        bool Equals(UIEffectSound x, UIEffectSound y) const override { return x == y; }
        std::size_t GetHashCode(UIEffectSound key) const override { return static_cast<std::size_t>(key); }

        static const KeyComparer comparer;
    };

    // Always true.
    bool Initialize(Engine::GameObject* goParent);
    // Left out, silently, when the list lacks the sound or its clip does not load.
    void AddSound(UIEffectSound type);
    void Destroy();

    Engine::GameObject* goUISoundRoot() const { return goUISoundRoot_.get(); }

private:
    Engine::Ref<Engine::GameObject> goUISoundRoot_;
};
