#pragma once

#include "base/EnumNames.h"

#include <memory>

class PlayerBase;
class Roster;

// The state of one pending lineup change on the roster screen: the roster, the half shown, the
// kind of change, and the two picks (the source first, then the destination). The server
// decides the change; this only holds what the request will carry. Lives with the roster
// screen, its two picks reused for every edit. The roster and the cards are shared with the
// user's team manager and the collection.
class RosterSetInfo {
public:
    VESK_ENUM_NESTED(LineupType, int, (None, 0), (Pitcher, 1), (Batter, 2))
    VESK_ENUM_NESTED(ChangeType, int, (None, 0), (Position, 1), (LineupIndex, 2), (Player, 3))
    VESK_ENUM_NESTED(SelectCardType, int, (None, 0), (Lineup, 1), (Inven, 2))

    // One pick: a card and where it was picked from. Every value reads 0 (-1 for the position)
    // without a card.
    class CardInfo {
    public:
        void SetCard(std::shared_ptr<PlayerBase> card, SelectCardType type);
        void Reset();

        int UID() const;  // the real player, not the card id
        int TID() const;
        int lineupIndex() const;
        int position() const;
        bool isValid() const;

        std::shared_ptr<PlayerBase> player;
        SelectCardType selType = SelectCardType::None;
    };

    RosterSetInfo() = default;

    // Applies the roster's team buffs, then its uniform, to its cards; then empties the picks.
    void SetRoster(std::shared_ptr<Roster> value);
    void ApplyTeamBuff() const;
    void ApplyTeamUniform() const;
    void ResetCardInfo();
    void ResetDestInfo() { destInfo.Reset(); }
    void ResetSrcInfo() { srcInfo.Reset(); }
    void SetLineupType(LineupType type) { lineupType = type; }
    void SetChangeType(ChangeType type) { changeType = type; }
    void SetDestInfo(std::shared_ptr<PlayerBase> player, SelectCardType type) { destInfo.SetCard(std::move(player), type); }
    void SetSrcInfo(std::shared_ptr<PlayerBase> player, SelectCardType type) { srcInfo.SetCard(std::move(player), type); }

    int rosterNo() const;
    const std::shared_ptr<PlayerBase>& destPlayer() const { return destInfo.player; }
    const std::shared_ptr<PlayerBase>& srcPlayer() const { return srcInfo.player; }
    int destPlayerUID() const { return destInfo.UID(); }
    int srcPlayerUID() const { return srcInfo.UID(); }
    int destPlayerTID() const { return destInfo.TID(); }
    int srcPlayerTID() const { return srcInfo.TID(); }
    int destLineupIndex() const { return destInfo.lineupIndex(); }
    int srcLineupIndex() const { return srcInfo.lineupIndex(); }
    int destposition() const { return destInfo.position(); }
    int srcPosition() const { return srcInfo.position(); }
    // Both picks present, and both pitchers or either one a bench batter: the two cards trade
    // places instead of positions.
    bool isSwapPlayer() const { return GetIsSwapPlayer(); }
    bool GetIsSwapPlayer() const;

    std::shared_ptr<Roster> roster;
    LineupType lineupType = LineupType::None;
    ChangeType changeType = ChangeType::None;
    CardInfo destInfo;
    CardInfo srcInfo;
};
