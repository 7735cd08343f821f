#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Fills slot n from the third cell of line n. A line beyond the slots ends the load with
// false, the slots already filled staying; a short file leaves the rest as they were.
bool LoadFixedConsts(std::string_view path, std::string_view file, std::span<float> datas);

// A fixed array of constants, slot n for the member numbered n of E. The values outlive
// Destroy; the next load overwrites them. Self names its file, its class name and Count.
template <class Self, NamedEnum E>
class FixedConstTBL : public Singleton<Self>, public ITable {
public:
    // No description of its own: the class name.
    std::string ToString() const override { return std::string(Self::className); }
    bool Initialize() override { return LoadData("TBL", Self::file); }
    void Destroy() override {}

    bool LoadData(std::string_view path, std::string_view file) { return LoadFixedConsts(path, file, datas); }

    // 0, silently, for a member outside the array.
    static float GetData(E value) {
        const auto n = static_cast<std::underlying_type_t<E>>(value);
        if (n < 0 || static_cast<std::size_t>(n) >= Self::Count) return 0.0f;
        return Self::Inst().datas[static_cast<std::size_t>(n)];
    }

protected:
    FixedConstTBL() = default;

    std::array<float, static_cast<std::size_t>(E::Max)> datas{};
};
