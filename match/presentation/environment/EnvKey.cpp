/*
 * Packs four environment fields into one int, prints them, and builds the masks with which
 * DataTable reduces a full key to the fields its rows differ in.
 */
#include "match/presentation/environment/EnvKey.h"

#include "base/Format.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Vesk::Models::Graphics {

std::string EnvKey::keyString() const { return Text::Format("{0:X8}", key); }

std::string EnvKey::keyStringEx() const {
    return Text::Format("{0:00}/{1:00}/{2:00}/{3:000}", quality(), weather(), period(), time());
}

int EnvKey::MakeKey(int quality, int weather, int period, int time) {
    // Masking before the shift keeps an oversized field out of its neighbours: time 64 becomes 0.
    return ((quality & 0x0F) << 24) | ((weather & 0x0F) << 16) | ((period & 0x0F) << 8) | (time & 0x3F);
}

int EnvKey::MaskKey(bool quality, bool weather, bool period, bool time) {
    return (quality ? 0x0F000000 : 0) | (weather ? 0x000F0000 : 0) | (period ? 0x00000F00 : 0) |
           (time ? 0x0000003F : 0);
}

int EnvKey::MaskKey(const EnvKey& setupKey) {
    // A setup key of 03000014 gives the mask 0F00003F, so weather and period no longer matter in a
    // lookup.
    return MaskKey(setupKey.quality() != 0, setupKey.weather() != 0, setupKey.period() != 0, setupKey.time() != 0);
}

}  // namespace Vesk::Models::Graphics

VESK_TYPE(Vesk::Models::Graphics::EnvKey, "Vesk.Models.Graphics.EnvKey", void) {
    f.Field("key", &Vesk::Models::Graphics::EnvKey::key);
}
