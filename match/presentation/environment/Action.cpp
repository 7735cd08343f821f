/*
 * Fires the event held by a keyed row, and registers the event and row types for serialization.
 */
#include "match/presentation/environment/Action.h"

#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

bool Action::Set(Action& record) {
    // The result is true whether or not the event has listeners.
    record.onAction.Invoke();
    return true;
}

}  // namespace Vesk::Models::Graphics

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::GraphicEvent, "Vesk.Models.Graphics.GraphicEvent", Engine::VoidUIEvent) {}
VESK_TYPE(GR::Action, "Vesk.Models.Graphics.Action", GR::EnvKey) { f.Field("onAction", &GR::Action::onAction); }
