#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

struct AssetBundleLoadData {
    int tID = 0;
    std::string bundleName;
    std::string path;
};

// The bundles and their paths, by id, in file order. Refilled at every login; nothing in the
// client reads its rows yet.
class AssetBundleLoadTBL : public Singleton<AssetBundleLoadTBL>, public ITable {
public:
    std::string ToString() const override;  // "AssetBundleLoadTBL(3)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    // Null, and the miss logged.
    static const AssetBundleLoadData* GetData(int tID);

    const OrderedMap<int, AssetBundleLoadData>& dicData() const { return dicData_; }

protected:
    AssetBundleLoadTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, AssetBundleLoadData> dicData_;
};
