#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "tables/card/PlayerName.h"

#include <string>
#include <string_view>
#include <vector>

// One player card of "Player". The card id keys this table and its five companion tables.
struct PlayerData {
    int playerTID = 0;
    int playerNO = 0;  // the real player; all cards of one player share it
    int cardKind = 0;  // a CardKindType
    int cardEmblem = 0;
    int year = 0;
    int teamGroupTID = 0;
    int teamTID = 0;
    PlayerName nameData;  // the cell's player-string id, as a short name
    int backNO = 0;
    int mainposition = 0;  // a PlayerPosition
    int hithand = 0;       // a PlayerHand
    int throwhand = 0;     // a PlayerPitcherHand
    int skin = 0;
    std::string playerPhoto;
    std::string cheersongPath;
    int tendencyID = 0;
    bool isLivePlay = false;

    std::string name() const { return nameData.GetString(); }
    std::string fullName() const { return nameData.GetString(StringPlayerType::FullName); }
    std::string uniformBackName() const { return nameData.GetString(StringPlayerType::BackName); }
    PlayerData Clone() const { return *this; }

    // SP, RP or CP; a main position of P does not count.
    bool IsPitcher() const;
    // A pitcher by the delivery arm, anyone else by the batting side (switch hitters count).
    bool IsLeftHand() const;
};

// The cards by card id, and their lists by player number, both in file order. Refilled at every
// login; the rows it hands out do not outlive the next Destroy.
class PlayerTBL : public KeyedTable<PlayerTBL, int, PlayerData> {
public:
    using UniqueList = std::vector<const PlayerData*>;

    static constexpr std::string_view fileName = "Player";
    static constexpr std::string_view description = "PlayerTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : player({1}) is not exists!";

    void Destroy() override;

    static PlayerData ReadRow(const TableRow& row);
    static int KeyOf(const PlayerData& row) { return row.playerTID; }
    // Each card joins its player's list as it is stored.
    void RowAdded(const PlayerData& row) { AddUniqueList(row.playerNO, &row); }

    // The cards of one player in file order; null, and the miss logged.
    static const UniqueList* FindUniqueTID(int playerNO);
    static bool IsHasUniqueTID(int playerNO);
    static int GetCount() { return static_cast<int>(rows().size()); }
    static const OrderedMap<int, PlayerData>& GetDicData() { return rows(); }
    static const OrderedMap<int, PlayerData>& GetPlayerDataList() { return rows(); }

    // Appends a loaded row to its player's list, making the list on first use.
    void AddUniqueList(int playerNO, const PlayerData* row);

protected:
    PlayerTBL() = default;

private:
    // Points into the rows, whose values stay put while rows are only added.
    OrderedMap<int, UniqueList> dicUnique_;
};
