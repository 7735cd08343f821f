#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"

#include <optional>

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;
class RunnerAI;

// The side of a tag; tag motion ids are grouped the same way (hundreds digit 1, 2, 3; pick-off
// tags 1000..2999; home tags from 3000).
VESK_ENUM(TAG_TYPE, int, (NONE, 0), (ForeHandTag, 100), (FrontTag, 200), (BackHandTag, 300), (HoldTag, 1000),
          (HomeTag, 3000))

// What the tag reads of the catch of the current throw; the throw-catch manager implements it
// next to IDThrowCatchManager and the defence hands it to its tag manager.
class IDTagThrowCatchView {
public:
    virtual ~IDTagThrowCatchView() = default;
    // The catch motion's id while a catch of a throw is set up; nothing otherwise.
    virtual std::optional<int> CatchMotionParameter() const = 0;
    // The runner of the catch's bang-bang play at home; ePP_NONE for none.
    virtual E_PLAYER_POSITION BangBangRunner() const = 0;
};

// The current tag: times on the defence clock, positions in metres, heights in centimetres,
// angles in degrees. The runner is kept by role and looked up at each use, so a runner removed
// from the field reads as gone; the motion row is copied.
class DTagInfo {
public:
    DTagInfo() { Init(); }
    void Init();

    // The runner with TargetRunnerRole now, or null.
    RunnerAI* TargetRunner() const;
    bool RunnerAlreadyReach() const { return RunnerAlreadyReach_; }
    void SetRunnerAlreadyReach(bool value) { RunnerAlreadyReach_ = value; }

    float StartTime = -1.0f;
    float Time = -1.0f;
    DPlayer* Player = nullptr;
    Engine::Vector3 Start_Pos;
    Engine::Vector3 End_Pos;
    Engine::Vector3 tagLookPos;
    MBaseType Base = MBaseType::None;
    TAG_TYPE Dir = TAG_TYPE::NONE;
    float Height = 0.0f;
    E_PLAYER_POSITION TargetRunnerRole = E_PLAYER_POSITION::ePP_NONE;
    std::optional<DTagCastMotionInfo> motionInfo;
    bool NeedRotate = false;
    bool TagOut = false;
    float TagAngle = 0.0f;
    bool isHold = false;
    bool isHomeBangBangPlay = false;

private:
    bool RunnerAlreadyReach_ = false;
};

// Chooses a tag's ready motion from the tag-motion condition table.
class DTagFunc {
public:
    // The motion of the first row whose conditions all hold, else motion 1; nothing without a
    // tagger or when the chosen motion is missing from the motion table. A row keyed on the
    // catch motion reads `throwCatch`.
    static std::optional<DTagCastMotionInfo> SelectMotion(const DTagInfo& info, const IDTagThrowCatchView* throwCatch);
};

// The sub-manager of the tag at a base; one current record, reused.
class DTagManager : public IDTagManager {
public:
    // `throwCatch` is the defence's throw-catch manager; without it (a test's defence) a tag
    // that reads the catch logs an error.
    DTagManager(DefenseManager& dm, const IDTagThrowCatchView* throwCatch);

    void Reset() override;
    bool Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime);
    // False, logged, when the fielder or the runner is missing.
    bool Setup_By_Network(DPlayer* player, MBaseType targetBase, E_PLAYER_POSITION tagTargetPlayer, float StartTime,
                          float endTime, int motionParameter);
    void SetDetail();
    // The side for a signed angle between the runner's approach and the fielder's facing.
    TAG_TYPE SetTagType(float fAngle, bool& needRotate);
    void SelectMotion();
    bool Update(float CurTime) override;

    DTagInfo& Info() { return Info_; }
    const DTagInfo& Info() const { return Info_; }
    bool TagOut() const { return Info_.TagOut; }
    void SetTagOut(bool value) { Info_.TagOut = value; }
    float Time() const { return Info_.Time; }
    DPlayer* Player() const { return Info_.Player; }
    MBaseType Base() const { return Info_.Base; }
    RunnerAI* TargetRunner() const { return Info_.TargetRunner(); }

    MBaseType TagBase() const override { return Info_.Base; }
    float StartTime() const override { return Info_.StartTime; }
    E_PLAYER_POSITION TagPlayer() const override;
    E_PLAYER_POSITION TargetRunnerRole() const override { return Info_.TargetRunnerRole; }
    float TagTime() const override { return Info_.Time; }

    // The runner on the base's own slot (first, second or third); null elsewhere.
    static RunnerAI* SlotRunner(MBaseType base);

private:
    const IDTagThrowCatchView* CatchView(const char* reader) const;

    DefenseManager* dManager;
    const IDTagThrowCatchView* throwCatch_ = nullptr;
    DTagInfo Info_;
};

}  // namespace Vesk::Mechanism
