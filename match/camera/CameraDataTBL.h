#pragma once

#include "base/KeyedTable.h"
#include "match/camera/CameraData.h"

#include <string_view>
#include <vector>

class TableReader;
class TableRow;

// The camera setting file "CameraData" with the depth-of-field records of "CameraData_DOF"
// joined onto its rows. Rows in file order; several may share a camera type.
class CameraDataTBL : public ListTable<CameraDataTBL, CameraData> {
public:
    static constexpr std::string_view fileName = "CameraData";
    static constexpr std::string_view description = "CameraDataTBL({0})";
    static constexpr int camDataVersion = 20191206;
    static constexpr int dofDataVersion = 20191206;

    bool Initialize() override;

    // Both append to what is loaded. False only when the file cannot be opened; a bad cell throws.
    // The list's load, after the file's version line.
    bool LoadData(std::string_view path, std::string_view file);
    bool LoadData_DOF(std::string_view path, std::string_view file);
    static CameraData ReadRow(const TableRow& row);

    // The rows of the type at or below the level, in file order; false when there are none.
    static bool GatherFromTBL(CameraType type, CameraLevel level, std::vector<const CameraData*>& list);

    int readVersion() const { return readVersion_; }

protected:
    CameraDataTBL() = default;

private:
    static CameraData::DOF ParseDOF(const TableRow& row);
    // The version line's number, or 0 without one; a mismatch is only a warning.
    void ReadVersionLine(TableReader& reader, int expected, std::string_view fileKind);

    int readVersion_ = 1;
};
