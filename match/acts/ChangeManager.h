#pragma once

#include "base/play/PlayerPosition.h"
#include "match/data/LineupData.h"
#include "match/hub/ChangeData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Match {

class GameManager;
class Player;
class Team;

// A player with a private copy of his lineup record, so a prepared exchange never touches the
// team until it is applied.
class PlayerChangeData {
public:
    PlayerChangeData();
    explicit PlayerChangeData(std::shared_ptr<Player> player);

    void Set(std::shared_ptr<Player> player);
    void Clear();

    bool isValid() const { return player != nullptr; }
    int cardTID() const;
    PlayerPosition position() const;
    int slotIndex() const;

    // The copy differs from the record in a slot value, or the player is another card.
    static bool IsChanged(const PlayerChangeData& data, const LineupData& lineupData);
    // `outData` ends with the incoming player in the outgoing player's position (and batting
    // index, for a batter); false, changing nothing, when either side is empty.
    static bool PlayerChange(PlayerChangeData* inData, PlayerChangeData* outData);
    static bool PositionChange(PlayerChangeData* inData, PlayerChangeData* outData);
    template <class T>
    static bool Swap(T& a, T& b) {
        std::swap(a, b);
        return true;
    }
    static bool Swap(std::shared_ptr<Player>& a, std::shared_ptr<Player>& b);

    std::shared_ptr<Player> player;
    LineupData lineupData;
};

// Prepares one side's substitution: the player to replace, the substitutes allowed for him,
// whether a change is allowed now, the exchange on the lineup copies and the list to apply.
class ChangeManager {
public:
    // Return codes of GetReturnCode and Start.
    static constexpr int Allowed = 0;
    static constexpr int NotNow = 1;
    static constexpr int NoSubPitcher = 2;
    static constexpr int NoSubstitute = 3;
    static constexpr int NoData = 100;

    explicit ChangeManager(GameManager* gameMgr = nullptr) : gameMgr_(gameMgr) {}

    void Clear();
    void Destroy() { Clear(); }
    int Start(bool isAttack);
    int GetReturnCode(bool isAttack);
    void Reset();
    std::vector<PlayerChangeData> GetChangeableSubBatters(const Team* team) const;
    // None when the side has no pitcher list.
    std::optional<std::vector<PlayerChangeData>> GetChangeableSubPitchers(const Team* team) const;
    bool Change(int inID, int outID);
    PlayerChangeData* FindSubPlayer(int cardTID);
    bool ChangeComplete(int inning, std::vector<ChangeData>& changeDatas) const;
    // Change records from the current and the earlier lineup's card ids; -1 when none.
    static int FindChangedPlayers(int inning, std::vector<ChangeData>* list, const std::vector<int>* curDatas,
                                  std::vector<int>* orgDatas, int index, int curCardTID);

    const PlayerChangeData& mainPlayer() const { return mainPlayer_; }
    const std::vector<PlayerChangeData>& subPlayers() const { return subPlayers_; }
    bool isStart() const { return isStart_; }
    Team* changeTeam() const { return changeTeam_; }
    bool isAttack() const { return isAttack_; }

private:
    // The side's current batter or pitcher.
    Player* CurrentPlayer() const;

    GameManager* gameMgr_ = nullptr;
    PlayerChangeData mainPlayer_;
    std::vector<PlayerChangeData> subPlayers_;
    bool isStart_ = false;
    Team* changeTeam_ = nullptr;
    bool isAttack_ = false;
};

}  // namespace Match
