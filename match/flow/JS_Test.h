#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "match/hub/GameStateType.h"

namespace Engine {
class RectTransform;
}

namespace Match {

// The floating joystick of the match screen: appears where the finger goes down and reads the
// drag from that point, as a vector of length at most 1.
class JS_Test : public Engine::MonoBehaviour,
                public Engine::IPointerDownHandler,
                public Engine::IDragHandler,
                public Engine::IPointerUpHandler {
public:
    void Start() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    float Horizontal() const { return inputVector.x; }
    float Vertical() const { return inputVector.y; }

    // The stick's reading for a drag of d from the centre with a background that wide: zero for
    // a background without width, where the reading would divide by zero.
    static Engine::Vector2 Input(Engine::Vector2 d, float backgroundWidth);
    // Shown to the batting user without auto tracking while the pitch is coming, and in
    // Ready2Hit also to the fielding user.
    static bool IsVisible(GameStateType state, bool userBats, bool userFields, bool autoTracking, bool ballFour);
    // Decides the widget's visibility on each game-state entry from the running match.
    void OnEnterState(GameStateType state);

    float handleLimit = 1.0f;
    Engine::Vector2 inputVector;
    Engine::Ref<Engine::RectTransform> background;
    Engine::Ref<Engine::RectTransform> handle;
    Engine::Vector2 joystickCenter;
};

}  // namespace Match
