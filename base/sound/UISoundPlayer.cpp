/*
 * Forwards the screens' sound requests to the one player held in a file-wide pointer, and drops
 * them while that pointer is null.
 */
#include "base/sound/UISoundPlayer.h"

#include "engine/log/Debug.h"

namespace {

IUISoundPlayer* bound = nullptr;
bool missLogged = false;

IUISoundPlayer* Player() {
    if (!bound && !missLogged) {
        missLogged = true;
        Engine::Debug::LogError("[UISound] no UI sound player is bound (UISound::Bind)");
    }
    return bound;
}

}  // namespace

void UISound::Bind(IUISoundPlayer* player) {
    bound = player;
    // A null Bind resets this too, so the next unbound call logs again.
    missLogged = false;
}

IUISoundPlayer* UISound::Bound() { return bound; }

void UISound::Play(UIEffectSound type) {
    if (IUISoundPlayer* player = Player()) player->PlayUISound(type, true, 0.0f, 0.0f);
}

void UISound::StopMusic() {
    if (IUISoundPlayer* player = Player()) player->StopBGMSound();
}
