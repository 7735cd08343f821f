#pragma once

#include "base/EnumNames.h"
#include "base/play/MatchDataTypes.h"
#include "base/play/PlayerPosition.h"

#include <memory>
#include <string>
#include <vector>

namespace Match {

VESK_ENUM(GameSituationType, int, (HIT, 0), (HIT_2B, 1), (HIT_3B, 2), (HR, 3), (BB, 4), (HBP, 5), (SF, 6),
          (SAC, 7), (E, 8), (SB, 9), (CS, 10), (OOB, 11), (PKO, 12), (SO, 13), (GO, 14), (AO, 15), (GDP, 16),
          (TP, 17), (CHANGE_IN, 18), (CHANGE_OUT, 19), (Max, 20))

// One play-by-play entry. Shared between the log that numbered it and the lists made from it.
class GameSituationInfo {
public:
    std::shared_ptr<GameSituationInfo> Clone() const { return std::make_shared<GameSituationInfo>(*this); }
    static int CompareBySequence(const GameSituationInfo& left, const GameSituationInfo& right);
    // "seq : inning, half, card, kind, position, index, overall, extra"
    std::string ToString() const;

    int sequence = 0;  // 0 or less: not yet numbered
    int inning = 0;
    InningType inningType = InningType::Top;
    int cardTID = 0;
    GameSituationType situation = GameSituationType::HIT;
    PlayerPosition position = PlayerPosition::None;
    int index = 0;
    int overall = 0;
    int extraValue = 0;
};

// A match's play-by-play log in arrival order, numbering the entries that come without a
// sequence. The game manager keeps two (the game log and a network match's send log); the
// game result keeps a Clone.
class GameSituation {
public:
    using Entry = std::shared_ptr<GameSituationInfo>;
    using List = std::vector<Entry>;

    explicit GameSituation(int capacity = 16);

    void Initialize() { Clear(); }
    void Destroy() { Clear(); }
    // A missing entry is ignored.
    void Happend(Entry info);
    int count() const { return static_cast<int>(lstInfo_.size()); }
    // None outside 0..count-1.
    Entry operator[](int position) const;
    void Sort();
    // The latest appended match, not the highest sequence.
    Entry FindFromDesc(int cardTID, InningType inningType) const;
    List GetListByInning(int inning, InningType inningType) const;
    List GetListByCardTID(int cardTID, InningType inningType) const;
    List GetListByType(GameSituationType type, InningType inningType) const;
    // Copies of every entry, so the clone never sees later changes.
    std::unique_ptr<GameSituation> Clone() const;

    const List& lstInfo() const { return lstInfo_; }
    int index() const { return index_; }

private:
    void Clear();
    template <class Pred>
    List Select(Pred pred) const;

    List lstInfo_;
    int index_ = 0;
};

}  // namespace Match
