/*
 * Loads the camera shots from one table file, joins the depth-of-field records of a second file
 * onto them and answers lookups by type and level. The shots have to be loaded first, since the
 * join searches only the rows already in the list. Initialize fails when either file cannot be
 * opened.
 */
#include "match/camera/CameraDataTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "base/TableRow.h"
#include "engine/log/Debug.h"

namespace {

Engine::Vector3 ReadVector(const TableRow& row, size_t firstCol) {
    return {row.Float(firstCol), row.Float(firstCol + 1), row.Float(firstCol + 2)};
}

}  // namespace

bool CameraDataTBL::Initialize() {
    if (!LoadData("TBL", fileName)) return false;
    if (!LoadData_DOF("TBL", "CameraData_DOF")) {
        Engine::Debug::LogError(Text::Format("[TBL] Table load failed! : {0}'s DOF( DepthOfField )", ToString()));
        return false;
    }
    return true;
}

void CameraDataTBL::ReadVersionLine(TableReader& reader, int expected, std::string_view fileKind) {
    int version = 0;
    if (!reader.ReadVersion(version)) {
        readVersion_ = 0;
        return;
    }
    // The second file overwrites the number kept from the first, so readVersion speaks of the file
    // opened last.
    readVersion_ = version;
    if (version != expected) {
        Engine::Debug::LogWarning(
            Text::Format("[TBL] Versions do not match : {0} != {1}.({2} file)", expected, version, fileKind));
    }
}

bool CameraDataTBL::LoadData(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    ReadVersionLine(reader, camDataVersion, "CAM");
    return ReadOpenTableRows(
        reader, policy, [&](const TableRow& row) { lstData.push_back(ReadRow(row)); }, [] {}, this);
}

bool CameraDataTBL::LoadData_DOF(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    ReadVersionLine(reader, dofDataVersion, "DOF");
    return ReadOpenTableRows(
        reader, TablePolicy{},
        [&](const TableRow& row) {
            const int no = row.Int(0);
            const CameraType type = row.Enum<CameraType>(1);
            for (CameraData& data : lstData) {
                // Both number and type must match, and only the first such row gets the record. A
                // record without a row is dropped silently; a second record for the same row
                // replaces the first.
                if (data.no != no || data.type != type) continue;
                data.dof = ParseDOF(row);
                break;
            }
        },
        [] {});
}

CameraData CameraDataTBL::ReadRow(const TableRow& row) {
    CameraData d;
    d.no = row.Int(0);
    d.name = row.Text(1);
    d.action = row.Enum<CameraActionType>(2);
    d.type = row.Enum<CameraType>(3);
    d.level = row.Enum<CameraLevel>(4);
    d.position = ReadVector(row, 5);
    d.rotation = ReadVector(row, 8);
    d.fov = row.Float(11);
    d.near = row.Float(12);
    d.far = row.Float(13);
    d.activeName = row.Bool(14);
    d.activeCatcherArm = row.Bool(15);
    if (row.Text(16) != "-") d.animationClip = row.Text(16);
    d.offset = ReadVector(row, 17);
    d.damping = row.Float(20);
    // The last column is optional: a row of 21 cells ends at index 20 and keeps the default of 0.
    if (row.size() > 21) d.shadowDistance = row.Float(21);
    return d;
}

CameraData::DOF CameraDataTBL::ParseDOF(const TableRow& row) {
    CameraData::DOF dof;
    dof.focusType = row.Enum<CameraData::DOF::FocusType>(2);
    dof.focusPosition = ReadVector(row, 3);
    dof.focusDistance = row.Float(6);
    dof.aperture = row.Float(7);
    dof.focalLength = row.Float(8);
    return dof;
}

// The pointers lead into the table's own list, so they must not outlive a reload. Asking for _01
// gives the rows of levels _00 and _01; asking for _All gives every row of the type.
bool CameraDataTBL::GatherFromTBL(CameraType type, CameraLevel level, std::vector<const CameraData*>& list) {
    list.clear();
    for (const CameraData& data : Inst().lstData) {
        if (data.type == type && static_cast<int>(data.level) <= static_cast<int>(level)) list.push_back(&data);
    }
    return !list.empty();
}
