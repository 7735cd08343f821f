#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/FormationEnums.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/formation/DFieldFormationBehaviour.h"
#include "mechanism/formation/DFieldFormationRecieved.h"
#include "mechanism/formation/FirstEntryMap.h"
#include "mechanism/formation/FormationQueries.h"
#include "mechanism/formation/IFieldFormationEvents.h"
#include "tables/motion/DefenseFormationTBL.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vesk::Mechanism {

class DPlayer;

// What the fielders who are not playing the ball do: who owns (covers) each base and the relay
// point, who stands in for an owner, how far each cover has progressed, and each fielder's
// current, reserved and end-of-play behaviour on the defence clock. Owned by the defence manager;
// it owns its behaviours, while the fielders belong to their actors and are only watched. Every
// map walks in the order its keys were first entered.
class DFieldFormationManager : public IDFieldFormationManager {
public:
    using EventsMaker = std::function<std::unique_ptr<IFieldFormationEvents>()>;
    // A factory for the defence manager's parts. Without `events` the manager gets the standard
    // event handling (FieldFormationEvents).
    static DefenseManager::Factory<IDFieldFormationManager> Factory(EventsMaker events = {});

    // The formation's queries are bound to the owner's throw, throw-catch, run and tag managers.
    explicit DFieldFormationManager(DefenseManager& owner);
    const FormationQueries& queries() const { return queries_; }
    // For a test that rebinds one query.
    FormationQueries& queries() { return queries_; }
    void SetEvents(std::unique_ptr<IFieldFormationEvents> events) { events_ = std::move(events); }

    // IDFieldFormationManager.
    void Reset(bool ResetBaseOwner, bool ResetRecivedPacket) override;
    void OnEvent(int formationEvent) override;
    int GetCurEvent() const override { return static_cast<int>(CurEvent); }
    void OnFormationShift(const FormationData& formation, bool bHomerunFormation, IRunnerAI* runner1B,
                          IRunnerAI* runner3B) override;
    void Update(float curTime) override { Update(curTime, nullptr); }
    void ReCalcCurTime(float CurTime) override;
    void RemoveReserveCatchEndBehaviour(IDefensePlayer* player) override;
    void SetFieldFormation_ByHost(bool flag) override { Set_Behaviour_ByHost = flag; }
    void OnEventPlayer(FIELD_FORMATION_EVENT event, DPlayer* p, MBaseType base, float startDelay) override;
    void RemoveReserveFormationBehaviour(DPlayer* player, float fTime, bool noUpdate) override;
    void SetRunnerParameterBase(MBaseType base) override { ParameterBase = base; }
    void OnSecondRelaySetup() override { OnEvent(static_cast<int>(FIELD_FORMATION_EVENT::Second_Relay_Setup)); }
    // A record naming no fielder or kind, with a non-finite number, or arriving on the formation
    // host is dropped with a logged error; a good one waits in RecievedPacket.
    void RecieveFormationBehaviour(const EventFormationBehav& record) override;

    // Base ownership; null players are ignored.
    DPlayer* GetBaseOwner(MBaseType base, bool bSecond = false) const override;
    void SetBaseOwner(MBaseType base, DPlayer* player);
    void SetSecondaryBaseOwner(MBaseType base, DPlayer* player);
    MBaseType GetOwnBase(const DPlayer* player) const;
    MBaseType GetSecondrayOwnBase(const DPlayer* player) const;
    void RemoveFromSecondBase(const DPlayer* player);
    void RecheckBaseOwner(const DFieldFormationBehaviour& behaviour);

    void SetBaseCoverLevel(MBaseType targetBase, DEFENSE_BASE_COVER_LEVEL level);
    DEFENSE_BASE_COVER_LEVEL GetBaseCoverLevel(MBaseType targetBase) const;
    void SetOnBaseTime(MBaseType base, float time);
    // The largest float when the base has no time.
    float GetOnBaseTime(MBaseType base) const;
    void SetNeedToughBaseCover(MBaseType base);
    bool NeedToughBaseCover(MBaseType base) const;
    void ClearNeedToughBaseCover() { needToughBaseCover_.clear(); }

    // Behaviours; times on the defence clock.
    void AddFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, Engine::Vector3 target,
                               float startTime, int parameter);
    void ReserveFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, Engine::Vector3 target,
                                   float startTime);
    void AddLocalBeahviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, Engine::Vector3 target,
                           float startTime);
    DFieldFormationBehaviour* GetFormationBehaviour(const DPlayer* player) const;
    std::optional<FormationStep> CurrentBehaviourOf(const DPlayer* player) const override;
    DFieldFormationBehaviour* GetLocalFormationBehaviour(const DPlayer* player) const;
    DFieldFormationBehaviour* GetReserveFormationBehaviour(const DPlayer* player) const;
    void RemoveReserveCatchEndBehaviour(DPlayer* player);

    // One step: local behaviours, due reserves (promoted strictly before `CurTime`), acts, received
    // behaviours. With `thisPlayerOnly` only that fielder's reserve is looked at.
    void Update(float CurTime, const DPlayer* thisPlayerOnly);
    void PlayAct(float CurTime);
    void PlayAct_Local(float CurTime);

    // The chain of a new current behaviour: its follower, cover level and on-base time.
    void OnAfterBehavSetup(DFieldFormationBehaviour& behaviour);
    void OnSecondCoverSetup(const DFieldFormationBehaviour& behaviour);

    bool IsFormationHost() const;
    void PushRecievedPacket(const EventFormationBehav& record) { RecievedPacket.emplace_back(record); }
    void Update_RecievedPacket(float CurTime);
    // Plays one received behaviour at once with the host's times and end point; it is not stored
    // and starts no chain (the host sends each later step itself). A record naming no present
    // fielder is skipped.
    void PlayRecieveFormationBehav(const EventFormationBehav& record);

    bool Formation1BOnBase() const { return formation1BOnBase_; }
    bool Formation3BOnBase() const { return formation3BOnBase_; }
    void SetFormation1BOnBase(bool value) { formation1BOnBase_ = value; }
    void SetFormation3BOnBase(bool value) { formation3BOnBase_ = value; }
    DefenseManager& defense() const { return dManager; }

    MBaseType ParameterBase = MBaseType::None;
    FormationData CurFormationShiftData;
    FIELD_FORMATION_EVENT CurEvent = FIELD_FORMATION_EVENT::None;
    // Kept across resets to be replayed after a rewind.
    std::unique_ptr<DFieldFormationBehaviour> PitcherRecordedAction;
    std::vector<DFieldFormationRecieved> RecievedPacket;
    bool Set_Behaviour_ByHost = false;
    bool IsAdditionalDefenseSituation = false;

private:
    using BehaviourMap = FirstEntryMap<E_PLAYER_POSITION, std::unique_ptr<DFieldFormationBehaviour>>;
    using OwnerMap = FirstEntryMap<MBaseType, std::weak_ptr<DPlayer>>;

    bool HostForbids() const { return Set_Behaviour_ByHost && !IsFormationHost(); }
    bool IsRelayCase(const DPlayer& f) const;
    void ChainHustle(const DFieldFormationBehaviour& b, DPlayer& f, float idleDelay, bool capAtTwo);
    static DPlayer* Owner(const OwnerMap& map, MBaseType base);
    static DFieldFormationBehaviour* Find(const BehaviourMap& map, const DPlayer* player);
    template <class Build>
    void PlayAll(BehaviourMap& map, Build&& build);

    DefenseManager& dManager;
    FormationQueries queries_;
    FirstEntryMap<MBaseType, bool> needToughBaseCover_;
    FirstEntryMap<MBaseType, DEFENSE_BASE_COVER_LEVEL> BaseCoverLevel;
    OwnerMap CurBaseOwner;
    FirstEntryMap<MBaseType, float> OnBaseTime;
    OwnerMap SecondaryBaseOwner;
    BehaviourMap PlayerBehaviour;
    BehaviourMap LocalPlayerBehaviour;
    BehaviourMap ReservePlayerBehaviour;
    std::unique_ptr<IFieldFormationEvents> events_;
    bool formation1BOnBase_ = false;
    bool formation3BOnBase_ = false;
};

}  // namespace Vesk::Mechanism
