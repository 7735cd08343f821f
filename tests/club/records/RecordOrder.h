#pragma once

#include <algorithm>
#include <vector>

namespace RecordTest {

// The records' ids in the order a record comparator sorts them (stable, so ties keep their
// order); `id` reads a record's id.
template <class Record, class Id>
std::vector<int> SortedIds(std::vector<Record> records, int (*compare)(const Record&, const Record&), Id id) {
    std::stable_sort(records.begin(), records.end(), [&](const Record& l, const Record& r) { return compare(l, r) < 0; });
    std::vector<int> ids;
    for (const Record& r : records) ids.push_back(id(r));
    return ids;
}

}  // namespace RecordTest
