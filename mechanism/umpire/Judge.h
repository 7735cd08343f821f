#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "mechanism/umpire/E_PARAMETER_JUDGE.h"
#include "mechanism/umpire/JudgeAct.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Vesk::Mechanism {

// One umpire on the field: his model, its animator, his role and the timed acts the umpire
// formation writes for him, played against the formation clock. The umpire manager owns him;
// the model belongs to the scene and is held weakly.
class Judge {
public:
    using ChildHandler = std::function<void(Engine::GameObject*)>;

    // Room for the acts of a few plays, so a match does not grow the live list step by step.
    Judge() { liveActs_.reserve(16); }
    Judge(const Judge&) = delete;
    Judge& operator=(const Judge&) = delete;

    // False, logged, when the model has no animator; the umpire is still usable without it.
    bool Initialize(E_PLAYER_POSITION role, Engine::GameObject* model, bool tool);
    void SetOriginalPosition();
    void LoadBiped();
    void Update(float time);
    // The same with the catch of a fly in the air already read (none when there is none), for
    // a caller that steps every umpire at once.
    void Update(float time, const std::optional<Engine::Vector3>& flyingCatch) {
        curTime_ = time;
        // Most steps an umpire has no act to play and no turn to make.
        if (liveActs_.empty() && !flyingCatch && !needLerpRotate) return;
        if (playerObject_) UpdateAct(flyingCatch);
    }
    void Reset(bool turnEnd);

    void SetActList(JUDGEMENT_ACTION_TYPE kind, bool lerp, int random, float startTime, float endTime,
                    Engine::Vector3 startPos, Engine::Vector3 endPos, float angle);
    const std::vector<std::unique_ptr<JudgeAct>>& GetActList() const { return ActList; }
    void ClearActList();
    void SetAnimParamType(E_PARAMETER_JUDGE parameter) { aniParamType = parameter; }
    void Set_Rewind_Motion_Time(float time) { rewind_Motion_MoveTime = time; }
    void SetMoveTargetPos(Engine::Vector3 pos) { MoveTargetPos = pos; }
    void SetRewind_StartPos(Engine::Vector3 pos) { Rewind_StartPos = pos; }
    void SetRewind_RotatePos(Engine::Vector3 pos) { Rewind_RotatePos = pos; }

    void SetPos(Engine::Vector3 pos);
    // Zero without a model.
    Engine::Vector3 GetPos() const;
    void ForcePlayAnimation(std::string_view stateName);
    void SetOut(bool out);
    void SetActive(bool active);
    void Pause();
    void UnPause();

    // Signed degrees from the model's facing to the point, positive toward its left.
    float Calc_Angle(Engine::Vector3 target) const;
    float Calc_Turn_To_Ball_Angle() const;
    // 0 without a throw-catch manager.
    float Calc_Target_Base_Angle() const;
    bool bCalc_WildPitch_Dir() const;
    void UpdateShadow() {}
    void LoadScaleData(int /*id*/) {}

    Engine::GameObject* playerObject() const { return playerObject_.get(); }
    Engine::GameObject* playerRootDummy() const { return playerRootDummy_.get(); }
    Engine::GameObject* playerFootStep() const { return playerFootStep_.get(); }
    Engine::GameObject* playerShadow() const { return playerShadow_.get(); }
    Engine::Animator* animator() const { return animator_.get(); }
    E_PLAYER_POSITION playerRole() const { return playerRole_; }
    // Null for a name the model does not have.
    Engine::GameObject* Bone(std::string_view name) const;
    float curTime() const { return curTime_; }
    Engine::Vector3 Rotate_target() const { return rotateTarget_; }

    bool isCompete = false;
    bool isInside = false;
    bool isFlyOut = false;
    bool needLerpRotate = false;
    E_PARAMETER_JUDGE aniParamType = E_PARAMETER_JUDGE::none;
    Engine::Vector3 Rewind_StartPos;
    Engine::Vector3 Rewind_RotatePos;
    Engine::Vector3 MoveTargetPos;
    Engine::Vector3 RootPos_Before_Ani;
    float rewind_Motion_MoveTime = 0.0f;

private:
    // What one kind of turn (toward a fly's catch, toward the rotation target) last worked out,
    // each kind apart, for both may turn the umpire in one step.
    struct TurnMemo {
        // Whether a turn was worked out, and along which direction (by its bits) with what facing:
        // a turn keeps its direction for many steps while the umpire comes round.
        bool made = false;
        Engine::Vector3 direction;
        Engine::Quaternion look;
        // Whether that turn left the facing as it was, and the exact bits of the rest it was
        // worked out from: a settled umpire asked the same turn again every step is left alone.
        bool settled = false;
        Engine::Quaternion parent, local;
        float factor = 0.0f;
    };

    void UpdateAct(const std::optional<Engine::Vector3>& flyingCatch);
    // Plays one act of the list; true while it may still do something.
    bool PlayAct(JudgeAct& act);
    void TurnToward(Engine::Vector3 direction, float factor, TurnMemo& memo);
    static void IterateChildren(Engine::GameObject* root, const ChildHandler& handler);
    static void DoIterate(Engine::GameObject* node, const ChildHandler& handler);
    void CHCallBack(Engine::GameObject* child);

    // Read at every step with the flags above and the lists below, so it stands between them.
    float curTime_ = 0.0f;
    // Written only here: the acts still to play are tracked beside it.
    std::vector<std::unique_ptr<JudgeAct>> ActList;
    // Places in ActList of the acts not yet done, in list order. An act is armed when it is added
    // and nothing arms it again, and a done act does nothing, so a step visits only these (an
    // umpire's list holds mostly done acts until the next reset).
    std::vector<std::size_t> liveActs_;

    Engine::Ref<Engine::GameObject> playerObject_;
    Engine::Ref<Engine::GameObject> playerRootDummy_;
    Engine::Ref<Engine::GameObject> playerFootStep_;
    Engine::Ref<Engine::GameObject> playerShadow_;
    Engine::Ref<Engine::Animator> animator_;
    E_PLAYER_POSITION playerRole_ = E_PLAYER_POSITION::ePP_NONE;
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> hashBone_;
    Engine::Vector3 rotateTarget_;

    TurnMemo flyTurn_;
    TurnMemo targetTurn_;
};

}  // namespace Vesk::Mechanism
