/*
 * Loads one float per line into a vector that is either complete or empty, and builds the table's
 * log texts.
 */
#include "tables/rules/RuleVectorTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

bool LoadRuleVector(std::string_view path, std::string_view file, std::size_t cell, std::size_t count,
                    std::vector<float>& data) {
    // Rows gather here first, so a missing file leaves the caller's values alone.
    std::vector<float> values;
    values.reserve(count);
    // A vector never holds part of a file, not even when a bad cell ends the load.
    constexpr TablePolicy policy{.emptyOnBadRow = true};
    const bool read = ReadTableRows(
        path, file, policy, [&](const TableRow& row) { values.push_back(row.Float(cell)); }, [&] { data.clear(); });
    if (!read) return false;
    // A line's position is its member number, so one line missing in the middle would shift every
    // later value; a count off by one is refused outright.
    if (values.size() != count) {
        data.clear();
        return false;
    }
    data = std::move(values);
    return true;
}

void LogRuleMiss(const std::string& description, std::string_view missWord, const std::string& member) {
    Engine::Debug::LogError(Text::Format("[TBL] {0} : {1}({2}) find failed!", description, missWord, member));
}

std::string FormatRuleVectorDescription(std::string_view description, std::size_t count) {
    return Text::Format(description, count);
}
