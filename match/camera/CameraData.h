/*
 * Defines what a camera shot is: its kind, the behaviour that tracks it and the record read for it
 * from the setting files. Code that wants a shot asks through ICameraData, where a CameraData
 * answers with itself and a set of rows can pick a different one at each call. The pointer given
 * back is not owned by the caller, and may be null. CameraType numbers follow from the order of
 * the list, so an entry added in the middle shifts every later one.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <optional>
#include <string>

// A draw of an integer in [min, max): which of a type's rows a shot takes.
using CameraRandomRange = std::function<int(int, int)>;

// None is also what a row holds before it is read. Max is one past the last action: 8 for the
// values 0 to 7.
VESK_ENUM(CameraActionType, int, (None, 0), (TraceTarget, 1), (TraceHit, 2), (TraceHomerun, 3), (BatterLink, 4),
          (WildPitch, 5), (StealDefense, 6), (NotOut, 7), (Max, 8))

// `_All` shares its value with `_02`: a setter at either level takes every row.
VESK_ENUM(CameraLevel, int, (_00, 0), (_01, 1), (_02, 2), (_All, 2))

// The 30 display cameras 190 to 219 show the stadiums of another edition's league; their names
// come with that edition's data, so here they are only numbered.
VESK_ENUM(CameraType, int,
          (None, 0), (BatterCameraL), (BatterCameraR), (TurnEndCamera), (SingleAIPlayCamera),
          (GameStart_Wait_01), (GameStart_Wait_02), (GameStart_Wait_03), (GameStart), (GameStart_Att),
          (GameStart_Def), (GameStart_Wait_Single), (Pitcher_come_R), (Pitcher_come_L),
          (Pitcher_come_R_throw), (Pitcher_come_L_throw), (Batter_come_R), (Batter_come_L),
          (Pitcher_come_equip_R), (Pitcher_come_equip_L), (Batter_come_equip_R), (Batter_come_equip_L),
          (Batter_View_01), (Batter_View_02), (Batter_View_03), (Pitcher_View_01), (Pitcher_View_02),
          (Pitcher_View_03), (Pitcher_View_04), (ChangeInning_01), (ChangeInning_02), (ChangeInning_03),
          (ChangeInning_04), (ChangeInning), (Foul_Att_01), (Foul_Att_02), (Foul_Att_03), (BigHomeRun_R_01),
          (BigHomeRun_R_02), (BigHomeRun_R_03), (BigHomeRun_L_01), (BigHomeRun_L_02), (BigHomeRun_L_03),
          (HomeRun_R), (HomeRun_L), (HomeRun_base1), (HomeRun_base2), (HomeRun_base3),
          (HomeRun_HomeIn_Normal), (HomeRun_HomeIn_Joy), (HomeRun_Score1), (HomeRun_Score2),
          (HomeRun_Score3), (HomeRun_Score4), (HomeRun_Out_Batter), (HomeRun_Out_Pitcher), (HomeRun_P),
          (TraceCamera_01), (TraceCamera_02), (TraceCamera_03), (TraceCamera_04), (TraceCamera_05),
          (BatterLinkCamera_R), (BatterLinkCamera_L), (Contend_base1), (Contend_home), (HitbyPitch),
          (B_HitbyPitch_R), (B_HitbyPitch_L), (BaseonBall), (B_BaseonBall_R), (B_BaseonBall_L),
          (Check_base1), (Check_base2_Att), (Check_base2_Def), (Check_base3), (Steal_Att_02), (Steal_Att_03),
          (Steal_Def_02), (Steal_Def_03), (GameEnd_Draw_R), (GameEnd_Draw_L), (GameEnd_Win_Normal),
          (GameEnd_Win_Normal_L), (GameEnd_Win_Normal_R), (GameEnd_Win_Important),
          (GameEnd_Win_Infield_Normal), (GameEnd), (B_Looking_SO_R), (B_Looking_SO_L), (B_Swing_SO_R),
          (B_Swing_SO_L), (P_SO_R), (P_SO_L), (P_SO_Change_R), (P_SO_Change_L),
          (P_Strikeout_InningChange_Nomal_R), (P_Strikeout_InningChange_Nomal_L),
          (P_Strikeout_InningChange_Angry_R), (P_Strikeout_InningChange_Angry_L), (P_warning),
          (Batter_score_01), (Batter_score_02), (Batter_score_03), (Change_Pitcher_R), (Change_Pitcher_L),
          (Change_Defence), (Change_Batter), (Change_Runner), (BehindCatch_Catcher), (IntentionalWalk),
          (IntentionalWalk_R), (IntentionalWalk_L), (AutoPlayCamera_01), (AutoPlayCamera_02),
          (AutoPlayCamera_03), (AutoPlayCamera_04), (AutoPlayCamera_05), (AutoPlayCamera_06),
          (AutoPlayCamera_07), (AutoPlayCamera_08), (AutoPlayCamera_09), (AutoPlayCamera_10),
          (AutoPlayCamera_End), (GameEnd_Good_Bye_Hit_Runer), (GameEnd_Good_Bye_Hit_Ceremony),
          (GameEnd_Good_Bye_BaseRunning), (GameEnd_Good_Bye_Homerun_Runer),
          (GameEnd_Good_Bye_Homerun_TeamRuner), (GameEnd_Good_Bye_Homerun_HomeIn_Ceremony),
          (GameEnd_Win_Team_HighFive_Normal), (GameEnd_Win_Team_Greeting_Normal), (Pitcher_come_R_01),
          (Pitcher_come_R_02), (Pitcher_come_R_03), (Pitcher_come_R_04), (Pitcher_come_R_05),
          (Pitcher_come_R_06), (Pitcher_come_R_07), (Pitcher_come_R_08), (Pitcher_come_R_09),
          (Pitcher_come_L_01), (Pitcher_come_L_02), (Pitcher_come_L_03), (Pitcher_come_L_04),
          (Pitcher_come_L_05), (Pitcher_come_L_06), (Pitcher_come_L_07), (Pitcher_come_L_08),
          (Pitcher_come_L_09), (Batter_come_R_01), (Batter_come_R_02), (Batter_come_R_03),
          (Batter_come_R_04), (Batter_come_R_05), (Batter_come_R_06), (Batter_come_R_07), (Batter_come_R_08),
          (Batter_come_R_09), (Batter_come_R_10), (Batter_come_R_11), (Batter_come_R_12), (Batter_come_R_13),
          (Batter_come_R_14), (Batter_come_R_15), (Batter_come_L_01), (Batter_come_L_02), (Batter_come_L_03),
          (Batter_come_L_04), (Batter_come_L_05), (Batter_come_L_06), (Batter_come_L_07), (Batter_come_L_08),
          (Batter_come_L_09), (Batter_come_L_10), (Batter_come_L_11), (Batter_come_L_12), (Batter_come_L_13),
          (Batter_come_L_14), (Batter_come_L_15), (Wild_Pitch_Defense), (Steal_Defense),
          (Pitcher_ZoomInCam_R), (Pitcher_ZoomInCam_L), (Pitcher_Release_Cam), (Special_Batter_Routine),
          (Special_Pitcher_Routine), (Special_Batter_Batflip), (Special_Batter_Ceremony),
          (Special_Batter_SwingOut), (Display_Stadium_01), (Display_Stadium_02), (Display_Stadium_03),
          (Display_Stadium_04), (Display_Stadium_05), (Display_Stadium_06), (Display_Stadium_07),
          (Display_Stadium_08), (Display_Stadium_09), (Display_Stadium_10), (Display_Stadium_11),
          (Display_Stadium_12), (Display_Stadium_13), (Display_Stadium_14), (Display_Stadium_15),
          (Display_Stadium_16), (Display_Stadium_17), (Display_Stadium_18), (Display_Stadium_19),
          (Display_Stadium_20), (Display_Stadium_21), (Display_Stadium_22), (Display_Stadium_23),
          (Display_Stadium_24), (Display_Stadium_25), (Display_Stadium_26), (Display_Stadium_27),
          (Display_Stadium_28), (Display_Stadium_29), (Display_Stadium_30), (NotOut), (Max))

// The auto-play cameras run from the first to the end marker, which is a camera of its own.
inline constexpr int AutoPlayCameraFirst = static_cast<int>(CameraType::AutoPlayCamera_01);
// Ten above the first, so a loop that stops before it covers cameras 01 to 10, and one that
// includes it adds the end camera.
inline constexpr int AutoPlayCameraEnd = static_cast<int>(CameraType::AutoPlayCamera_End);

// Declared ahead because ICameraData returns a pointer to it, while CameraData itself derives from
// ICameraData.
struct CameraData;

// What the camera setter holds for one camera type: a single row or a random draw among several.
class ICameraData {
public:
    // Virtual so that an owner can delete either kind of holder through this base.
    virtual ~ICameraData() = default;
    // False for a row of type None and for a set without rows.
    virtual bool isValid() const = 0;
    // A set of rows answers with the type of its first row, so its rows are expected to share one
    // type.
    virtual CameraType getType() const = 0;
    // Null when there is nothing to give.
    virtual const CameraData* getData() const = 0;
};

// One camera shot of the setting file. Owned by CameraDataTBL; the camera setter reads it.
struct CameraData : ICameraData {
    // Each field is filled from the file whichever focusType the record names, so a number being
    // present does not show that it is in use.
    struct DOF {
        VESK_ENUM_NESTED(FocusType, int, (Distance, 0), (Position, 1), (Object, 2))

        FocusType focusType = FocusType::Distance;
        Engine::Vector3 focusPosition;
        float focusDistance = 0.0f;
        float aperture = 0.0f;
        float focalLength = 0.0f;
    };

    // The type alone decides. A default-made row is invalid, whatever its other fields hold.
    bool isValid() const override { return type != CameraType::None; }
    CameraType getType() const override { return type; }
    // Points at this very row, so the pointer is good only while the row stays alive and in place;
    // storing a copy of the row breaks that link.
    const CameraData* getData() const override { return this; }

    // Together with the type this is the key that joins a depth-of-field record to its row; a
    // matching number with another type is not enough.
    int no = 0;
    // Plays no part in finding a row: the table's lookup goes by type and level.
    std::string name;
    // Chooses the tracking behaviour independently of the type, so two rows of one type may track
    // differently.
    CameraActionType action = CameraActionType::None;
    CameraType type = CameraType::None;
    // The lowest level at which the row is offered. A _01 row is left out when _00 is asked for
    // and taken for _01 and _02; a _00 row is taken at every level.
    CameraLevel level = CameraLevel::_00;
    Engine::Vector3 position;
    Engine::Vector3 rotation;  // Euler degrees
    float fov = 0.0f;
    // The Windows headers define near and far as macros, so including them before this header
    // would break these two declarations.
    float near = 0.0f;
    float far = 0.0f;
    bool activeName = false;
    bool activeCatcherArm = false;
    // Only a lone dash in the file means no clip. Any other text is kept as it stands, so test for
    // a value before using it.
    std::optional<std::string> animationClip;  // none for "-"
    Engine::Vector3 offset;
    float damping = 0.0f;
    // The file may leave this column out, and the value then stays 0, which looks the same as a
    // written 0.
    float shadowDistance = 0.0f;
    // Set only when the depth-of-field file has a record for this row, so test it before reading.
    // An empty value differs from a record full of zeros.
    std::optional<DOF> dof;
};
