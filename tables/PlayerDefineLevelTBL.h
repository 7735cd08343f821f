#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// The text and colour of a band of card levels, min to max with both ends included.
struct PlayerDefineLevelData {
    int tID = 0;
    int min = 0;
    int max = 0;
    int stringID = 0;
    int colorID = 0;

    // A range test, not the equality of rows.
    bool Equals(int value) const { return min <= value && value <= max; }
};

// "PlayerDefineLevel" in file order; bands may overlap and the first that covers a value answers.
class PlayerDefineLevelTBL : public Singleton<PlayerDefineLevelTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineLevelTBL(5)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // Null, and the miss logged.
    static const PlayerDefineLevelData* GetData(int level);

    const std::vector<PlayerDefineLevelData>& lstData() const { return lstData_; }

protected:
    PlayerDefineLevelTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerDefineLevelData> lstData_;
};
