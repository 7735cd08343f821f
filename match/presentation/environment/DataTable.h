#pragma once

#include "match/presentation/environment/EnvKey.h"

#include <optional>
#include <utility>
#include <vector>

namespace Vesk::Models::Graphics {

// Rows keyed by the environment key. The table's own key is its setup key, whose fields count
// the quality levels, weathers, periods and time indexes it covers; `mask` keeps the fields
// that take part in a lookup. The stadium scene supplies rows, setup key and mask.
template <class T>
class DataTable : public EnvKey {
public:
    virtual ~DataTable() = default;

    // Writes a's value interpolated toward b at t into data; the key of data stays.
    virtual void xLerp(T& data, const T& a, const T& b, float t) const = 0;
    // Copies a's value fields into data.
    virtual void xCopy(T& data, const T& a) const = 0;

    // Rows for the whole key space of setupKey, new ones copied from the default row.
    bool Build(const EnvKey& setupKey, const T* defaultRow) {
        auto create = [this, defaultRow](int k) -> std::optional<T> {
            T row;
            row.key = k;
            if (defaultRow) xCopy(row, *defaultRow);
            return row;
        };
        if (!EnvKey::Build<T>(setupKey, datas, create)) return false;
        key = setupKey.key;
        mask = MaskKey(setupKey);
        return true;
    }

    // The value for a key, moved lerp of the way toward the next time index; false, with data
    // left as it was, when the key has no row.
    bool Bring(int setkey, float lerp, T& data) const {
        const T* row = Row(setkey);
        if (!row) return false;
        if (lerp > 0.0f && time() >= 1) {
            if (const T* next = Row(setkey + 1)) {
                xLerp(data, *row, *next, lerp);
                return true;
            }
        }
        xCopy(data, *row);
        return true;
    }

    // The row that answers a full key, without interpolation.
    const T* Row(int setkey) const { return Find(setkey & mask, &datas); }
    T* Row(int setkey) { return const_cast<T*>(std::as_const(*this).Row(setkey)); }

    int mask = 0;
    std::vector<T> datas;
};

}  // namespace Vesk::Models::Graphics
