#pragma once

#include "base/TableRow.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/progression/PlayerLevelupExpData.h"
#include "tables/progression/PlayerLevelupExpList.h"

#include <string>
#include <string_view>

// "PlayerLevelupExp": per card kind, the experience of each level and the tendency points a
// card holds there. Level 1 is implicit; the file lists levels 2, 3, ... in ascending order.
class PlayerLevelupExpTBL : public Singleton<PlayerLevelupExpTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerLevelupExpTBL(4)", the card kinds held
    bool Initialize() override;
    // One line's cells by position, as every reader of the file takes them (the local server too).
    static PlayerLevelupExpData ReadRow(const TableRow& row);
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerLevelupExpList* GetDataList(int cardKind);
    static const PlayerLevelupExpData* GetDataByExp(int cardKind, int exp);
    static const PlayerLevelupExpData* GetDataByLevel(int cardKind, int level);
    // The same row as GetDataByLevel for the same level.
    static const PlayerLevelupExpData* GetDataByNextLevel(int cardKind, int level);
    // The experience gained within the level that holds the total, never below 0.
    static int GetExp(int cardKind, int exp);

    const OrderedMap<int, PlayerLevelupExpList>& dicData() const { return dicData_; }

protected:
    PlayerLevelupExpTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerLevelupExpList> dicData_;
};
