/*
 * Finds the folder of a resource by its kind, parts type and item name. LoadData groups the rows
 * by kind in file order, GetData returns the first row that fits, and GetRescPath on that row
 * fills in the placeholders. Because the first fit wins, a row with a type or tag has to stand
 * before a general row that would also match.
 */
#include "appearance/PartsRescPathTBL.h"

#include "base/text/StringUtil.h"

// The two flags search the member, not the parameter, which has been moved from by then; this
// relies on rescPath_ being declared before them in the class.
PartsRescPathData::PartsRescPathData(PartsRescType rescType, partsType type, std::string itemTag, bool isTeamCheck,
                                     std::string rescPath)
    : rescType_(rescType),
      partsType_(type),
      itemTag_(std::move(itemTag)),
      isTeamCheck_(isTeamCheck),
      rescPath_(std::move(rescPath)),
      isReplacePartsType_(rescPath_.find("{0}") != std::string::npos),
      isReplaceTeamCode_(rescPath_.find("{1}") != std::string::npos) {}

std::string PartsRescPathData::GetRescPath(partsType type, std::string_view teamName) const {
    if (!isReplacePartsType_ && !isReplaceTeamCode_) return rescPath_;
    // Table text never goes through the formatter: braces other than the two are kept.
    std::string path = Text::Replace(rescPath_, "{0}", EnumName(type));
    return Text::Replace(path, "{1}", teamName);
}

const PartsRescPathData* PartsRescPathTBL::GetData(PartsRescType kind, partsType type, std::string_view itemName) {
    const PartsRescPathTBL& self = Inst();
    const auto it = self.rows_.find(kind);
    if (it == self.rows_.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : RescType({1}) is not exists!", self.ToString(), kind));
        return nullptr;
    }
    for (const PartsRescPathData& row : it->second) {
        const bool typeFits = !row.isCheckPartsType() || row.type() == type;
        // A tag may stand anywhere in the item name, and case counts: "cap" fits "red_cap_01" but
        // not "Cap_01".
        const bool tagFits = !row.isCheckItemTag() || itemName.find(row.itemTag()) != std::string_view::npos;
        if (typeFits && tagFits) return &row;
    }
    Engine::Debug::LogError(
        Text::Format("[TBL] {0} : RescPath find failed! : {1}, {2}, {3}", self.ToString(), kind, type, itemName));
    return nullptr;
}

PartsRescPathData PartsRescPathTBL::ReadRow(const TableRow& row) {
    const std::string& typeCell = row.Text(1);
    const partsType type = typeCell.empty() ? partsType::total : row.Enum<partsType>(1);
    // Any text in cell 3 sets the team check, even "0".
    return PartsRescPathData(row.Enum<PartsRescType>(0), type, row.Text(2), !row.Text(3).empty(), row.Text(4));
}

bool PartsRescPathTBL::LoadData(std::string_view folder, std::string_view file) {
    return ReadTableRows(
        folder, file, policy,
        [&](const TableRow& row) {
            PartsRescPathData item = ReadRow(row);
            // Tested before rows_[key], which would create an empty group for a kind that has no
            // usable row.
            if (!item.isValidPath()) return;
            const PartsRescType key = KeyOf(item);
            Join(rows_[key], std::move(item));
        },
        [] {}, this);
}
