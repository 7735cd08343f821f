#pragma once

#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/IDRunnerFacts.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"

#include <array>
#include <limits>
#include <optional>

namespace Vesk::Mechanism {

class DPlayer;
class DefenseManager;

// The defence's time expectation: for the newest ball holder, one record per target (first,
// second, third, home, the relay man) of what he would do there and when, and the choice of the
// best play among them. Owned by its defence manager; the five records are made once and reused.
class DTimeExpectManager : public IDTimeExpectManager {
public:
    using Runner = std::optional<DRunnerFact>;

    explicit DTimeExpectManager(DefenseManager& cm);

    void Reset() override;
    void Update(float /*CurTime*/) {}

    // Expected times.
    void ExpectTime_Simple(IDefensePlayer* p, MBaseType tagBase) override;
    void ExpectTime_Simple(DPlayer* p, MBaseType tagBase);
    void ExpectTime_PerBase(DBaseDefenseTimeInfo& record, DPlayer& p, MBaseType baseType, float ActionStartTime,
                            float ActionStartTime_RemoveDelay, Engine::Vector3 ActionStartPosition, bool FromRelay);
    bool ExpectTime_BaseOwner(DBaseDefenseTimeInfo& record, MBaseType baseType, float ActionStartTime);
    bool Setup_ExpectTime_Throw(DBaseDefenseTimeInfo& record, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                                float StartTime, float StartTime_RemoveDelay, float BasePlayerTime,
                                float BasePlayerTimeWide);
    void Setup_ExpectTime_Toss(DBaseDefenseTimeInfo& record, Engine::Vector3 StartPos, Engine::Vector3 TargetPos,
                               float StartTime, float Dist, float BasePlayerTime);
    bool Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo& record, const DBaseDefenseTimeInfo* relayDefenseInfo,
                                        MBaseType tagetBase, Engine::Vector3 TargetPos);
    void Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo& record, float SelfRunTime);

    // Null for entry 0 and outside 1..5.
    DBaseDefenseTimeInfo* GetExpectDefense(MBaseType base) override;
    const DBaseDefenseTimeInfo* GetExpectDefense(MBaseType base) const;
    float GetExpectTime(MBaseType Base) const;
    float GetExpectTimeFromNow(int base, bool bRunnerForce) const override;
    float GetExpectTimeFromNow(MBaseType Base, bool bRunnerForce) const;

    // The choice of play; null is a normal answer (nothing to do, or wait).
    DBaseDefenseTimeInfo* SelectBestDefense_Situation(bool userControl, MBaseType arriveBase,
                                                      bool checkforError) override;
    DBaseDefenseTimeInfo* SelectBestDefense_General();
    MBaseType CheckBestDefenseBase(MBaseType targetBase, MBaseType prevTarget, bool runnerForce);
    bool CheckWaitForFakeRunning(const Runner& RunnerTo1, const Runner& RunnerTo2, const Runner& RunnerTo3,
                                 const Runner& RunnerToH) const;
    bool CheckOnlyRunnerToHomeThrow(const Runner& RunnerTo1, const Runner& RunnerTo2, const Runner& RunnerTo3,
                                    const Runner& RunnerToH) const;
    bool CheckOnlyRunnerTag(const Runner& RunnerTo1, const Runner& RunnerTo2, const Runner& RunnerTo3,
                            const Runner& RunnerToH, MBaseType& target) const;

    bool b21Double() const { return b21Double_; }
    void Setb21Double(bool v) { b21Double_ = v; }
    bool b41Double() const { return b41Double_; }
    void Setb41Double(bool v) { b41Double_ = v; }
    bool SetupDouble() const { return SetupDouble_; }
    void SetSetupDouble(bool v) { SetupDouble_ = v; }
    DPlayer* SetupDoubleThrower() const { return SetupDoubleThrower_; }
    void SetSetupDoubleThrower(DPlayer* p) { SetupDoubleThrower_ = p; }

    DefenseManager& dManager;
    // Indexed by MBaseType; entry 0 stays empty.
    std::array<std::optional<DBaseDefenseTimeInfo>, 6> TimeExpectPerBase;
    MBaseType BestDefense = MBaseType::None;
    float StartTime;
    float tightTargetMargin;

private:
    DBaseDefenseTimeInfo* Record(MBaseType base);
    const DBaseDefenseTimeInfo* Record(MBaseType base) const;
    // Seconds from now until the defence is at the base; the largest float where nothing is
    // possible, so no runner comparison favours an empty record.
    float DefenseFromNow(MBaseType base, bool force) const;
    static float Remain(const Runner& r, MBaseType base);
    void ApplyThrowErrorRolls(DBaseDefenseTimeInfo& record, Engine::Vector3 S, Engine::Vector3 P,
                              float& BasePlayerTime, float BasePlayerTimeWide) const;
    void ApplyEasyThrows(DBaseDefenseTimeInfo& record, float a, Engine::Vector3 S, Engine::Vector3 P, float& motion,
                         float& arrival) const;
    DBaseDefenseTimeInfo* ChooseDoublePlay(int outs);

    bool b21Double_ = false;
    bool b41Double_ = false;
    bool SetupDouble_ = false;
    DPlayer* SetupDoubleThrower_ = nullptr;
};

// Readers the manager's two sources share.
namespace TimeExpect {

// Standing in for "never": no record, no reachable time.
constexpr float Largest = std::numeric_limits<float>::max();

// The fielder plays an infield position.
bool InfielderByPosition(const DPlayer* p);
// The actor's test: a fielder without an actor counts as not an infielder.
bool InfielderActor(const DPlayer* p);

}  // namespace TimeExpect

}  // namespace Vesk::Mechanism
