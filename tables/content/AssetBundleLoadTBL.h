#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>

struct AssetBundleLoadData {
    int tID = 0;
    std::string bundleName;
    std::string path;
};

// The bundles and their paths, by id, in file order. Refilled at every login; nothing in the
// client reads its rows yet.
class AssetBundleLoadTBL : public KeyedTable<AssetBundleLoadTBL, int, AssetBundleLoadData> {
public:
    static constexpr std::string_view fileName = "AssetBundleLoad";
    static constexpr std::string_view description = "AssetBundleLoadTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : id({1}) is not exists!";

    AssetBundleLoadData ReadRow(const TableRow& row) const {
        return {.tID = row.Int(0), .bundleName = row.Text(1), .path = row.Text(2)};
    }
    static int KeyOf(const AssetBundleLoadData& data) { return data.tID; }

protected:
    AssetBundleLoadTBL() = default;
};
