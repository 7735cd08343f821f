#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"
#include "mechanism/hub/IJudgeManager.h"
#include "mechanism/umpire/JUDGEMENT_FORMATION_EVENT.h"

#include <array>
#include <memory>

namespace Vesk::Mechanism {

class DefenseManager;
class IOffenseManager;
class Judge;
class JudgementFormationManager;

// The four umpires of a match and their formation: turns every judgement event into formation
// events; the calls themselves are settled before the event arrives. One per match, owned by the
// hub; it owns the umpires (made once, at the first Initialize) and the formation manager. The
// umpire models belong to the scene.
class JudgeManager : public IJudgeManager {
public:
    JudgeManager();
    ~JudgeManager() override;
    JudgeManager(const JudgeManager&) = delete;
    JudgeManager& operator=(const JudgeManager&) = delete;

    void Initialize() override;
    void CreateJudge();
    // Null for roles outside the four umpires and for an umpire without a model.
    Judge* GetJudge(E_PLAYER_POSITION role) const;

    void SetupPosition() override;
    void Reset() override;
    void OnEnterThrowEnd() override;
    void OnWildPitch() override;
    void OnHit() override;
    void OnHit_Rewind() override;
    void OnHold(MBaseType base) override;
    void OnSteal(MBaseType base) override;
    void OnBaseJudgement(MBaseType base, bool isOut) override;
    void OnTurnResult() override;
    void OnInningEnd() override;
    void OnHomeRun();
    void FiexedUpdate() override;
    void Set_Addtional_Rotate_Behav(bool flag) override { need_Addtional_Rotate_Behav = flag; }
    void SetAdditional_Rotate_Behaviour(MBaseType targetBase);
    void SetAllActvie(bool active) override;
    void Pause() override;
    void UnPause() override;
    void SetCurTime(float t) { CurTime = t; }
    void Update() {}

    JudgementFormationManager* JUDGE_FORMATION_MANAGER() const { return formation_.get(); }
    void SetJudgeFormationManager(std::unique_ptr<JudgementFormationManager> manager);

    float hitAngle = 0.0f;
    float CurTime = 0.0f;
    E_PLAYER_POSITION additionalJudgement_Role = E_PLAYER_POSITION::ePP_NONE;
    bool need_Addtional_Rotate_Behav = false;
    bool create = false;

private:
    void ToAll(JUDGEMENT_FORMATION_EVENT event);
    void ToOne(JUDGEMENT_FORMATION_EVENT event, E_PLAYER_POSITION role, bool isFlyOut);
    // The first-bounce angle of the batted ball, positive toward third; none without a ball.
    static bool FirstBoundAngle(float& angle);
    static bool BeyondInfield(bool orAt);
    E_PLAYER_POSITION NearestTo(Engine::Vector3 pos) const;
    E_PLAYER_POSITION UmpireOfBase(MBaseType base) const;

    std::array<std::unique_ptr<Judge>, 4> judges;
    std::unique_ptr<JudgementFormationManager> formation_;
    DefenseManager* dManager = nullptr;
    IOffenseManager* oManager = nullptr;
};

}  // namespace Vesk::Mechanism
