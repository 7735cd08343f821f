#pragma once

#include "base/EnumNames.h"
#include "core/TSoundManager.h"

#include <cstddef>

namespace Engine {
class GameObject;
}

VESK_ENUM(UIEffectSound, int, (GameStart, 101), (MenuSelect, 102), (Ok, 103), (Cancel, 104), (Enchant_Success, 105),
          (Enchant_Fail, 106), (Get_Player, 107), (Get_Player2, 108), (Roulette_Start, 109), (Celebrate, 110),
          (Get_Random, 111), (Next, 151), (Suceess, 152), (Failure, 153), (Max, 154))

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
