#include "tables/rules/FixedConstTBL.h"

#include "base/TableLoad.h"

bool LoadFixedConsts(std::string_view path, std::string_view file, std::span<float> datas,
                     void (*onSurplus)(std::size_t slot)) {
    std::size_t slot = 0;
    bool surplus = false;  // without onSurplus, a line past the last slot fails the load; nothing after it is read
    const bool read = ReadTableRows(path, file, [&](const TableRow& row) {
        if (surplus) return;
        if (slot >= datas.size()) {
            if (!onSurplus) {
                surplus = true;
                return;
            }
            // The cell is still read, so a bad one fails the load as on any other line.
            (void)row.Float(2);
            onSurplus(slot++);
            return;
        }
        datas[slot++] = row.Float(2);
    });
    return read && !surplus;
}
