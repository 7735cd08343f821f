#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "base/TableLoad.h"
#include "base/values/WeightedDraw.h"
#include "tables/TableUtil.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

// A row drawn by weight over the given total, in list order; a row of weight 0 is never drawn.
// Null when the total is 0 or less, or the list runs out.
template <class Row>
const Row* DrawByWeight(const std::vector<const Row*>& rows, int probMax) {
    const std::optional<std::size_t> drawn =
        DrawWeighted(rows, [](const Row* row) { return row->prob; }, probMax);
    return drawn ? rows[*drawn] : nullptr;
}

// The running total of the weights, held inside int.
inline int AddWeight(int total, int prob) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + prob;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The shared load of the weighted setting tables: each row read by readRow into the dictionary
// (keyed by TID, a repeat kept first and logged), the draw list in file order and the weights'
// total, restarted for this load.
template <class Row, class ReadRow>
bool LoadWeightedRows(TableReader& reader, OrderedMap<int, Row>& dicData, std::vector<const Row*>& listData,
                      int& probMax, ReadRow readRow) {
    probMax = 0;
    return ReadOpenTableRows(
        reader, TablePolicy{},
        [&](const TableRow& row) {
            Row data = readRow(row);
            const int id = data.TID;
            const int prob = data.prob;
            AddUniqueRow(dicData, id, std::move(data), row);
            listData.push_back(&dicData.find(id)->second);
            probMax = AddWeight(probMax, prob);
        },
        [] {});
}

// The weighted setting tables: rows by TID (a repeat fails the load), the draw list in file
// order pointing into them, and the weights' total of the last load. `Self` gives what
// KeyedTable asks for; its rows have `TID` and `prob`.
template <class Self, class Row>
class WeightedTable : public KeyedTable<Self, int, Row> {
public:
    bool Initialize() override { return LoadData("TBL", Self::fileName); }
    void Destroy() override {
        listData_.clear();
        this->rows_.clear();
    }

    // False, the table and its total untouched, when the file is missing.
    bool LoadData(std::string_view path, std::string_view file) {
        TableReader reader;
        if (!reader.Open(path, file)) return false;
        const Self& self = static_cast<const Self&>(*this);
        return LoadWeightedRows(reader, this->rows_, listData_, probMax_,
                                [&](const TableRow& row) { return self.ReadRow(row); });
    }

    static int KeyOf(const Row& row) { return row.TID; }

    // A row drawn by weight; null when nothing can be drawn.
    static const Row* GetRadomData() {
        const WeightedTable& self = Self::Inst();
        return DrawByWeight(self.listData_, self.probMax_);
    }
    static const OrderedMap<int, Row>& GetDicData() { return Self::rows(); }
    static const std::vector<const Row*>& GetListData() {
        const WeightedTable& self = Self::Inst();
        return self.listData_;
    }
    // The sum of the weights of the last load; a failed load keeps the previous sum.
    int probMax() const { return probMax_; }

protected:
    WeightedTable() = default;

private:
    std::vector<const Row*> listData_;
    int probMax_ = 0;
};
