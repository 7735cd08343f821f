/*
 * Reads part templates and splits each full path into a folder and a name for the resource loader.
 */
#include "appearance/PartsPrefebTBL.h"

#include "base/TableRow.h"
#include "base/text/StringUtil.h"

void PartsPrefeb::updateRescName() {
    // "A/B/C" gives the name "C" and the path "A/B"; a lone "C" gives no name and an empty path.
    const auto segments = Text::Split(prefebFullPath, '/');
    prefabName.reset();
    if (segments.size() >= 2) prefabName = segments.back();
}

void PartsPrefeb::updateRescPath() {
    const size_t slash = prefebFullPath.rfind('/');
    prefabPath = slash == std::string::npos ? std::string() : prefebFullPath.substr(0, slash);
}

PartsPrefeb PartsPrefebTBL::ReadRow(const TableRow& row) const {
    PartsPrefeb d;
    d.tID = row.Int(0);
    d.name = row.Text(1);
    d.type = static_cast<partsType>(row.Int(2));
    d.prefebFullPath = row.Text(3);
    d.mIDs = {row.Int(4), row.Int(5)};
    // Unused slots hold 0 or less, so IDs {12, 0} give a count of 1.
    for (int id : d.mIDs) {
        if (id >= 1) ++d.mCount;
    }
    d.updateRescName();
    d.updateRescPath();
    if (rows_.contains(d.tID)) Engine::Debug::LogWarning(Text::Format("PartsPrefeb : same key {0}", d.tID));
    return d;
}
