#pragma once

#include "base/EnumNames.h"
#include "base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class TableReader;

VESK_ENUM(SoundGroupType, int, (BGM, 1), (Effect, 2), (Cheer, 3), (Commentary, 4), (Max, 5))

// One sound file of a list: its group, the number of its key within the group, and how it plays.
struct SoundData {
    int soundID = 0;  // kept, never looked up
    SoundGroupType groupType = SoundGroupType::Max;
    int playType = 0;
    std::string filepath;  // under "Sound/"
    int adjustVolume = 0;  // percent
    bool loop = false;

    std::optional<int> soundKey() const { return SoundKey(groupType, playType); }
    // playType + groupType × 10000, or nothing where that leaves the int range: a table's group
    // and play type are any numbers, and a wrapped sum would be another pair's key.
    static std::optional<int> SoundKey(SoundGroupType gType, int pType) {
        const std::int64_t key = std::int64_t{pType} + std::int64_t{static_cast<int>(gType)} * 10000;
        if (!std::in_range<int>(key)) return std::nullopt;
        return static_cast<int>(key);
    }
};

// A named list of sounds keyed by group and play type, in file order. Rows are handed out as
// pointers that live until the next Clear.
class SoundList {
public:
    SoundList(std::string name, bool log) : tblName(std::move(name)), logView(log) {}

    // The built-in resource text at path; false when it cannot be opened. res has no effect.
    bool Load(std::string_view path, bool res);
    // The table file of the bundle group; false when it cannot be opened. res has no effect.
    bool Load(std::string_view path, std::string_view file, bool res);
    // Every row under its sound key; a malformed row or a repeated key throws and ends the load.
    bool LoadData(TableReader& tr);
    void Clear() { dicData.clear(); }

    // Null for a miss, which is logged only when the list says so.
    const SoundData* GetSound(SoundGroupType groupType, int playType) const;
    std::string ToString() const;  // "SoundListTBL(14)"

    const std::string& name() const { return tblName; }
    bool logs() const { return logView; }
    const OrderedMap<int, SoundData>& data() const { return dicData; }

private:
    std::string tblName;
    bool logView = false;
    OrderedMap<int, SoundData> dicData;
};
