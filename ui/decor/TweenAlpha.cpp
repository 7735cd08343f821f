/*
 * Moves a running alpha back and forth between two fixed limits and writes it into the graphic's
 * color, leaving red, green and blue as they are. Without a graphic the alpha stands still.
 */
#include "ui/decor/TweenAlpha.h"

#include "engine/loop/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace {

// The turning points are fixed; minAlpha and maxAlpha only travel with the templates.
constexpr float Floor = 0.3f;
constexpr float Ceiling = 1.0f;
constexpr float Rate = 0.5f;

}  // namespace

void TweenAlpha::Update() {
    auto* graphic = GetComponent<Engine::MaskableGraphic>();
    if (!graphic) return;
    alpha += tweenMulti * Engine::Time::deltaTime();
    // Past a limit, alpha is set back to it and the direction turns: 0.99 plus 0.02 becomes 1,
    // then falls at 0.5 per second, whatever tweenMulti was before.
    if (alpha > Ceiling) {
        alpha = Ceiling;
        tweenMulti = -Rate;
    } else if (alpha < Floor) {
        alpha = Floor;
        tweenMulti = Rate;
    }
    Engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

VESK_COMPONENT(TweenAlpha, "TweenAlpha", UIBase) {
    f.Field("alpha", &TweenAlpha::alpha);
    f.Field("minAlpha", &TweenAlpha::minAlpha);
    f.Field("maxAlpha", &TweenAlpha::maxAlpha);
    f.Field("tweenMulti", &TweenAlpha::tweenMulti);
}
