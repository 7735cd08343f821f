#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// One line of constants, cell i in slot i of a fixed array. A cell past the last slot is
// logged as "[TBL] {0} : data({1}) add failed!" ({1} the slot's member) and skipped; the lines
// after the first are not read; Destroy keeps the values, which the next load overwrites.
// `Self` gives fileName, description ({0} the slot count), missFormat ({0} the description, {1}
// the member asked for) and
//   static Value ReadCell(const TableRow&, size_t col);
// and, where a cell past the slots is not even read, `static constexpr bool readSurplus = false`;
// where a load starts from zeros once its file is open, `static constexpr bool zeroOnLoad = true`.
// A ReadCell that gives a std::optional leaves the slot as it was for nothing (it logs why), and
// past the slots adds no line of its own.
template <class Self, class Slot, class Value, std::size_t Count>
class SlotTable : public Singleton<Self>, public ITable {
public:
    static constexpr bool readSurplus = true;
    static constexpr bool zeroOnLoad = false;

    std::string ToString() const override { return Text::Format(Self::description, Count); }
    bool Initialize() override { return LoadData("TBL", Self::fileName); }
    void Destroy() override {}

    bool LoadData(std::string_view path, std::string_view file) {
        constexpr TablePolicy policy{.firstRowOnly = true};
        constexpr bool CellMayFail =
            std::is_same_v<decltype(Self::ReadCell(std::declval<const TableRow&>(), 0)), std::optional<Value>>;
        TableReader reader;
        if (!reader.Open(path, file)) return false;
        if constexpr (Self::zeroOnLoad) data_.fill(Value{});
        return ReadOpenTableRows(
            reader, policy,
            [&](const TableRow& row) {
                for (std::size_t n = 0; n < row.size(); ++n) {
                    if (n < Count) {
                        if constexpr (CellMayFail) {
                            if (auto value = Self::ReadCell(row, n)) data_[n] = *value;
                        } else {
                            data_[n] = Self::ReadCell(row, n);
                        }
                        continue;
                    }
                    if constexpr (CellMayFail) {
                        if (!Self::ReadCell(row, n)) continue;
                    } else if constexpr (Self::readSurplus) {
                        Self::ReadCell(row, n);
                    }
                    Engine::Debug::LogError(
                        Text::Format("[TBL] {0} : data({1}) add failed!", ToString(), static_cast<Slot>(n)));
                }
            },
            [] {}, this);
    }

    // False for an index outside the slots.
    bool AddData(int index, Value value) {
        if (index < 0 || static_cast<std::size_t>(index) >= Count) return false;
        data_[static_cast<std::size_t>(index)] = value;
        return true;
    }

    // 0, and the miss logged, for a member outside the slots.
    static Value GetData(Slot slot) {
        const Self& self = Self::Inst();
        const auto index = static_cast<long long>(slot);
        if (index >= 0 && static_cast<std::size_t>(index) < Count) return self.data_[static_cast<std::size_t>(index)];
        Engine::Debug::LogError(Text::Format(Self::missFormat, self.ToString(), slot));
        return Value{};
    }

protected:
    SlotTable() = default;

    std::array<Value, Count> data_{};
};
