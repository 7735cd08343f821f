/*
 * Turns a touch drag into a stick vector. Pressing moves the background under the finger and fixes
 * the centre, dragging measures the offset from that centre against half the background's width,
 * and releasing returns the reading to zero. Whether the widget is active at all is decided
 * separately, on each game-state entry.
 */
#include "match/flow/JS_Test.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"

namespace Match {

void JS_Test::Start() {
    if (background) background->gameObject()->SetActive(true);
}

void JS_Test::OnPointerDown(Engine::PointerEventData& eventData) {
    if (background) {
        background->gameObject()->SetActive(true);
        background->SetPosition({eventData.position.x, eventData.position.y, 0.0f});
    }
    if (handle) handle->SetAnchoredPosition(Engine::Vector2::zero);
    // OnDrag subtracts this point from the same kind of pointer position, so the offset starts at
    // zero where the finger landed.
    joystickCenter = eventData.position;
}

// Inside the radius the reading grows linearly, beyond it only the direction counts. With a width
// of 200 the radius is 100: a drag of (50, 0) gives (0.5, 0), and (300, 0) gives (1, 0).
Engine::Vector2 JS_Test::Input(Engine::Vector2 d, float backgroundWidth) {
    const float radius = backgroundWidth / 2.0f;
    // Written as a negated comparison so that a NaN width is rejected along with zero and negative
    // ones.
    if (!(radius > 0.0f)) return Engine::Vector2::zero;
    const float length = d.magnitude();
    if (length > radius) return d / length;
    return d / radius;
}

void JS_Test::OnDrag(Engine::PointerEventData& eventData) {
    const float width = background ? background->rect().width : 0.0f;
    inputVector = Input(eventData.position - joystickCenter, width);
    // Scales the reading back to a distance: at width 200 and handleLimit 1, a reading of 0.5 puts
    // the handle 50 units out.
    if (handle) handle->SetAnchoredPosition(inputVector * (width / 2.0f) * handleLimit);
}

void JS_Test::OnPointerUp(Engine::PointerEventData& eventData) {
    if (handle) handle->SetAnchoredPosition(Engine::Vector2::zero);
    joystickCenter = eventData.position;
    if (background) background->gameObject()->SetActive(true);
    inputVector = Engine::Vector2::zero;
}

bool JS_Test::IsVisible(GameStateType state, bool userBats, bool userFields, bool autoTracking, bool ballFour) {
    switch (state) {
        case GameStateType::Ready2Hit: return (userBats && !autoTracking) || userFields;
        case GameStateType::ThrowWait:
        case GameStateType::ThrowStart:
        case GameStateType::Throw: return userBats && !autoTracking && !ballFour;
        default: return false;
    }
}

// Without a running match each condition is false, so the widget is hidden.
void JS_Test::OnEnterState(GameStateType state) {
    const GameManager* gm = Instance::gameMgr();
    const Team* attack = gm ? gm->attackTeam() : nullptr;
    const Team* defense = gm ? gm->defenseTeam() : nullptr;
    const GameInfo* info = gm ? gm->gameInfo() : nullptr;
    const bool visible = IsVisible(state, attack && attack->isMyTeam(), defense && defense->isMyTeam(),
                                   gm && gm->isAutoTracking, info && info->hitResult() == HitResult::Balls);
    gameObject()->SetActive(visible);
}

}  // namespace Match

VESK_COMPONENT(Match::JS_Test, "Match.JS_Test", Engine::MonoBehaviour) {
    f.Field("handleLimit", &Match::JS_Test::handleLimit);
}
