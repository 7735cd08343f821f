#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/SoundList.h"

#include <string>
#include <string_view>

// The design table "SoundGroup": the volume percent of each sound group. A group without a row
// reads as 0 percent, which silences its managers.
class SoundGroupTBL : public Singleton<SoundGroupTBL>, public ITable {
public:
    std::string ToString() const override;  // "SoundGroupTBL(4)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    // A repeated group is logged and skipped; a malformed cell throws and ends the load.
    bool LoadData(std::string_view path, std::string_view file);
    // False when the group is already present.
    bool AddData(SoundGroupType type, int value);

    // The percent; 0, and the miss logged, for a missing group.
    static int GetData(SoundGroupType type);

protected:
    SoundGroupTBL() = default;

private:
    OrderedMap<SoundGroupType, int> dicData;
};
