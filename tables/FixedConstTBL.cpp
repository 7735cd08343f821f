#include "tables/FixedConstTBL.h"

#include "base/TableReader.h"

bool LoadFixedConsts(std::string_view path, std::string_view file, std::span<float> datas) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    std::size_t slot = 0;
    while (auto row = reader.NextRow()) {
        if (slot >= datas.size()) {
            reader.Close();
            return false;
        }
        datas[slot++] = row->Float(2);
    }
    reader.Close();
    return true;
}
