/*
 * Kills the tween in the caller's handle, then stores the new one there so that the next call can
 * stop it.
 */
#include "ui/toolkit/PressOptions.h"

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweening.h"

namespace Vesk::UI::PressOptions {

void ScaleTo(Engine::Tween& tween, Engine::Transform& transform, float scale) {
    tween.Kill();
    tween = Engine::Tweening::ScaleTo(transform, Engine::Vector3(scale, scale, 1.0f), 0.1f);
    tween.SetEase(Engine::Ease::OutBack);
}

}  // namespace Vesk::UI::PressOptions
