/*
 * Reads the banned fragments and searches a text for them, row by row until one matches.
 */
#include "tables/content/CommonSlangTBL.h"

bool CommonSlangTBL::IsContain(std::string_view text) {
    for (const CommonSlangData& row : rows()) {
        // An empty text matches only an empty value.
        if (text.find(row.value) != std::string_view::npos) return true;
    }
    return false;
}

CommonSlangData CommonSlangTBL::ReadRow(const TableRow& row) const {
    CommonSlangData data;
    data.TID = row.Int(0);
    data.value = row.Text(1);
    return data;
}
