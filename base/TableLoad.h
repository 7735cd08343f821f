#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/TableReader.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

#include <string>
#include <string_view>
#include <utility>

// What a table's load does with a fault, named so that tables that differ say how.
// A missing file is the same for every table: the open error line, the table untouched, false.
struct TablePolicy {
    // A cell that does not parse, or a row shorter than the columns read.
    enum class BadRow {
        FailLoad,     // the load error leaves the load; rows read so far stay
        LogAndSkip,   // the error line is logged and the load goes on with the next row
        WarnAndStop,  // the error is a warning; the load ends there and counts as read
        LogAndFail,   // failFormat is logged ({0} the description, {1} the error); the load gives false
    };
    // A second row with a key the table holds.
    enum class DuplicateKey {
        FailLoad,         // a load error
        KeepFirst,        // the later row is dropped
        KeepLast,         // the later row replaces the first (its place in file order stays)
        LogAndKeepFirst,  // duplicateFormat is logged ({0} the description, {1} the key), the row dropped
    };
    BadRow badRow = BadRow::FailLoad;
    // Whether a bad row empties the table first, so it never holds part of a file.
    bool emptyOnBadRow = false;
    DuplicateKey duplicateKey = DuplicateKey::FailLoad;
    std::string_view duplicateFormat{};
    std::string_view failFormat{};
    // A table of one line: the lines after the first are not read.
    bool firstRowOnly = false;
};

// The load loop of every design table over an open reader: onRow sees each row in file order;
// onEmpty empties the table where the policy says a bad row does; `table` gives the {0} of the
// policy's lines. False when a bad row fails the load. For a table that prepares its containers
// only once its file is open; the others call ReadTableRows.
template <class OnRow, class OnEmpty>
bool ReadOpenTableRows(TableReader& reader, const TablePolicy& policy, OnRow&& onRow, OnEmpty&& onEmpty,
                       const ITable* table = nullptr) {
    while (auto row = reader.NextRow()) {
        if (policy.badRow == TablePolicy::BadRow::FailLoad && !policy.emptyOnBadRow) {
            onRow(*row);
        } else {
            try {
                onRow(*row);
            } catch (const TableLoadError& error) {
                if (policy.emptyOnBadRow) onEmpty();
                switch (policy.badRow) {
                    case TablePolicy::BadRow::FailLoad:
                        throw;
                    case TablePolicy::BadRow::LogAndSkip:
                        Engine::Debug::LogError(error.what());
                        continue;
                    case TablePolicy::BadRow::WarnAndStop:
                        Engine::Debug::LogWarning(error.what());
                        return true;
                    case TablePolicy::BadRow::LogAndFail:
                        Engine::Debug::LogError(
                            Text::Format(policy.failFormat, table ? table->ToString() : reader.file(), error.what()));
                        return false;
                }
            }
        }
        if (policy.firstRowOnly) break;
    }
    reader.Close();
    return true;
}

// The same, opening `file` of the bundle group first. False, the table untouched, when the file
// cannot be opened.
template <class OnRow, class OnEmpty>
bool ReadTableRows(std::string_view path, std::string_view file, const TablePolicy& policy, OnRow&& onRow,
                   OnEmpty&& onEmpty, const ITable* table = nullptr) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    return ReadOpenTableRows(reader, policy, std::forward<OnRow>(onRow), std::forward<OnEmpty>(onEmpty), table);
}

// The usual policy: every fault but a missing file ends the load.
template <class OnRow>
bool ReadTableRows(std::string_view path, std::string_view file, OnRow&& onRow) {
    return ReadTableRows(path, file, TablePolicy{}, std::forward<OnRow>(onRow), [] {});
}

// Adds a row under its key as the policy says for a key the map already holds.
template <class Map, class Key, class Value>
void AddKeyedRow(Map& map, const Key& key, Value&& value, const TableRow& row, const TablePolicy& policy,
                 const ITable& table) {
    switch (policy.duplicateKey) {
        case TablePolicy::DuplicateKey::FailLoad:
            AddUniqueRow(map, key, std::forward<Value>(value), row);
            return;
        case TablePolicy::DuplicateKey::KeepFirst:
            map.try_emplace(key, std::forward<Value>(value));
            return;
        case TablePolicy::DuplicateKey::KeepLast:
            map.insert_or_assign(key, std::forward<Value>(value));
            return;
        case TablePolicy::DuplicateKey::LogAndKeepFirst:
            if (!map.try_emplace(key, std::forward<Value>(value)).second) {
                Engine::Debug::LogError(Text::Format(policy.duplicateFormat, table.ToString(), key));
            }
            return;
    }
}

// The row under `key`, or null after the table's miss line: `missFormat` takes the table's
// description as {0} and the key as {1} (an enumeration key by its member name). The line is an
// error, or a warning for the tables whose miss is one.
template <class Map, class Key>
const typename Map::mapped_type* FindRowOrLog(const Map& map, const Key& key, const ITable& table,
                                              std::string_view missFormat, bool asWarning = false) {
    const auto it = map.find(key);
    if (it != map.end()) return &it->second;
    const std::string line = Text::Format(missFormat, table.ToString(), key);
    if (asWarning) {
        Engine::Debug::LogWarning(line);
    } else {
        Engine::Debug::LogError(line);
    }
    return nullptr;
}
