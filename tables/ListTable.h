#pragma once

#include "base/Format.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "base/TableReader.h"

#include <string>
#include <string_view>
#include <vector>

// A design table that is a plain list of rows in file order, one row per line. `Self` names its
// text asset and parses a row; a cell that fails to parse aborts the load as every table does.
template <class Self, class Row>
class ListTable : public Singleton<Self>, public ITable {
public:
    std::string ToString() const override { return Text::Format("{0}({1})", Self::tableName, lstData.size()); }
    bool Initialize() override { return LoadData("TBL", Self::fileName); }
    void Destroy() override { lstData.clear(); }

    // False when the text cannot be opened; rows read before stay.
    bool LoadData(std::string_view path, std::string_view file) {
        TableReader reader;
        if (!reader.Open(path, file)) return false;
        while (auto row = reader.NextRow()) lstData.push_back(Self::Parse(*row));
        return true;
    }

    const std::vector<Row>& GetData() const { return lstData; }

protected:
    ListTable() = default;
    std::vector<Row> lstData;
};
