#pragma once

#include <memory>
#include <vector>

class PlayerBase;

namespace Match {

// One entrant of a home-run derby with his totals over the whole derby. Shared by the entrant
// list and the matchups he is seated in; the card is shared with whoever made it.
class HRDerbyPlayer {
public:
    // The card's condition becomes Normal.
    HRDerbyPlayer(std::shared_ptr<PlayerBase> player, int no, int tID, bool userCtrl);

    void SetResult(int value) { result = value; }
    void SetRecord(int count, float distance, int point, int combo);
    void AddRecord(int count, float distance, int point, int combo);
    int cardTID() const;
    int cardUID() const;

    std::shared_ptr<PlayerBase> player;
    int number = 0;
    int teamID = 0;
    bool isUserCtrl = false;
    int result = 0;  // the last round he won; 0 before any win
    int totalCount = 0;
    float maxDistance = 0.0f;
    int maxCombo = 0;
    int totalPoint = 0;
};

// The derby's entrants in list order.
class HRDerbyPlayers {
public:
    explicit HRDerbyPlayers(int capacity) { players.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0)); }

    std::shared_ptr<HRDerbyPlayer> AddPlayer(std::shared_ptr<HRDerbyPlayer> player);
    std::shared_ptr<HRDerbyPlayer> GetPlayer(int number) const;
    std::shared_ptr<HRDerbyPlayer> FindPlayer(int uniqueID) const;
    std::shared_ptr<HRDerbyPlayer> FindUserControlPlayer() const;
    // -1 without a user entrant.
    int FindUserControlPlayerID() const;

    std::vector<std::shared_ptr<HRDerbyPlayer>> players;
};

// An entrant within one matchup: this matchup's counts, the time left and, once settled, his
// margin over the opponent. Owned by its matchup.
class HRDerbyPlayerEx {
public:
    static constexpr float StartTime = 60.0f;

    explicit HRDerbyPlayerEx(std::shared_ptr<HRDerbyPlayer> entrant);

    // The best values and the running combo, point and concentration stay.
    void Reset();
    void SetSimul(int count, float distance) {
        simulCount = count;
        maxDistance = distance;
    }
    void SetHomerun(int count, float distance, int point, int combo);
    void AddHomerun(int count, float distance, int point, int combo);
    // Settles the matchup for this side and adds its counts to the entrant's derby totals.
    void SetResult(int noRound, int value);
    void SetPlaying(float second, float value) {
        remainTime = second;
        concentrate = value;
    }
    int number() const { return player ? player->number : 0; }
    bool isUserCtrl() const { return player && player->isUserCtrl; }
    int sumTotalCount() const;

    std::shared_ptr<HRDerbyPlayer> player;
    int simulCount = 0;
    int totalCount = 0;
    float maxDistance = 0.0f;
    float curDistance = 0.0f;
    int curPoint = 0;
    int maxPoint = 0;
    int maxCombo = 0;
    int curCombo = 0;
    int result = 0;
    float remainTime = StartTime;
    float concentrate = 0.0f;
    bool isResult = false;

private:
    void RaiseMaxima();
};

}  // namespace Match
