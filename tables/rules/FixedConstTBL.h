#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "engine/log/Debug.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// How a fixed-constant table differs from the usual one; a table without its own `policy`
// takes the defaults.
struct FixedConstPolicy {
    // ToString gives "<class name>(<slots>)" rather than the class name alone.
    bool countInName = false;
    // A line past the slots is logged ("[TBL] <ToString> : data(<member>) add failed!") and the
    // load goes on and counts as read, rather than ending with false.
    bool surplusLogged = false;
    // GetData outside the slots logs "[TBL] <ToString> : type(<member>) find failed!".
    bool missLogged = false;
};

// Fills slot n from the third cell of line n. A line beyond the slots ends the load with
// false, the slots already filled staying, unless `onSurplus` is given: then it is told the
// line's slot number and the load goes on. A short file leaves the rest as they were.
bool LoadFixedConsts(std::string_view path, std::string_view file, std::span<float> datas,
                     void (*onSurplus)(std::size_t slot) = nullptr);

// A fixed array of constants, slot n for the member numbered n of E. The values outlive
// Destroy; the next load overwrites them. Self names its file, its class name and Count, and
// may give a FixedConstPolicy `policy`. A generic of its own, beside SlotTable: its faults and
// its surplus lines differ per table.
template <class Self, NamedEnum E>
class FixedConstTBL : public Singleton<Self>, public ITable {
public:
    std::string ToString() const override {
        if constexpr (Policy().countInName) return Text::Format("{0}({1})", Self::className, Self::Count);
        return std::string(Self::className);
    }
    bool Initialize() override { return LoadData("TBL", Self::file); }
    void Destroy() override {}

    bool LoadData(std::string_view path, std::string_view file) {
        return LoadFixedConsts(path, file, datas, Policy().surplusLogged ? &LogSurplus : nullptr);
    }

    // 0 for a member outside the array.
    static float GetData(E value) {
        const auto n = static_cast<std::underlying_type_t<E>>(value);
        if (n < 0 || static_cast<std::size_t>(n) >= Self::Count) {
            if constexpr (Policy().missLogged) {
                Engine::Debug::LogError(Text::Format("[TBL] {0} : type({1}) find failed!", Self::Inst().ToString(), value));
            }
            return 0.0f;
        }
        return Self::Inst().datas[static_cast<std::size_t>(n)];
    }

protected:
    FixedConstTBL() = default;

    std::array<float, static_cast<std::size_t>(E::Max)> datas{};

private:
    static constexpr FixedConstPolicy Policy() {
        if constexpr (requires { Self::policy; }) {
            return Self::policy;
        } else {
            return FixedConstPolicy{};
        }
    }
    static void LogSurplus(std::size_t slot) {
        Engine::Debug::LogError(
            Text::Format("[TBL] {0} : data({1}) add failed!", Self::Inst().ToString(), static_cast<E>(slot)));
    }
};
