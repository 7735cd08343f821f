#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "base/TableLoad.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The shape most design tables share: rows by the key of each row, in file order. `Self` gives
//   static constexpr std::string_view fileName;     the text asset in "TBL"
//   static constexpr std::string_view description;  "CommonMoneyTypeTBL({0})", {0} the row count
//   static constexpr std::string_view missFormat;   GetData's miss line, {0} the description, {1} the key
//   Row ReadRow(const TableRow&);                    the row's cells by position (may keep load state)
//   static Key KeyOf(const Row&);                    unless ReadRow gives a std::pair of key and row
// and, where its rows differ from the usual faults, `static constexpr TablePolicy policy`;
// where a miss is only a warning, `static constexpr bool missIsWarning = true`.
// A table that builds derived data after its rows defines `void AfterLoad()`; one that indexes
// each row as it is stored (so a load that fails midway keeps the rows and their index alike)
// defines `void RowAdded(const Row&)`, called for every row stored under a new key.
template <class Self, class Key, class Row>
class KeyedTable : public Singleton<Self>, public ITable {
public:
    using RowMap = OrderedMap<Key, Row>;
    static constexpr TablePolicy policy{};
    static constexpr bool missIsWarning = false;

    std::string ToString() const override { return Text::Format(Self::description, rows_.size()); }
    bool Initialize() override { return LoadData("TBL", Self::fileName); }
    void Destroy() override { rows_.clear(); }

    // Null after the table's miss line.
    static const Row* GetData(const Key& key) {
        const Self& self = Self::Inst();
        return FindRowOrLog(self.rows_, key, self, Self::missFormat, Self::missIsWarning);
    }
    // Null without a line, for callers that only ask.
    static const Row* Find(const Key& key) {
        const RowMap& rows = Self::Inst().rows_;
        const auto it = rows.find(key);
        return it == rows.end() ? nullptr : &it->second;
    }
    static const RowMap& rows() { return Self::Inst().rows_; }

    bool LoadData(std::string_view path, std::string_view file) {
        Self& self = static_cast<Self&>(*this);
        const bool read = ReadTableRows(
            path, file, Self::policy,
            [&](const TableRow& row) {
                auto store = [&](const Key& key, Row&& value) {
                    const std::size_t before = rows_.size();
                    AddKeyedRow(rows_, key, std::move(value), row, Self::policy, self);
                    if constexpr (requires(const Row& added) { self.RowAdded(added); }) {
                        if (rows_.size() > before) self.RowAdded(rows_.find(key)->second);
                    }
                };
                auto read = self.ReadRow(row);
                if constexpr (std::is_same_v<decltype(read), std::pair<Key, Row>>) {
                    store(read.first, std::move(read.second));
                } else {
                    const Key key = Self::KeyOf(read);
                    store(key, std::move(read));
                }
            },
            [&] { rows_.clear(); }, this);
        if constexpr (requires { self.AfterLoad(); }) {
            if (read) self.AfterLoad();
        }
        return read;
    }

protected:
    KeyedTable() = default;

    RowMap rows_;
};

// The list shape: rows in file order, no key. `Self` gives fileName, description and ReadRow
// as above (and `policy` where it differs).
template <class Self, class Row>
class ListTable : public Singleton<Self>, public ITable {
public:
    static constexpr TablePolicy policy{};

    std::string ToString() const override { return Text::Format(Self::description, lstData.size()); }
    bool Initialize() override { return LoadData("TBL", Self::fileName); }
    void Destroy() override { lstData.clear(); }

    // False when the text cannot be opened; rows read before stay.
    bool LoadData(std::string_view path, std::string_view file) {
        Self& self = static_cast<Self&>(*this);
        const bool read = ReadTableRows(
            path, file, Self::policy, [&](const TableRow& row) { lstData.push_back(self.ReadRow(row)); },
            [&] { lstData.clear(); }, this);
        if constexpr (requires { self.AfterLoad(); }) {
            if (read) self.AfterLoad();
        }
        return read;
    }

    static const std::vector<Row>& GetData() { return Self::Inst().lstData; }
    // The same, for tables whose GetData looks a row up.
    static const std::vector<Row>& rows() { return Self::Inst().lstData; }

    // The first row in file order that `match` accepts; null without a line.
    template <class Match>
    static const Row* FindFirst(Match&& match) {
        for (const Row& row : Self::Inst().lstData) {
            if (match(row)) return &row;
        }
        return nullptr;
    }
    // The same, or null after `missFormat` ({0} the description, {1} the value asked for).
    template <class Match, class Value>
    static const Row* FindFirstOrLog(Match&& match, std::string_view missFormat, const Value& value) {
        const Row* row = FindFirst(std::forward<Match>(match));
        if (!row) Engine::Debug::LogError(Text::Format(missFormat, Self::Inst().ToString(), value));
        return row;
    }

protected:
    ListTable() = default;

    std::vector<Row> lstData;
};
