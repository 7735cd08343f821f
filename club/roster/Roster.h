#pragma once

#include "base/play/PlayerPosition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PlayerBase;
class PlayerLineupUnit;
struct TeamBadgeData;
struct UniformListData;

// One team sheet: 26 lineup slots with the card in each and the field position it plays, which
// slots are open, four team-buff slots, a uniform and a badge. The cards are shared: a user
// roster holds cards of the collection, a computer roster the cards built for its match. A card
// sits in at most one slot of a roster; its lineup unit mirrors the slot that last refreshed it,
// and every read through a roster refreshes the cards it returns first.
class Roster {
public:
    static constexpr int maxRosterCount = 3;
    static constexpr int defRosterCount = 1;
    static constexpr int maxTeamBuffCount = 4;
    static constexpr int slotCount = 26;

    // One lineup slot.
    class PlayerLineupInfo {
    public:
        explicit PlayerLineupInfo(int slotIndex) : index(slotIndex) {}

        int uniqueID() const;
        PlayerLineupUnit* lineupUnit() const;

        // The old card leaves this roster, the new one joins it.
        void Apply(int number, PlayerPosition pos, std::shared_ptr<PlayerBase> card);
        void Apply(int number, std::shared_ptr<PlayerBase> card) { Apply(number, position, std::move(card)); }
        // Empties the slot, keeping its position and open flag.
        void Clear(int number);
        void SetSlotOpen(bool open) { isOpen = open; }
        void RefreshLineup() const;

        int index;
        PlayerPosition position = PlayerPosition::None;
        std::shared_ptr<PlayerBase> playerBase;
        int rosterNo = 0;
        bool isOpen = false;
    };

    // One team-buff slot: a TID of 1 or more is an equipped buff, 0 or less none.
    class TeamBuffSlotInfo {
    public:
        explicit TeamBuffSlotInfo(int slotIndex) : index(slotIndex) {}

        bool isEquip() const { return teamBuffTID > 0; }
        void SetTeamBuff(int buffID) { teamBuffTID = buffID; }
        void SetTeamBuffOpen(bool bActive) { isOpen = bActive; }

        int index;
        int teamBuffTID = 0;
        bool isOpen = false;
    };

    class TeamBuffListInfo {
    public:
        explicit TeamBuffListInfo(int capacity);

        int count() const { return static_cast<int>(teamBuffs.size()); }
        int openCount() const { return GetOpenCount(); }
        int GetOpenCount() const;
        int equipCount() const { return GetEquipCount(); }
        int GetEquipCount() const;
        bool isEquip() const { return GetEquipCount() > 0; }
        // Null outside the slots.
        TeamBuffSlotInfo* GetTeamBuffByIndex(int index);
        const TeamBuffSlotInfo* GetTeamBuffByIndex(int index) const;
        TeamBuffSlotInfo* operator[](int index) { return GetTeamBuffByIndex(index); }
        // The first equipped slot of that TID.
        TeamBuffSlotInfo* GetTeamBuffByTID(int buffTID);
        void SetTeamBuffOpen(int index, bool isOpen);
        TeamBuffSlotInfo* ApplyTeamBuff(int index, int buffID);

        std::vector<TeamBuffSlotInfo> teamBuffs;
    };

    explicit Roster(int rosterNo);
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    // Null outside 0..25.
    PlayerLineupInfo* GetLineupInfoByIndex(int index);
    const PlayerLineupInfo* GetLineupInfoByIndex(int index) const;
    int lineupCount() const { return static_cast<int>(lineupPlayers.size()); }
    void RefreshLineup() const;

    // A card already in this roster leaves its old slot first; the target slot's old card leaves
    // the roster. Never changes a slot's open flag. An index outside 0..25 is logged and ignored.
    void ApplyLineup(int index, PlayerPosition position, std::shared_ptr<PlayerBase> card);
    void ApplyLineup(int index, PlayerPosition position, std::shared_ptr<PlayerBase> card, bool isOpen);
    void ApplyLineup(const PlayerLineupInfo& slotInfo);
    void ClearLineup();
    // Every slot holding the card of uOrgID takes the given card, keeping its position.
    void AdjustLineup(int uOrgID, const std::shared_ptr<PlayerBase>& player);

    // Opens locked slots of one half in index order until addCount were opened; at least one.
    void SetLineupOpen(bool isPitcher, int addCount);
    void SetLineupOpen(PlayerLineupInfo* slotInfo, bool isOpen);
    void SetLineupOpen(int index, bool isOpen);
    // Opens slots 0..n-1, n being the open count plus addCount, at most four.
    void SetTeamBuffOpen(int addCount);
    void SetTeamBuffOpen(int index, bool isOpen) { teamBuffs.SetTeamBuffOpen(index, isOpen); }

    // -1 locks the slot, 0 opens it empty.
    void SetTeamBuff(int index, int teamBuffTID);
    void SetTeamBuff(int index, int teamBuffTID, bool isOpen);
    void SetTeamBuff(const TeamBuffSlotInfo& slotInfo) { SetTeamBuff(slotInfo.index, slotInfo.teamBuffTID, slotInfo.isOpen); }
    int teambuffEquipCount() const { return teamBuffs.GetEquipCount(); }
    // Refreshes every slot, then hands the team-buff slots and the roster number to the team-buff
    // rules (TeamBuff::Utility); false when they refuse.
    bool ApplyTeamBuff() const;
    // Hands the uniform id (0 without a row) and the roster number to the uniform rules
    // (TeamUniform::Utility).
    bool ApplyTeamUniform() const;
    bool isEquipTeamBuff() const { return teambuffEquipCount() > 0; }

    // 0 is the user club's default uniform; any other id below 1 gives none.
    void SetTeamUniform(int uniformId);
    void SetTeamUniform(const UniformListData* row) { uniData = row; }
    int uniformID() const;
    bool isTeamUniformValid() const { return uniData != nullptr; }
    void SetBadge(int badgeId);
    void SetBadge(const TeamBadgeData* row) { badgeData = row; }
    int badgeID() const;
    bool isSetUniformBadge() const { return IsSetUniformBadge(); }
    bool IsSetUniformBadge() const;
    void ApplyRosterName(std::string_view name) { rosterName = std::string(name); }

    // Card lists skip empty slots; info lists keep every slot; all in index order.
    std::vector<std::shared_ptr<PlayerBase>> GetLineupBatters() const { return CardsOf(0, 13); }
    std::vector<std::shared_ptr<PlayerBase>> GetLineupPitchers() const { return CardsOf(14, 25); }
    std::vector<std::shared_ptr<PlayerBase>> GetLineupPlayers() const { return CardsOf(0, 25); }
    std::vector<const PlayerLineupInfo*> GetLineupBatterInfos() const { return InfosOf(0, 13); }
    std::vector<const PlayerLineupInfo*> GetLineupPitcherInfos() const { return InfosOf(14, 25); }
    std::vector<const PlayerLineupInfo*> GetLineupPlayerInfos() const { return InfosOf(0, 25); }
    std::shared_ptr<PlayerBase> GetLineupPlayerByIndex(int index) const;
    // The first slot holding the card of that id; an empty slot never matches.
    std::shared_ptr<PlayerBase> GetLineupPlayer(int uID) const;
    std::shared_ptr<PlayerBase> GetLineupPlayer(const PlayerLineupInfo* slotInfo) const;

    // Becomes a copy of the source's uniform, team-buff slots and lineup; name, badge and number stay.
    void Clone(const Roster& roster);

    std::vector<PlayerLineupInfo> lineupPlayers;
    TeamBuffListInfo teamBuffs{maxTeamBuffCount};
    int rosterNo;
    std::string rosterName;
    const UniformListData* uniData = nullptr;
    const TeamBadgeData* badgeData = nullptr;

private:
    std::vector<std::shared_ptr<PlayerBase>> CardsOf(int first, int last) const;
    std::vector<const PlayerLineupInfo*> InfosOf(int first, int last) const;
};
