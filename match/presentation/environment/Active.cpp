/*
 * Registers the on/off row, whose serialized flag is inverted: true means off.
 */
#include "match/presentation/environment/Active.h"

#include "engine/serialize/ComponentRegistry.h"

namespace GR = Vesk::Models::Graphics;

VESK_TYPE(GR::Active, "Vesk.Models.Graphics.Active", GR::EnvKey) { f.Field("inactive", &GR::Active::inactive); }
