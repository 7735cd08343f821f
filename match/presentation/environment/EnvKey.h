#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Models::Graphics {

// An environment key: quality (bits 24-27), weather (16-19), period (8-11) and time index
// (0-5) packed in one int. The base of every keyed row and of the keyed tables, so each row
// carries its own key.
class EnvKey {
public:
    EnvKey() = default;
    explicit EnvKey(int wholeKey) : key(wholeKey) {}
    EnvKey(int quality, int weather, int period, int time) : key(MakeKey(quality, weather, period, time)) {}

    int quality() const { return (key >> 24) & 0x0F; }
    int weather() const { return (key >> 16) & 0x0F; }
    int period() const { return (key >> 8) & 0x0F; }
    int time() const { return key & 0x3F; }
    // "0201000A": eight upper-case hexadecimal digits.
    std::string keyString() const;
    // "02/00/01/005": quality, weather, period, time.
    std::string keyStringEx() const;

    // A field that does not fit its width keeps only its low bits.
    static int MakeKey(int quality, int weather, int period, int time);
    // The bits of every flagged field.
    static int MaskKey(bool quality, bool weather, bool period, bool time);
    // The bits of every field that is nonzero in the key.
    static int MaskKey(const EnvKey& setupKey);

    // The first row whose key equals dataKey exactly; null for none or no list.
    template <class T>
    static const T* Find(int dataKey, const std::vector<T>* rows) {
        if (!rows) return nullptr;
        for (const T& row : *rows) {
            if (row.key == dataKey) return &row;
        }
        return nullptr;
    }
    template <class T>
    static const T* Find(const EnvKey& dataKey, const std::vector<T>* rows) {
        return Find(dataKey.key, rows);
    }

    // Rebuilds rows for the whole key space of setupKey (each count at least 1), quality
    // outermost and time innermost; a row whose key exists already is reused, any other comes
    // from create (none: left out). Rows outside the key space are dropped. False when nothing
    // is made; without a create function the rows are left untouched.
    template <class T>
    static bool Build(const EnvKey& setupKey, std::vector<T>& rows, const std::function<std::optional<T>(int)>& create);

    int key = 0;
};

template <class T>
bool EnvKey::Build(const EnvKey& setupKey, std::vector<T>& rows, const std::function<std::optional<T>(int)>& create) {
    if (!create) return false;
    const int qc = std::max(setupKey.quality(), 1);
    const int wc = std::max(setupKey.weather(), 1);
    const int pc = std::max(setupKey.period(), 1);
    const int tc = std::max(setupKey.time(), 1);
    std::vector<T> built;
    built.reserve(static_cast<std::size_t>(qc * wc * pc * tc));
    for (int q = 0; q < qc; ++q) {
        for (int w = 0; w < wc; ++w) {
            for (int p = 0; p < pc; ++p) {
                for (int i = 0; i < tc; ++i) {
                    const int k = MakeKey(q, w, p, i);
                    if (const T* old = Find(k, &rows)) {
                        built.push_back(*old);
                    } else if (std::optional<T> made = create(k)) {
                        built.push_back(std::move(*made));
                    }
                }
            }
        }
    }
    rows = std::move(built);
    return !rows.empty();
}

}  // namespace Vesk::Models::Graphics
