#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/ITable.h"
#include "base/TableLoad.h"
#include "base/text/NumberParse.h"
#include "engine/log/Debug.h"

#include <cstddef>
#include <span>

// The fixed-array shape of one line of reals, cell i for member i of E, over an open reader.
// A cell that is no number is logged and its value left as it was; a cell past the array is
// logged as not added. The lines after the first are not read.
template <NamedEnum E>
bool ReadFixedFloatLine(TableReader& reader, const ITable& table, std::span<float> values) {
    constexpr TablePolicy policy{.firstRowOnly = true};
    return ReadOpenTableRows(
        reader, policy,
        [&](const TableRow& row) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const auto member = static_cast<E>(i);
                const auto value = Text::ParseFloat(row.View(i));
                if (!value) {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) value '{2}' is not a number!",
                                                         table.ToString(), member, row.View(i)));
                    continue;
                }
                if (i >= values.size()) {
                    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) add failed!", table.ToString(), member));
                    continue;
                }
                values[i] = *value;
            }
        },
        [] {}, &table);
}
