#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "base/TableLoad.h"

#include <string>
#include <string_view>
#include <utility>

// Rows gathered under their key, in file order: the key's first row makes its group and every
// row of the key joins it, repeats included. `Self` gives fileName, description and missFormat
// as for KeyedTable (GetData finds a group; the description counts groups), and
//   Item ReadRow(const TableRow&);     one row's cells
//   static Key KeyOf(const Item&);
//   static void Join(Group&, Item&&);  adds the row to its group
// and, where its rows differ from the usual faults, `static constexpr TablePolicy policy`. A group
// that does not start empty comes from `static Group NewGroup(const Key&)`; a table that builds
// derived data after its rows defines `void AfterLoad()`.
template <class Self, class Key, class Group>
class GroupedTable : public Singleton<Self>, public ITable {
public:
    using RowMap = OrderedMap<Key, Group>;
    static constexpr TablePolicy policy{};

    std::string ToString() const override { return Text::Format(Self::description, rows_.size()); }
    bool Initialize() override { return LoadData("TBL", Self::fileName); }
    void Destroy() override { rows_.clear(); }

    // Null after the table's miss line.
    static const Group* GetData(const Key& key) {
        const Self& self = Self::Inst();
        return FindRowOrLog(self.rows_, key, self, Self::missFormat);
    }
    // Null without a line, for callers that only ask.
    template <class Q>
    static const Group* Find(const Q& key) {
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
                auto item = self.ReadRow(row);
                const Key key = Self::KeyOf(item);
                Self::Join(GroupOf(key), std::move(item));
            },
            [&] { rows_.clear(); }, this);
        if constexpr (requires { self.AfterLoad(); }) {
            if (read) self.AfterLoad();
        }
        return read;
    }

protected:
    GroupedTable() = default;

    Group& GroupOf(const Key& key) {
        if constexpr (requires { Self::NewGroup(key); }) {
            const auto it = rows_.find(key);
            if (it != rows_.end()) return it->second;
            return rows_.try_emplace(key, Self::NewGroup(key)).first->second;
        } else {
            return rows_[key];
        }
    }

    RowMap rows_;
};
