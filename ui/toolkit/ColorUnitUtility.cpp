/*
 * Hands a state to the themed widget on an object: a label gets its text effect and colour option,
 * a sprite or texture its colour option alone. The GameObject form forwards to the typed forms,
 * and SetAllColorUnits repeats that down the tree.
 */
#include "ui/toolkit/ColorUnitUtility.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISprite.h"
#include "ui/toolkit/UITexture.h"

namespace Vesk::UI {

void ColorUnitUtility::SetColorUnit(UILabel* label, State state) {
    if (!label) return;
    label->SetTextUIEffect(state);
    label->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(UISprite* sprite, State state) {
    if (sprite) sprite->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(UITexture* texture, State state) {
    if (texture) texture->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(Engine::GameObject* go, State state) {
    if (!go) return;
    // Returning here leaves a label or texture on the same object untouched.
    if (auto* sprite = go->GetComponent<UISprite>()) return SetColorUnit(sprite, state);
    if (auto* label = go->GetComponent<UILabel>()) return SetColorUnit(label, state);
    if (auto* texture = go->GetComponent<UITexture>()) SetColorUnit(texture, state);
}

void ColorUnitUtility::SetAllColorUnits(Engine::GameObject* go, State state) {
    if (!go) return;
    SetColorUnit(go, state);
    Engine::Transform* t = go->transform();
    // An object without a widget doesn't end the walk; its children are still visited.
    for (int i = 0; i < t->childCount(); ++i) SetAllColorUnits(t->GetChild(i)->gameObject(), state);
}

}  // namespace Vesk::UI
