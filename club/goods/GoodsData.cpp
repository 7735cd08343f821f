/*
 * Finds a goods entry's event by type with a linear search, pointing into lstEvent itself instead
 * of copying the event.
 */
#include "club/goods/GoodsData.h"

#include <algorithm>

const Shop::EventInfo* GoodsData::GetEventValue(ShopEvent type) const {
    const auto found = std::find_if(lstEvent.begin(), lstEvent.end(),
                                    [type](const Shop::EventInfo& info) { return info.eventType == type; });
    return found != lstEvent.end() ? &*found : nullptr;
}
