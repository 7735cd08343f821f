/*
 * Keeps every tuning number twice: as a compile-time float member, and as a row in a table of
 * names and values that is built on request. Code that knows which value it wants reads the member
 * directly, while code that works from text or walks the whole set calls Entries(). Adding a
 * constant therefore takes three edits: the member, its row and Count. The members are static
 * constexpr and so implicitly inline since C++17, which lets many sources include this header with
 * no separate definition. A changed value reaches a source when that source is compiled again.
 */
#pragma once

#include <array>
#include <string_view>

namespace Vesk::Mechanism {
// The fixed tuning values of the 3D play: reaction and motion times (s, defence clock), speeds
// (m/s, km/h), distances (m), catch heights (cm), angles (deg) and chances (percent). Built into
// the program, never changed at run time, readable before any defence object exists.
class DDefine {
public:
    // A plain factor with no unit, unlike the times around it.
    static constexpr float Too_Fast_Timescale_Standard = 2.0f;
    static constexpr float Pitcher_Delay = 0.15f;
    static constexpr float Pitcher_CatchTime_Min = 0.8f;
    static constexpr float Default_Base_Cover_Delay = 0.1f;
    // Centimetres, while the arm lengths just below are in metres. Both are bare floats, so the
    // compiler accepts a mix: divide by 100 first, which turns 180 into 1.8 m.
    static constexpr float NormalFlyCatchHeight = 180.0f;
    // The three reaches are separate values for separate cases: 0.9 in general, 0.6 for a catch on
    // the run and 0.4 for a toss. A ball 0.7 m away is within the first and outside the other two.
    static constexpr float ArmStretchLength = 0.9f;
    static constexpr float ArmStretchLength_Toss = 0.4f;
    static constexpr float ArmStretchLength_RunCatch = 0.6f;
    static constexpr float CatchReactionTime = 0.4f;
    // Counts are stored as floats too, because a row of Entries() has a float value. Convert
    // explicitly where an integer is needed, such as a loop bound. The bound and roll counts are
    // equal now but can be tuned apart.
    static constexpr float BoundCatchCalcCount = 9.0f;
    static constexpr float RollCatchCalcCount = 9.0f;
    static constexpr float Mound_Dist = 18.8f;
    static constexpr float Mound_Radius = 3.0f;
    static constexpr float Relay_Dist_From_Mound = 30.0f;
    static constexpr float Relay_Dist_From_Catcher = 30.0f;
    // The class uses two speed units and nothing in the type tells them apart. 36 km/h is 10 m/s,
    // so a mix-up is wrong by a factor of 3.6; check the unit at the place of use before comparing
    // two speeds.
    static constexpr float Catch_Speed_Best = 5.0f;
    // The three cover speeds are not declared in order of size: 5.0, then 2.5, then 4.0. Walk is
    // slower than Slow. Read as m/s, 20 m takes 4 s at Best, 5 s at Slow and 8 s at Walk.
    static constexpr float Base_Cover_Speed_Best = 5.0f;
    static constexpr float Base_Cover_Speed_Walk = 2.5f;
    static constexpr float Base_Cover_Speed_Slow = 4.0f;
    static constexpr float Temp_Throw_Speed_InField = 40.0f;
    static constexpr float Temp_Throw_Speed_OutField = 30.0f;
    // These four work as one timeline. A turn that starts after 0.1 s and lasts 0.5 s is over at
    // 0.6 s, well inside the 3.0 s restart time. Lengthening the duration past the restart time
    // would let a new turn overlap the old one.
    static constexpr float Stand_Turn_Recheck_Time = 0.1f;
    static constexpr float Stand_Turn_Restart_Time = 3.0f;
    static constexpr float Stand_Turn_Rotate_StartTime = 0.1f;
    static constexpr float Stand_Turn_Rotate_Duration = 0.5f;
    // The shortest of the catch times here: 0.1 s, then 0.15 s for the delay and 0.2 s for the
    // motion. Keep it the smallest if it is to act as a floor for the other two.
    static constexpr float Minimum_Catch_Delay = 0.1f;
    static constexpr float Throw_Catch_Delay = 0.15f;
    static constexpr float Throw_Catch_Motion_Time = 0.2f;
    // The infield throw is 0.3 s quicker than the general one, and the toss motion at 0.5 s lies
    // between them. A toss is therefore slower to get away than an infield throw, which matters
    // when the two are weighed against a runner's time.
    static constexpr float General_Throw_Time_Infield = 0.4f;
    static constexpr float General_Throw_Time = 0.7f;
    static constexpr float Toss_Motion_Time = 0.5f;
    static constexpr float General_Throw_Delay_Time = 1.0f;
    static constexpr float Default_Tag_Ready_Time = 0.45f;
    // Degrees, as is the 40 below. The standard trigonometric functions take radians, so convert
    // first: 15 degrees is about 0.262 rad.
    static constexpr float Tag_Front_Catch_Angle = 15.0f;
    static constexpr float Tag_Player_Angle = 40.0f;
    static constexpr float Tag_End_Delay_Time = 2.0f;
    // Reaching with the hand takes 0.35 s, 0.1 s less than Default_Tag_Ready_Time. Raising it
    // above 0.45 would reverse which of the two ends first.
    static constexpr float Tag_Hand_Reach_Time = 0.35f;
    static constexpr float Default_Tag_Judge_Margin = 0.1f;
    static constexpr float Hold_Throw_Sample = 0.45f;
    static constexpr float Hold_Throw_ReadyTime = 0.5f;
    static constexpr float Default_Rotation_Time = 0.5f;
    static constexpr float Fast_Rotation_Time = 0.2f;
    static constexpr float Base_Reach_Stop_Time = 0.3f;
    static constexpr float Ground_Arrive_Stop_Time = 0.1f;
    // The margin at home is slightly wider than elsewhere. A gap of 0.28 s is outside 0.25 but
    // inside 0.3, so the same gap counts as tight at home and not at another base.
    static constexpr float Defense_Tight_Margin = 0.25f;
    static constexpr float Defense_Tight_Margin_Home = 0.3f;
    // The three idle waits differ by situation: 0.8 s after a tag, 0.5 s for the NotOut case and
    // 0.1 s otherwise. At 60 updates a second, 0.1 s is about six updates.
    static constexpr float Idle_Check_Time_After_Tag = 0.8f;
    static constexpr float Idle_Check_Time = 0.1f;
    static constexpr float Idle_Check_Time_NotOut = 0.5f;
    static constexpr float Catch_LookAt_Weight = 1.0f;
    // The toss limit has two sizes. A target 12 m away is beyond the ordinary 10 m but within the
    // 15 m allowed when the base player is late.
    static constexpr float Toss_Distance = 10.0f;
    static constexpr float Toss_Distance_Max_BasePlayerLate = 15.0f;
    // Lower and upper limit of one range, so the first must stay below the second; std::clamp has
    // undefined behaviour when its low bound is above its high bound. With these values 0.2 s is
    // raised to 0.3 and 1.0 s is cut to 0.8.
    static constexpr float Toss_ThrowTime_Min = 0.3f;
    static constexpr float Toss_ThrowTime_Max = 0.8f;
    static constexpr float Base_Step_Action_Time = 0.3f;
    static constexpr float Base_Step_Delay_Time = 1.0f;
    // Lies below Toss_Distance, so the two ranges overlap: 7 m is over the throw minimum and also
    // under the toss limit. Where both are tested, the order of the tests decides between throw
    // and toss.
    static constexpr float Min_Throw_Dist = 5.0f;
    static constexpr float WalkSpeed = 1.2f;
    static constexpr float Infielder_Backup_Max_Dist = 40.0f;
    static constexpr float Infielder_Catch_Max_Dist = 50.0f;
    static constexpr float Infielder_Texas_Hustle_Max_Dist = 20.0f;
    static constexpr float Infielder_Relay_Max_Position = 55.0f;
    static constexpr float Easy_High_Fly_Remain_Time = 0.7f;
    static constexpr float Easy_High_Fly_Height = 1.5f;
    // Distance and time belong together, here and in the Dynamic pair below. 0.8 m in 0.6 s is
    // about 1.33 m/s, and 2.0 m in 0.75 s is about 2.67 m/s, twice as fast. Changing one half of a
    // pair also changes the speed it implies.
    static constexpr float Easy_Catch_Motion_Dist_Standard = 0.8f;
    static constexpr float Easy_Catch_Motion_Time_Standard = 0.6f;
    static constexpr float Easy_Catch_Speed_Standard = 5.0f;
    static constexpr float Dynamic_Catch_Motion_Dist_Standard = 2.0f;
    static constexpr float Dynamic_Catch_Motion_Time_Standard = 0.75f;
    // Centimetres, like the four catch heights that follow. A ball at 1.5 m is 150 on this scale
    // and falls between Low and High.
    static constexpr float Hustle_Low_Height = 100.0f;
    static constexpr float Hustle_High_Height = 200.0f;
    // The four heights rise 75, 150, 165, 225 and so cut the range into bands. A ball at 160 cm is
    // above the waist value and below the head value. Tests that run through them in turn rely on
    // this rising order, so a tuned value must stay between its neighbours.
    static constexpr float Low_Catch_Height = 75.0f;
    static constexpr float Waist_Hight_Catch_Height = 150.0f;
    static constexpr float Head_Hight_Catch_Height = 165.0f;
    static constexpr float Height_High_Catch_Height = 225.0f;
    static constexpr float Throw_Tough_Max_Dist = 80.0f;
    static constexpr float Outfielder_Throw_NotPerfect_Dist = 30.0f;
    static constexpr float Throw_OneBound_BoundPos = 0.05f;
    static constexpr float Throw_OneBound_BoundPos2 = 0.15f;
    static constexpr float Long_Hit_Dist_From_Base2 = 55.0f;
    static constexpr float Long_Fly_Dist = 75.0f;
    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    // Chances run from 0 to 100, not from 0 to 1. Compared with a draw from 0 to 1, a 20 would
    // succeed every time; divide by 100 or draw up to 100.
    static constexpr float OneBound_Probability = 20.0f;
    static constexpr float OneBound_Max_Probability = 100.0f;
    static constexpr float Default_Tag_Dist = 1.0f;
    static constexpr float Full_Speed_Reach_Dist = 10.0f;
    // Delay plus duration gives the end of the turn: 0.2 + 0.4 = 0.6 s in general and 0.1 + 0.3 =
    // 0.4 s for the pitcher. Both finish before Run_Rotate_End_Time at 1.1 s, which should stay
    // the latest of these when the others are tuned.
    static constexpr float Run_Rotate_Delay = 0.2f;
    static constexpr float Pitcher_Run_Rotate_Delay = 0.1f;
    static constexpr float Run_Rotate_Duration = 0.4f;
    static constexpr float Fast_Run_Rotate_Duration = 0.1f;
    static constexpr float Pitcher_Run_Rotate_Duration = 0.3f;
    static constexpr float Run_Rotate_End_Time = 1.1f;
    static constexpr float Hustle_Ball_Height_Max = 4.25f;
    static constexpr float Hustle_Ball_Distance_Giveup = 7.0f;
    static constexpr float Hustle_Motion_Time = 0.55f;
    static constexpr float LineDrive_Hustle_Distance_Max = 1.5f;
    static constexpr float Hustle_Catcher_Dist = 10.0f;
    static constexpr float Hustle_Diving_Dist = 2.0f;
    // Start speed, full speed and the distance between them describe one run-up. On a
    // straight-line ramp, halfway through the 5.0 m the speed would be 4.75, midway between 2.0
    // and 7.5. The distance must stay above zero for such a division.
    static constexpr float Hustle_Start_Speed = 2.0f;
    static constexpr float Hustle_Full_Speed = 7.5f;
    static constexpr float Hustle_FullSpeed_Dist = 5.0f;
    static constexpr float Infielder_Hustle_Ball_Min_Speed = 15.0f;
    // The default distance has to stay within the maximum below, 20 against 50, or a fallback to
    // the default would break the limit.
    static constexpr float Infielder_Hustle_Ball_Default_Dist = 20.0f;
    static constexpr float Infielder_Hustle_Ball_Max_Dist = 50.0f;
    // There are two ranges for fence play, 1 to 4 and 3 to 10, and they overlap. A distance of 2
    // is in the Force range alone, 6 is in the plain range alone and 3.5 is in both, so the order
    // of the tests matters there.
    static constexpr float FencePlayMinDistForce = 1.0f;
    static constexpr float FencePlayMaxDistForce = 4.0f;
    static constexpr float FencePlayMinDist = 3.0f;
    static constexpr float FencePlayMaxDist = 10.0f;
    static constexpr float FenceHitDelay = 1.5f;
    static constexpr float Yield1BToPTime = 2.5f;
    static constexpr float Yield1BTo2BTime = 3.0f;
    // The general reach for a line drive is 2.5 and the pitcher's is 1.0, so a ball passing 2 m
    // from the fielder counts for others but not for the pitcher.
    static constexpr float LineDriveDist = 2.5f;
    static constexpr float PitcherLineDriveDist = 1.0f;
    static constexpr float LineDriveZRange = 1.0f;
    // The window runs from 0.3 s to 1.0 s, and the easy limit extends it to 2.5 s. A ball arriving
    // in 1.5 s is past the normal maximum but still under the easy one, so the easy limit must
    // remain the larger.
    static constexpr float LineDriveMinTime = 0.3f;
    static constexpr float LineDriveMaxTime = 1.0f;
    static constexpr float EasyLineDriveMaxTime = 2.5f;
    static constexpr float Approching_Base_Time = 0.5f;
    // The double play form waits 0.5 s less, so at 1.8 s the ordinary check is still open while
    // the double play check has run out.
    static constexpr float WaitCatchCheckMaxTime = 2.0f;
    static constexpr float WaitCatchCheckMaxTime_DoublePlay = 1.5f;
    static constexpr float Stand_Turn_Minimum_Angle = 45.0f;
    static constexpr float Out_Side_Check_Range = 0.5f;
    // The two corrections are reciprocals: 1.25 x 0.8 = 1. Used as scale factors they turn the
    // pair 4 and 5 into 5 and 4 and leave the product unchanged. Tuning one alone breaks that
    // balance.
    static constexpr float Ground_Bound_Angle_Correction_X = 1.25f;
    static constexpr float Ground_Bound_Angle_Correction_Y = 0.8f;
    static constexpr float Safe_Catch_Distance_Diff = 5.0f;
    static constexpr float Safe_Catch_Time_Diff = 1.0f;
    // At zero, a random amount scaled by this value vanishes, leaving the result the same from
    // play to play.
    static constexpr float Ground_Ball_Safe_Catch_Infielder_Random = 0.0f;
    // A runner on base shortens the limit by half a second: a catch at 2.2 s is within 2.5 but
    // beyond 2.0.
    static constexpr float Safe_Catch_Time_Max = 2.5f;
    static constexpr float Safe_Catch_Time_Max_RunnerExist = 2.0f;
    static constexpr float Safe_Catch_Max_Infield_Dist = 50.0f;
    // Equal to the diving delay below but a separate constant, so changing one does not move the
    // other.
    static constexpr float Running_Catch_Delay = 0.4f;
    static constexpr float Diving_Catch_Delay = 0.4f;
    static constexpr float InningEnd_Rotation_Time = 0.5f;
    static constexpr float InningEnd_Rotation_Time_P = 1.5f;
    static constexpr float Default_Rounding_Start_Delay = 1.0f;
    static constexpr float Rounding_Speed_Min_Time = 1.0f;
    // A divisor by its name, so it must not be set to zero. Divided by it, 30 becomes 1.5.
    static constexpr float Rounding_Speed_Devider = 20.0f;
    static constexpr float Pitcher_Fly_Look_Reaction_Min_Dist = 30.0f;
    static constexpr float Pitcher_Fly_Look_Reaction_Max_Dist = 55.0f;
    static constexpr float Pitcher_Fly_Look_Reaction_Min_Height = 20.0f;
    // Not on the centimetre scale of Height_High_Catch_Height: read as metres, 2.25 is the same
    // height as the 225 there. Comparing the two numbers directly would make nearly every ball
    // look low.
    static constexpr float CatchableBoundBall_Height = 2.25f;
    static constexpr float Jump_Catch_Height = 2.85f;
    // The four delays grow with the size of the mishap: 0.25 s for a juggle, 0.6 s for a lost
    // ball, 1.0 s for one lost on a throw and 2.2 s for a missed dive. Keep the order when tuning,
    // or a worse mistake would cost less time.
    static constexpr float JuggleDelay = 0.25f;
    static constexpr float LoseBallDelay = 0.6f;
    static constexpr float ThrowLoseBallDelay = 1.0f;
    static constexpr float DivingMissDelay = 2.2f;
    static constexpr float RunnerRunCheckMinTime = 3.0f;
    // The maximum is declared before the minimum here, the reverse of most pairs in this class.
    // Take care when passing them to std::clamp, which wants the low bound, 3, first.
    static constexpr float Pitcher_Defense_Max_Dist = 18.0f;
    static constexpr float Pitcher_Defense_Min_Dist = 3.0f;
    static constexpr float Easy_To_1B_3B_SS_MotionTime = 1.87f;
    static constexpr float Easy_To_1B_P_MotionTime = 1.367f;
    static constexpr float Easy_To_1B_Common_MotionTime = 1.0f;
    static constexpr float Easy_To_1B_Min_Time_Margin = 0.4f;
    static constexpr float Easy_To_1B_Min_Dist_Margin = 8.0f;
    static constexpr float Avoid_Throw_Ball_Time = 5.0f;
    static constexpr float Max_JumpCatch_Angle = 35.0f;
    // Short and long are a third and two thirds of a second and add up to 1.0 s.
    static constexpr float Bang_Bang_Play_Short_Tag_MotionTime = 0.333f;
    static constexpr float Bang_Bang_Play_Long_Tag_MotionTime = 0.667f;
    // Stored as a positive number although it is the margin on the minus side, so it has to be
    // subtracted. Around a time of 4.0 s the window runs from 3.5 to 5.0 s, longer after than
    // before.
    static constexpr float Bang_Bang_Play_Minus_Margin = 0.5f;
    static constexpr float Bang_Bang_Play_Plus_Margin = 1.0f;
    static constexpr float FakeRunnerCheckTimeMargin = 0.9f;
    static constexpr float NotOutThrowLeft_Percent = 100.0f;
    static constexpr float Catcher_FoulFly_StandUp_Time = 1.3f;
    static constexpr float Catcher_FoulFly_StandUp_Dist = 5.0f;
    static constexpr float Catcher_FoulFly_StandUp_Delay = 0.25f;
    // On the 0 to 100 scale, so 30 means three times in ten, 100 means every time and 50 means
    // half the time.
    static constexpr float Motion_Catcher_Helmet_Drop_Percent = 30.0f;
    static constexpr float Motion_Defender_Cap_Drop_Percent = 100.0f;
    static constexpr float Motion_Runner_Helmet_Drop_Percent = 50.0f;
    static constexpr float Judgement_Action_Start_Time = 0.3f;
    static constexpr float Judgement_Rotate_Time = 0.4f;
    // Read as m/s, a 9 m move takes 2 s at this speed and 4.5 s at the walking speed below.
    static constexpr float Judgement_Move_Speed = 4.5f;
    static constexpr float Judgement_Walk_Speed = 2.0f;
    static constexpr float Judgement_Addtional_Rotate_Margin = 2.0f;
    static constexpr float Judgement_1B_MoveMotionTime = 1.0f;
    static constexpr float Judgement_2B_MoveMotionTime = 1.0f;
    static constexpr float Judgement_3B_MoveMotionTime = 1.0f;
    static constexpr float Judgement_HB_MoveMotionTime = 2.1f;
    // One degree lies between the fair and the foul limit. An angle of 43.5 is past the first and
    // short of the second, so testing against one limit is not the same as negating a test against
    // the other.
    static constexpr float Judgement_Fair_Angle = 43.0f;
    static constexpr float Judgement_Foul_Anlge = 44.0f;

    // One row of the table. The name views a string literal, which lives as long as the program,
    // so a copied row stays valid after the array is gone. Compare value with a float literal or a
    // tolerance: 0.1f is not equal to the double 0.1.
    struct Entry {
        std::string_view name;
        float value;
    };
    // Must match the rows in Entries(). Too many rows fail to compile, but too few compile and
    // leave rows at the end with an empty name and the value 0. It stands before Entries() because
    // the return type uses it.
    static constexpr int Count = 179;
    // Every constant in declaration order, for the developer console and the checks.
    static constexpr std::array<Entry, Count> Entries() {
        // The array is built and returned by value, so a caller that looks up many names should
        // keep one copy. Each name is typed by hand beside its constant and the compiler does not
        // compare them: a renamed member needs its string changed too, and a row pasted with the
        // wrong member would show a false value.
        return {{
            {"Too_Fast_Timescale_Standard", Too_Fast_Timescale_Standard},
            {"Pitcher_Delay", Pitcher_Delay},
            {"Pitcher_CatchTime_Min", Pitcher_CatchTime_Min},
            {"Default_Base_Cover_Delay", Default_Base_Cover_Delay},
            {"NormalFlyCatchHeight", NormalFlyCatchHeight},
            {"ArmStretchLength", ArmStretchLength},
            {"ArmStretchLength_Toss", ArmStretchLength_Toss},
            {"ArmStretchLength_RunCatch", ArmStretchLength_RunCatch},
            {"CatchReactionTime", CatchReactionTime},
            {"BoundCatchCalcCount", BoundCatchCalcCount},
            {"RollCatchCalcCount", RollCatchCalcCount},
            {"Mound_Dist", Mound_Dist},
            {"Mound_Radius", Mound_Radius},
            {"Relay_Dist_From_Mound", Relay_Dist_From_Mound},
            {"Relay_Dist_From_Catcher", Relay_Dist_From_Catcher},
            {"Catch_Speed_Best", Catch_Speed_Best},
            {"Base_Cover_Speed_Best", Base_Cover_Speed_Best},
            {"Base_Cover_Speed_Walk", Base_Cover_Speed_Walk},
            {"Base_Cover_Speed_Slow", Base_Cover_Speed_Slow},
            {"Temp_Throw_Speed_InField", Temp_Throw_Speed_InField},
            {"Temp_Throw_Speed_OutField", Temp_Throw_Speed_OutField},
            {"Stand_Turn_Recheck_Time", Stand_Turn_Recheck_Time},
            {"Stand_Turn_Restart_Time", Stand_Turn_Restart_Time},
            {"Stand_Turn_Rotate_StartTime", Stand_Turn_Rotate_StartTime},
            {"Stand_Turn_Rotate_Duration", Stand_Turn_Rotate_Duration},
            {"Minimum_Catch_Delay", Minimum_Catch_Delay},
            {"Throw_Catch_Delay", Throw_Catch_Delay},
            {"Throw_Catch_Motion_Time", Throw_Catch_Motion_Time},
            {"General_Throw_Time_Infield", General_Throw_Time_Infield},
            {"General_Throw_Time", General_Throw_Time},
            {"Toss_Motion_Time", Toss_Motion_Time},
            {"General_Throw_Delay_Time", General_Throw_Delay_Time},
            {"Default_Tag_Ready_Time", Default_Tag_Ready_Time},
            {"Tag_Front_Catch_Angle", Tag_Front_Catch_Angle},
            {"Tag_Player_Angle", Tag_Player_Angle},
            {"Tag_End_Delay_Time", Tag_End_Delay_Time},
            {"Tag_Hand_Reach_Time", Tag_Hand_Reach_Time},
            {"Default_Tag_Judge_Margin", Default_Tag_Judge_Margin},
            {"Hold_Throw_Sample", Hold_Throw_Sample},
            {"Hold_Throw_ReadyTime", Hold_Throw_ReadyTime},
            {"Default_Rotation_Time", Default_Rotation_Time},
            {"Fast_Rotation_Time", Fast_Rotation_Time},
            {"Base_Reach_Stop_Time", Base_Reach_Stop_Time},
            {"Ground_Arrive_Stop_Time", Ground_Arrive_Stop_Time},
            {"Defense_Tight_Margin", Defense_Tight_Margin},
            {"Defense_Tight_Margin_Home", Defense_Tight_Margin_Home},
            {"Idle_Check_Time_After_Tag", Idle_Check_Time_After_Tag},
            {"Idle_Check_Time", Idle_Check_Time},
            {"Idle_Check_Time_NotOut", Idle_Check_Time_NotOut},
            {"Catch_LookAt_Weight", Catch_LookAt_Weight},
            {"Toss_Distance", Toss_Distance},
            {"Toss_Distance_Max_BasePlayerLate", Toss_Distance_Max_BasePlayerLate},
            {"Toss_ThrowTime_Min", Toss_ThrowTime_Min},
            {"Toss_ThrowTime_Max", Toss_ThrowTime_Max},
            {"Base_Step_Action_Time", Base_Step_Action_Time},
            {"Base_Step_Delay_Time", Base_Step_Delay_Time},
            {"Min_Throw_Dist", Min_Throw_Dist},
            {"WalkSpeed", WalkSpeed},
            {"Infielder_Backup_Max_Dist", Infielder_Backup_Max_Dist},
            {"Infielder_Catch_Max_Dist", Infielder_Catch_Max_Dist},
            {"Infielder_Texas_Hustle_Max_Dist", Infielder_Texas_Hustle_Max_Dist},
            {"Infielder_Relay_Max_Position", Infielder_Relay_Max_Position},
            {"Easy_High_Fly_Remain_Time", Easy_High_Fly_Remain_Time},
            {"Easy_High_Fly_Height", Easy_High_Fly_Height},
            {"Easy_Catch_Motion_Dist_Standard", Easy_Catch_Motion_Dist_Standard},
            {"Easy_Catch_Motion_Time_Standard", Easy_Catch_Motion_Time_Standard},
            {"Easy_Catch_Speed_Standard", Easy_Catch_Speed_Standard},
            {"Dynamic_Catch_Motion_Dist_Standard", Dynamic_Catch_Motion_Dist_Standard},
            {"Dynamic_Catch_Motion_Time_Standard", Dynamic_Catch_Motion_Time_Standard},
            {"Hustle_Low_Height", Hustle_Low_Height},
            {"Hustle_High_Height", Hustle_High_Height},
            {"Low_Catch_Height", Low_Catch_Height},
            {"Waist_Hight_Catch_Height", Waist_Hight_Catch_Height},
            {"Head_Hight_Catch_Height", Head_Hight_Catch_Height},
            {"Height_High_Catch_Height", Height_High_Catch_Height},
            {"Throw_Tough_Max_Dist", Throw_Tough_Max_Dist},
            {"Outfielder_Throw_NotPerfect_Dist", Outfielder_Throw_NotPerfect_Dist},
            {"Throw_OneBound_BoundPos", Throw_OneBound_BoundPos},
            {"Throw_OneBound_BoundPos2", Throw_OneBound_BoundPos2},
            {"Long_Hit_Dist_From_Base2", Long_Hit_Dist_From_Base2},
            {"Long_Fly_Dist", Long_Fly_Dist},
            {"Ball_Bounce_Correction_Max", Ball_Bounce_Correction_Max},
            {"OneBound_Probability", OneBound_Probability},
            {"OneBound_Max_Probability", OneBound_Max_Probability},
            {"Default_Tag_Dist", Default_Tag_Dist},
            {"Full_Speed_Reach_Dist", Full_Speed_Reach_Dist},
            {"Run_Rotate_Delay", Run_Rotate_Delay},
            {"Pitcher_Run_Rotate_Delay", Pitcher_Run_Rotate_Delay},
            {"Run_Rotate_Duration", Run_Rotate_Duration},
            {"Fast_Run_Rotate_Duration", Fast_Run_Rotate_Duration},
            {"Pitcher_Run_Rotate_Duration", Pitcher_Run_Rotate_Duration},
            {"Run_Rotate_End_Time", Run_Rotate_End_Time},
            {"Hustle_Ball_Height_Max", Hustle_Ball_Height_Max},
            {"Hustle_Ball_Distance_Giveup", Hustle_Ball_Distance_Giveup},
            {"Hustle_Motion_Time", Hustle_Motion_Time},
            {"LineDrive_Hustle_Distance_Max", LineDrive_Hustle_Distance_Max},
            {"Hustle_Catcher_Dist", Hustle_Catcher_Dist},
            {"Hustle_Diving_Dist", Hustle_Diving_Dist},
            {"Hustle_Start_Speed", Hustle_Start_Speed},
            {"Hustle_Full_Speed", Hustle_Full_Speed},
            {"Hustle_FullSpeed_Dist", Hustle_FullSpeed_Dist},
            {"Infielder_Hustle_Ball_Min_Speed", Infielder_Hustle_Ball_Min_Speed},
            {"Infielder_Hustle_Ball_Default_Dist", Infielder_Hustle_Ball_Default_Dist},
            {"Infielder_Hustle_Ball_Max_Dist", Infielder_Hustle_Ball_Max_Dist},
            {"FencePlayMinDistForce", FencePlayMinDistForce},
            {"FencePlayMaxDistForce", FencePlayMaxDistForce},
            {"FencePlayMinDist", FencePlayMinDist},
            {"FencePlayMaxDist", FencePlayMaxDist},
            {"FenceHitDelay", FenceHitDelay},
            {"Yield1BToPTime", Yield1BToPTime},
            {"Yield1BTo2BTime", Yield1BTo2BTime},
            {"LineDriveDist", LineDriveDist},
            {"PitcherLineDriveDist", PitcherLineDriveDist},
            {"LineDriveZRange", LineDriveZRange},
            {"LineDriveMinTime", LineDriveMinTime},
            {"LineDriveMaxTime", LineDriveMaxTime},
            {"EasyLineDriveMaxTime", EasyLineDriveMaxTime},
            {"Approching_Base_Time", Approching_Base_Time},
            {"WaitCatchCheckMaxTime", WaitCatchCheckMaxTime},
            {"WaitCatchCheckMaxTime_DoublePlay", WaitCatchCheckMaxTime_DoublePlay},
            {"Stand_Turn_Minimum_Angle", Stand_Turn_Minimum_Angle},
            {"Out_Side_Check_Range", Out_Side_Check_Range},
            {"Ground_Bound_Angle_Correction_X", Ground_Bound_Angle_Correction_X},
            {"Ground_Bound_Angle_Correction_Y", Ground_Bound_Angle_Correction_Y},
            {"Safe_Catch_Distance_Diff", Safe_Catch_Distance_Diff},
            {"Safe_Catch_Time_Diff", Safe_Catch_Time_Diff},
            {"Ground_Ball_Safe_Catch_Infielder_Random", Ground_Ball_Safe_Catch_Infielder_Random},
            {"Safe_Catch_Time_Max", Safe_Catch_Time_Max},
            {"Safe_Catch_Time_Max_RunnerExist", Safe_Catch_Time_Max_RunnerExist},
            {"Safe_Catch_Max_Infield_Dist", Safe_Catch_Max_Infield_Dist},
            {"Running_Catch_Delay", Running_Catch_Delay},
            {"Diving_Catch_Delay", Diving_Catch_Delay},
            {"InningEnd_Rotation_Time", InningEnd_Rotation_Time},
            {"InningEnd_Rotation_Time_P", InningEnd_Rotation_Time_P},
            {"Default_Rounding_Start_Delay", Default_Rounding_Start_Delay},
            {"Rounding_Speed_Min_Time", Rounding_Speed_Min_Time},
            {"Rounding_Speed_Devider", Rounding_Speed_Devider},
            {"Pitcher_Fly_Look_Reaction_Min_Dist", Pitcher_Fly_Look_Reaction_Min_Dist},
            {"Pitcher_Fly_Look_Reaction_Max_Dist", Pitcher_Fly_Look_Reaction_Max_Dist},
            {"Pitcher_Fly_Look_Reaction_Min_Height", Pitcher_Fly_Look_Reaction_Min_Height},
            {"CatchableBoundBall_Height", CatchableBoundBall_Height},
            {"Jump_Catch_Height", Jump_Catch_Height},
            {"JuggleDelay", JuggleDelay},
            {"LoseBallDelay", LoseBallDelay},
            {"ThrowLoseBallDelay", ThrowLoseBallDelay},
            {"DivingMissDelay", DivingMissDelay},
            {"RunnerRunCheckMinTime", RunnerRunCheckMinTime},
            {"Pitcher_Defense_Max_Dist", Pitcher_Defense_Max_Dist},
            {"Pitcher_Defense_Min_Dist", Pitcher_Defense_Min_Dist},
            {"Easy_To_1B_3B_SS_MotionTime", Easy_To_1B_3B_SS_MotionTime},
            {"Easy_To_1B_P_MotionTime", Easy_To_1B_P_MotionTime},
            {"Easy_To_1B_Common_MotionTime", Easy_To_1B_Common_MotionTime},
            {"Easy_To_1B_Min_Time_Margin", Easy_To_1B_Min_Time_Margin},
            {"Easy_To_1B_Min_Dist_Margin", Easy_To_1B_Min_Dist_Margin},
            {"Avoid_Throw_Ball_Time", Avoid_Throw_Ball_Time},
            {"Max_JumpCatch_Angle", Max_JumpCatch_Angle},
            {"Bang_Bang_Play_Short_Tag_MotionTime", Bang_Bang_Play_Short_Tag_MotionTime},
            {"Bang_Bang_Play_Long_Tag_MotionTime", Bang_Bang_Play_Long_Tag_MotionTime},
            {"Bang_Bang_Play_Minus_Margin", Bang_Bang_Play_Minus_Margin},
            {"Bang_Bang_Play_Plus_Margin", Bang_Bang_Play_Plus_Margin},
            {"FakeRunnerCheckTimeMargin", FakeRunnerCheckTimeMargin},
            {"NotOutThrowLeft_Percent", NotOutThrowLeft_Percent},
            {"Catcher_FoulFly_StandUp_Time", Catcher_FoulFly_StandUp_Time},
            {"Catcher_FoulFly_StandUp_Dist", Catcher_FoulFly_StandUp_Dist},
            {"Catcher_FoulFly_StandUp_Delay", Catcher_FoulFly_StandUp_Delay},
            {"Motion_Catcher_Helmet_Drop_Percent", Motion_Catcher_Helmet_Drop_Percent},
            {"Motion_Defender_Cap_Drop_Percent", Motion_Defender_Cap_Drop_Percent},
            {"Motion_Runner_Helmet_Drop_Percent", Motion_Runner_Helmet_Drop_Percent},
            {"Judgement_Action_Start_Time", Judgement_Action_Start_Time},
            {"Judgement_Rotate_Time", Judgement_Rotate_Time},
            {"Judgement_Move_Speed", Judgement_Move_Speed},
            {"Judgement_Walk_Speed", Judgement_Walk_Speed},
            {"Judgement_Addtional_Rotate_Margin", Judgement_Addtional_Rotate_Margin},
            {"Judgement_1B_MoveMotionTime", Judgement_1B_MoveMotionTime},
            {"Judgement_2B_MoveMotionTime", Judgement_2B_MoveMotionTime},
            {"Judgement_3B_MoveMotionTime", Judgement_3B_MoveMotionTime},
            {"Judgement_HB_MoveMotionTime", Judgement_HB_MoveMotionTime},
            {"Judgement_Fair_Angle", Judgement_Fair_Angle},
            {"Judgement_Foul_Anlge", Judgement_Foul_Anlge},
        }};
    }
};

}  // namespace Vesk::Mechanism
