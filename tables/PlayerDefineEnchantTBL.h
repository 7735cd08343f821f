#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// The look of a band of enchant values, min to max with both ends included.
struct PlayerDefineEnchantData {
    int tID = 0;
    int min = 0;
    int max = 0;
    std::string strok_L;
    std::string strok_L_FX;
    std::string strok_S;
    std::string strok_S_FX;
    std::string mark_L;
    std::string mark_L_FX;
    std::string mark_S;
    std::string mark_S_FX;
    int labelColorID = 0;
    int labelOptionID = 0;

    // A range test, not the equality of rows.
    bool Equals(int value) const { return min <= value && value <= max; }
};

// "PlayerDefineEnchant" in file order; bands may overlap and the first that covers a value answers.
class PlayerDefineEnchantTBL : public Singleton<PlayerDefineEnchantTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineEnchantTBL(4)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // Null, and the miss logged.
    static const PlayerDefineEnchantData* GetData(int value);

    const std::vector<PlayerDefineEnchantData>& lstData() const { return lstData_; }

protected:
    PlayerDefineEnchantTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerDefineEnchantData> lstData_;
};
