#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/parts/PartsType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A part template: the model to instantiate and up to two material settings.
struct PartsPrefeb {
    VESK_ENUM_NESTED(meterialCount, int, (mat1, 0), (mat2, 1), (mat_max, 2))

    int tID = 0;
    std::string name;
    partsType type = partsType::total;
    std::string prefebFullPath;             // folders and name joined by "/"
    std::array<int, 2> mIDs{};              // material-setting TIDs of material slots 1 and 2
    int mCount = 0;                         // how many of mIDs are 1 or more
    std::optional<std::string> prefabName;  // the last segment; none for a path of one segment
    std::string prefabPath;                 // every segment but the last

    void updateRescName();
    void updateRescPath();
};

// "PartsPrefeb": the part templates in file order. A repeated TID keeps the first row.
class PartsPrefebTBL : public Singleton<PartsPrefebTBL>, public ITable {
public:
    std::string ToString() const override;  // "PartsPrefebTBL(120)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged.
    static const PartsPrefeb* GetData(int tid);
    static const OrderedMap<int, PartsPrefeb>& GetDicData();

protected:
    PartsPrefebTBL() = default;

private:
    OrderedMap<int, PartsPrefeb> dicData_;
};
