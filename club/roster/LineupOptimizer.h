#pragma once

#include "base/play/PlayerPosition.h"
#include "club/roster/Roster.h"

#include <memory>
#include <optional>
#include <vector>

class PlayerBase;

// One slot of a lineup proposal. The roster slot's card is not copied: a proposal starts empty.
struct LineupOptimizerData {
    int playerTID() const;
    bool isValid() const { return isOpen && playerBase != nullptr; }
    void Add(std::shared_ptr<PlayerBase> card, PlayerPosition pos) {
        playerBase = std::move(card);
        position = pos;
    }

    int index = 0;
    PlayerPosition position = PlayerPosition::None;
    std::shared_ptr<PlayerBase> playerBase;
    bool isOpen = false;
};

// The scratch copy of a roster's slots that the optimizer fills, one entry per slot.
class LineupOptimizerList {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    explicit LineupOptimizerList(const std::vector<Roster::PlayerLineupInfo>& lineupPlayers);

    // Into the first entry of that position, which keeps its position; nothing when none has it.
    void Add(PlayerPosition position, std::shared_ptr<PlayerBase> player);
    // Into the entry of that slot, with the slot's default position; nothing outside the list.
    void Add(int index, std::shared_ptr<PlayerBase> player);

    LineupOptimizerData* GetData(PlayerPosition position);
    LineupOptimizerData* GetData(int index);
    // The first open entry holding a card of the same TID and real player.
    LineupOptimizerData* GetData(const PlayerBase* player);
    bool GetIsValid(PlayerPosition position);
    bool GetIsValid(int index);
    bool GetIsOpen(int index);

    int GetOpenCount(bool isPitcher) const;
    int openSubBatterCount() const { return GetOpenSubBatterCount(); }
    int GetOpenSubBatterCount() const;
    bool GetIsValidMainBatters() const;
    bool GetIsValidPitchers() const;
    CardList GetBatters() const;

    std::vector<LineupOptimizerData> optimizerDatas;
};

// A card with a place, for the batting- and pitching-order routines.
struct OptimizerData {
    OptimizerData(std::shared_ptr<PlayerBase> card, PlayerPosition pos, int index = 0)
        : playerBase(std::move(card)), position(pos), lineupIndex(index) {}

    int uniqueId() const;

    std::shared_ptr<PlayerBase> playerBase;
    PlayerPosition position = PlayerPosition::None;
    int lineupIndex = 0;
};

// The automatic lineup: fills a copy of one roster's slots from the user's cards, the nine
// starting batters by field position, then the bench, then the pitchers. A real player is used
// at most once among the batters and once among the pitchers; each half runs on an optimizer
// of its own, so the halves share no used-player list. Nothing of the roster or the cards
// changes; the pools are the optimizer's own copies.
class LineupOptimizer {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;

    // The 26 proposed slots; nothing when the batters cannot fill the nine starting slots.
    static std::optional<std::vector<LineupOptimizerData>> AllOptimize(
        const CardList& baseList, const std::vector<Roster::PlayerLineupInfo>& lineupPlayers);
    static bool BatterOptimize(const CardList& baseList, LineupOptimizerList& lineupList);
    static bool PitcherOptimize(const CardList& baseList, LineupOptimizerList& lineupList);

    // The two batter steps, shrinking the same pool.
    bool MainBatterOptimize(CardList& pool, LineupOptimizerList& lineupList);
    bool SubBatterOptimize(CardList& pool, LineupOptimizerList& lineupList);

    // In pool order. For DH every batter, for Max nothing, otherwise fitness above 0.
    static CardList FilterByPosition(const CardList& baseList, PlayerPosition position);
    static CardList FilterByAvailablePosition(const CardList& baseList, PlayerPosition position);

    // Orders nine batters into a batting order, or eleven pitchers into starters, relief
    // groups, set-up and closer; nothing on a shortfall, leaving the input as it was.
    static std::optional<std::vector<OptimizerData>> BatterOrderOptimize(std::vector<OptimizerData>& baseList);
    static std::optional<std::vector<OptimizerData>> PitcherOrderOptimize(const std::vector<OptimizerData>& baseList);

    // Negative when the left item comes first.
    static int CompareForBatterPosition(const std::shared_ptr<PlayerBase>& l, const std::shared_ptr<PlayerBase>& r);
    static int CompareForPitcher(const std::shared_ptr<PlayerBase>& l, const std::shared_ptr<PlayerBase>& r);
    static int CompareForPitcher(const OptimizerData& l, const OptimizerData& r);
    static int ComparePowerX2Contact(const OptimizerData& l, const OptimizerData& r);
    static int CompareContactX2Power(const OptimizerData& l, const OptimizerData& r);
    static int CompareSpeedX2Contact(const OptimizerData& l, const OptimizerData& r);
    static int ComparePower(const OptimizerData& l, const OptimizerData& r);
    static int CompareForPitcherIndex(const OptimizerData& l, const OptimizerData& r);

    std::vector<int> playerUniqueIds;

private:
    using PlaceFn = void (LineupOptimizer::*)(CardList&, LineupOptimizerList&, const std::shared_ptr<PlayerBase>&, int);

    bool IsUsed(const PlayerBase& card) const;
    void PlaceAtPosition(CardList& pool, LineupOptimizerList& list, const std::shared_ptr<PlayerBase>& card, int position);
    void PlaceAtIndex(CardList& pool, LineupOptimizerList& list, const std::shared_ptr<PlayerBase>& card, int index);
    // Places the first candidate of an unused real player, dropping used ones from the pool.
    void Walk(const CardList& candidates, CardList& pool, LineupOptimizerList& list, PlaceFn place, int target);
    void FillBatters(CardList& pool, LineupOptimizerList& list);
    void FillDesignatedHitter(const CardList& candidates, CardList& pool, LineupOptimizerList& list);
    void RepairOnce(CardList& pool, LineupOptimizerList& list);
};
