#include "tables/FixedConstTBL.h"

#include "base/TableLoad.h"

bool LoadFixedConsts(std::string_view path, std::string_view file, std::span<float> datas) {
    std::size_t slot = 0;
    bool surplus = false;  // a line past the last slot fails the load; nothing after it is read
    const bool read = ReadTableRows(path, file, [&](const TableRow& row) {
        if (surplus || slot >= datas.size()) {
            surplus = true;
            return;
        }
        datas[slot++] = row.Float(2);
    });
    return read && !surplus;
}
