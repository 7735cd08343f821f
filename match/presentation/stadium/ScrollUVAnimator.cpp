/*
 * Alternates between a pause of waitTime and a slide of scrollTime, both measured by one timer
 * that is activated anew at each change of state. Update settles the state first and writes the
 * texture offset only while playing, so the picture rests during a pause.
 */
#include "match/presentation/stadium/ScrollUVAnimator.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"

void ScrollUVAnimator::Start() {
    timer = CustomTimer{};
    timer.Active(true);
    state = SCROLL_STATE::wait;
    render = gameObject()->GetComponent<Engine::MeshRenderer>();
    currIndex = 0;
}

void ScrollUVAnimator::Update() {
    if (verticalCount <= 0) return;  // no rows to slide through
    timer.AddDeltaTime();
    if (state == SCROLL_STATE::wait) {
        if (timer.Time() > waitTime) {
            state = SCROLL_STATE::play;
            timer.Active(true);
            // The index moves on before the slide, so the first slide after Start begins at row 1
            // if there are several rows; the last row goes back to 0.
            currIndex = currIndex >= verticalCount - 1 ? 0 : currIndex + 1;
        }
    } else if (timer.Time() > scrollTime) {
        state = SCROLL_STATE::wait;
        timer.Active(true);
    }
    if (state != SCROLL_STATE::play || !render) return;
    auto material = render->material();
    if (!material) return;
    const float count = static_cast<float>(verticalCount);
    // A scrollTime of zero or less would divide badly, so the slide then counts as finished.
    const float t = scrollTime > 0.0f ? Engine::Mathf::Clamp01(timer.Time() / scrollTime) : 1.0f;
    const float from = static_cast<float>(currIndex) / count;
    const float v = Engine::Mathf::Lerp(from, static_cast<float>(currIndex + 1) / count, t);
    // With 4 rows, index 1 and half the time gone, v is 0.375 and the offset 0.625.
    material->SetTextureOffset("_MainTex", {1.0f, 1.0f - v});
}

VESK_REGISTER_ENUM(ScrollUVAnimator::SCROLL_STATE, "ScrollUVAnimator.SCROLL_STATE",
                   {"wait", ScrollUVAnimator::SCROLL_STATE::wait}, {"play", ScrollUVAnimator::SCROLL_STATE::play})

VESK_COMPONENT(ScrollUVAnimator, "ScrollUVAnimator", Engine::MonoBehaviour) {
    f.Field("mtrlIndex", &ScrollUVAnimator::mtrlIndex);
    f.Field("verticalCount", &ScrollUVAnimator::verticalCount);
    f.Field("waitTime", &ScrollUVAnimator::waitTime);
    f.Field("scrollTime", &ScrollUVAnimator::scrollTime);
}
