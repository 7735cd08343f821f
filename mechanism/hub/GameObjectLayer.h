#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// The program's own scene layers; 0 to 9 are the engine's standard ones.
VESK_ENUM(GameObjectLayer, int, (Floor, 10), (Shadow, 11), (InvCollision, 12), (VisCollision, 13), (UI_Main, 14),
          (UI_3D, 15), (Floor_Mound, 16))

// Names layers 10..16 after their members in the engine's layer registry. Repeating it is harmless.
void RegisterGameObjectLayers();

// The ray-cast mask of one layer, found by the member's name; a name the registry lacks gives
// bit 31, as a lookup of -1 masked to 0..31 does.
int GameObjectLayerMask(GameObjectLayer layer);

}  // namespace Vesk::Mechanism
