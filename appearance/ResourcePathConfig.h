/*
 * Holds compile-time strings only; nothing here joins, formats or checks them. They come in
 * several shapes that are not interchangeable: complete asset paths, folders ending in "/",
 * folders without it, bare names and patterns with numbered places. Code that uses one must know
 * its shape to build a correct key.
 */
#pragma once

#include <string_view>

// Fixed folders, asset names and default motion names of the appearance resources.
struct ResourcePathConfig {
    static constexpr std::string_view g_AniCtrlDefender = "Player/Animator/PlayerCommon/Defence/Animator_DEF";
    static constexpr std::string_view g_AniCtrlOffense = "Player/Animator/PlayerCommon/Offense/Animator_OFF";
    static constexpr std::string_view g_AniCtrlAttackerL = "Player/Animator/PlayerCommon/Attack/new_atk_l";
    static constexpr std::string_view g_AniCtrlAttackerR = "Player/Animator/PlayerCommon/Attack/new_atk_r";
    static constexpr std::string_view g_AniCtrlJudge = "Player/Animator/PlayerCommon/Judge/Animator_Judge";
    static constexpr std::string_view g_AniCtrlJudgeCH = "Player/Animator/PlayerCommon/Judge/Animator_Judge_CH";
    // The name of an animator layer, not a path like its neighbours.
    static constexpr std::string_view g_AnimatorLayerDefender = "DEFENCE_LAYER";
    static constexpr std::string_view g_PlayerBaseModelPath = "Player/Model/PlayerCommon";
    static constexpr std::string_view g_PlayerLowModelPath = "Player/Model/Player_Low";
    static constexpr std::string_view g_JudgeAModelPath = "Player/Model/Judgment_A_01_H";
    static constexpr std::string_view g_JudgeBModelPath = "Player/Model/Judgment_B_01_H";
    static constexpr std::string_view g_ShadowModelPath = "Player/Model/PlayerShadow";
    // The closing "/" lets an asset name be appended directly. Code that adds its own separator,
    // as IsSafeAssetKey does, would get a double one.
    static constexpr std::string_view g_PathAnimatorSpecial = "Animator/PlayerSpecial/";
    static constexpr std::string_view g_PathPlayerMeshItem = "Player/Mesh/";
    static constexpr std::string_view g_PathPlayerMaterial = "Player/Materials/";
    static constexpr std::string_view g_PathPlayerTextureBackName = "Player/Texture/BackName/";
    static constexpr std::string_view g_PathPlayerTextureBackNumber = "Player/Texture/BackNumber/";
    static constexpr std::string_view g_PathPlayerTextureFace = "Player/Texture/Face/";
    static constexpr std::string_view g_PathPlayerTextureParts = "Player/Texture/Parts/";
    static constexpr std::string_view g_PathPlayerTextureTeam = "Player/Texture/Team/";
    // The same folder as g_PathPlayerTextureFace, whereas the parts and team normals have a
    // "00_normal" folder of their own.
    static constexpr std::string_view g_PathPlayerNormalFace = "Player/Texture/Face/";
    // No closing "/", unlike the face and team folders beside it, so a separator is needed before
    // the asset name.
    static constexpr std::string_view g_PathPlayerNormalParts = "Player/Texture/Parts/00_normal";
    static constexpr std::string_view g_PathPlayerNormalTeam = "Player/Texture/Team/00_normal/";
    static constexpr std::string_view g_PathStadiumCommon = "Stadium/A_Common/";
    // Both places must be filled before use: "X" and "Y" give "Stadium/X/Texture/Y/".
    static constexpr std::string_view g_PathStadium = "Stadium/{0}/Texture/{1}/";
    static constexpr std::string_view g_PathLoadingTexture = "Texture/Loading/";
    static constexpr std::string_view g_PathEmblumTexture = "Texture/Emblem/";
    static constexpr std::string_view g_PathIconTexture = "Texture/Icon/";
    static constexpr std::string_view g_PathPlayerPhotoTexture = "PlayerPhoto";
    static constexpr std::string_view g_PathTextureStadiumIcon = "StadiumIcon";
    static constexpr std::string_view g_PathTextureStadium = "Texture/Stadium/";
    // Has a single place and begins with it, so the value put in supplies the start of the path:
    // "X" gives "X/Texture/".
    static constexpr std::string_view g_PathTextureStadiumOnly = "{0}/Texture/";
    static constexpr std::string_view g_PathTextureQuickMatchLobby = "Texture/TeamLobby";
    static constexpr std::string_view g_PathPlayerCommon = "Player/Common";
    // The common batting and pitching animations, loaded from "Player/Animator/PlayerSpecial/Common".
    static constexpr std::string_view B_DefaultMotion_Foreigner_R = "B00000001";
    static constexpr std::string_view B_DefaultMotion_Foreigner_L = "B00000002";
    static constexpr std::string_view P_DefaultMotion_Foreigner_Over_R = "P11000006";
    static constexpr std::string_view P_DefaultMotion_Foreigner_Over_L = "P11000007";
    // These two don't follow the numbered form of the other pitching names, so a motion name can't
    // be worked out from a pattern.
    static constexpr std::string_view P_DefaultMotion_Over_L = "P_L";
    static constexpr std::string_view P_DefaultMotion_Over_R = "P_R";
    // The number doesn't encode the hand in a uniform way: here left is 4 and right is 1, while
    // the foreigner pair above has right at 6 and left at 7. Pick the constant by its suffix.
    static constexpr std::string_view P_DefaultMotion_Side_L = "P11000004";
    static constexpr std::string_view P_DefaultMotion_Side_R = "P11000001";
    static constexpr std::string_view P_DefaultMotion_Under_L = "P11000005";
    static constexpr std::string_view P_DefaultMotion_Under_R = "P11000002";
};
