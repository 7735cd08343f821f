#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "match/camera/CameraData.h"

#include <string>
#include <string_view>
#include <vector>

class TableReader;
class TableRow;

// The camera setting file "CameraData" with the depth-of-field records of "CameraData_DOF"
// joined onto its rows. Rows in file order; several may share a camera type.
class CameraDataTBL : public Singleton<CameraDataTBL>, public ITable {
public:
    static constexpr int camDataVersion = 20191206;
    static constexpr int dofDataVersion = 20191206;

    std::string ToString() const override;  // "CameraDataTBL(12)"
    bool Initialize() override;
    void Destroy() override { lstData.clear(); }

    // Appends to what is loaded. False only when the file cannot be opened; a bad cell throws.
    bool LoadData(std::string_view path, std::string_view file);
    bool LoadData_DOF(std::string_view path, std::string_view file);

    // The rows of the type at or below the level, in file order; false when there are none.
    static bool GatherFromTBL(CameraType type, CameraLevel level, std::vector<const CameraData*>& list);

    const std::vector<CameraData>& rows() const { return lstData; }
    int readVersion() const { return readVersion_; }

protected:
    CameraDataTBL() = default;

private:
    static CameraData ParseRow(const TableRow& row);
    static CameraData::DOF ParseDOF(const TableRow& row);
    // The version line's number, or 0 without one; a mismatch is only a warning.
    void ReadVersionLine(TableReader& reader, int expected, std::string_view fileKind);

    std::vector<CameraData> lstData;
    int readVersion_ = 1;
};
