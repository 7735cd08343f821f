#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/ITable.h"
#include "base/TableRow.h"
#include "base/text/NumberParse.h"
#include "engine/log/Debug.h"

#include <cstddef>
#include <optional>

// A real cell of a line of constants, cell i for member i of E; a cell that is no number is
// logged and gives nothing, so its slot keeps the value it had.
template <NamedEnum E>
std::optional<float> ReadRealCell(const ITable& table, const TableRow& row, std::size_t col) {
    const auto value = Text::ParseFloat(row.View(col));
    if (!value) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) value '{2}' is not a number!", table.ToString(),
                                             static_cast<E>(col), row.View(col)));
    }
    return value;
}
