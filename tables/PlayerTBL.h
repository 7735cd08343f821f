#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/PlayerName.h"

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
class PlayerTBL : public Singleton<PlayerTBL>, public ITable {
public:
    using UniqueList = std::vector<const PlayerData*>;

    std::string ToString() const override;  // "PlayerTBL(80)"
    bool Initialize() override;
    void Destroy() override;

    // Null, and the miss logged.
    static const PlayerData* GetData(int playerTID);
    // The cards of one player in file order; null, and the miss logged.
    static const UniqueList* FindUniqueTID(int playerNO);
    static bool IsHasUniqueTID(int playerNO);
    static int GetCount();
    static const OrderedMap<int, PlayerData>& GetDicData();
    static const OrderedMap<int, PlayerData>& GetPlayerDataList() { return GetDicData(); }

    // Appends a loaded row to its player's list, making the list on first use.
    void AddUniqueList(int playerNO, const PlayerData* row);

protected:
    PlayerTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerData> dicData_;
    // Points into dicData_, whose values stay put while rows are only added.
    OrderedMap<int, UniqueList> dicUnique_;
};
