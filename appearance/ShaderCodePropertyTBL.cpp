/*
 * Reads shader property names by group into the singleton: a list of name counts in row order and
 * a map from group to names. LoadData fills both, and the static getters answer from them with 0
 * or an empty string for anything outside.
 */
#include "appearance/ShaderCodePropertyTBL.h"

#include "tables/TableUtil.h"

bool ShaderCodePropertyTBL::Initialize() { return LoadData("TBL", "ShaderCodeProperty"); }

// Both containers are cleared together; a group left in the map would be reported as a duplicate
// by the next load.
void ShaderCodePropertyTBL::Destroy() {
    hashProperty_.clear();
    listPropertyCount_.clear();
}

int ShaderCodePropertyTBL::GetPropertyCount(shaderProperty group) {
    const auto& counts = Inst().listPropertyCount_;
    const int index = static_cast<int>(group);
    return index >= 0 && index < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(index)] : 0;
}

std::string ShaderCodePropertyTBL::GetPropertyName(shaderProperty group, int index) {
    const auto& groups = Inst().hashProperty_;
    const auto it = groups.find(group);
    if (it == groups.end() || index < 0 || index >= static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<size_t>(index)];
}

bool ShaderCodePropertyTBL::LoadData(std::string_view folder, std::string_view file) {
    return ReadTableRows(folder, file, [this](const TableRow& row) {
        const int value = row.Int(0);
        const auto group = static_cast<shaderProperty>(value);
        const int count = row.Int(1);
        if (count < 0) row.Fail(1, "is a negative name count");
        // Pushed before the order check so that a row finds its own count: group 0 first sees a
        // list of size 1 and passes, while group 1 first is out of range.
        listPropertyCount_.push_back(count);
        if (hashProperty_.contains(group))
            row.FailRow(Text::Format("the group {0} is already in the table", value));
        // The count of this group sits at the group's value in the list read so far.
        if (value < 0 || value >= static_cast<int>(listPropertyCount_.size())) {
            row.Fail(0, "is a group whose row comes out of order");
        }
        const int length = listPropertyCount_[static_cast<size_t>(value)];
        // With length 3 the names lie in columns 2 to 4, and this reads column 4.
        if (length > 0) row.Text(1 + static_cast<size_t>(length));  // every name there before reserving
        std::vector<std::string> names(static_cast<size_t>(length));
        for (size_t i = 0; i < names.size(); ++i) names[i] = row.Text(2 + i);
        hashProperty_.try_emplace(group, std::move(names));
    });
}
