#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/card/AddStatType.h"

#include <string>
#include <string_view>
#include <vector>

// The rating points that one point of an added statistic is worth.
struct PlayerDefineRatingData {
    int tID = 0;
    int positionType = 0;
    AddStatType addStatType = AddStatType::None;
    int rating = 0;
};

// "PlayerDefineRating" in file order; the first row of a statistic answers.
class PlayerDefineRatingTBL : public Singleton<PlayerDefineRatingTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineRatingTBL(11)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // Null, and the miss logged with the statistic's name.
    static const PlayerDefineRatingData* GetData(AddStatType addStatType);
    static const PlayerDefineRatingData* GetData(int addStatType) { return GetData(static_cast<AddStatType>(addStatType)); }

    const std::vector<PlayerDefineRatingData>& lstData() const { return lstData_; }

protected:
    PlayerDefineRatingTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerDefineRatingData> lstData_;
};
