/*
 * Registers the projector as a component under its name and exposes its projection settings as
 * named fields; it adds no behaviour.
 */
#include "mechanism/ball/BallProjector.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(BallProjector, "BallProjector", Engine::MonoBehaviour) {
    f.Field("orthographic", &BallProjector::orthographic);
    f.Field("orthographicSize", &BallProjector::orthographicSize);
    f.Field("fieldOfView", &BallProjector::fieldOfView);
    f.Field("nearClipPlane", &BallProjector::nearClipPlane);
    f.Field("farClipPlane", &BallProjector::farClipPlane);
}
