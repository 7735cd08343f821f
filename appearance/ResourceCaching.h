#pragma once

#include "appearance/PlayerParts.h"
#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MatchDataTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Asset;
class Font;
class PrefabAsset;
}  // namespace Engine

namespace Match {
class TeamInfo;
}

// Which appearance resources a match or a viewer screen needs, where they lie and under which
// key each is cached in the shared resource caches. The loads are spread over steps by the
// nested loaders; the builders later find everything by key and load nothing themselves.
class ResourceCaching {
public:
    VESK_ENUM_NESTED(res_model, int, (player, 0), (judge_ch, 1), (judge, 2), (shadow, 3), (total, 4))
    VESK_ENUM_NESTED(res_animator, int, (offense, 0), (defense, 1), (judge_ch, 2), (judge, 3), (directing, 4),
                     (total, 5))
    VESK_ENUM_NESTED(res_stadium, int, (dougout_away, 0), (dougout_home, 1))

    static constexpr std::string_view PartsRTTxFontRescPath = "Font/ImageFont";
    static constexpr std::string_view Tag = "[M.RESC][CACHE]";

    class BasicUnitResc;
    class PartsItemTIDs;
    class PartsItemResc;
    class PartsRTTxResc;

    // Default resources; null when not cached.
    static std::shared_ptr<Engine::PrefabAsset> FindDefaultModel(res_model type);
    static std::shared_ptr<Engine::Asset> FindDefaultAnimation(Vesk::Mechanism::E_PLAYER_POSITION role);
    static std::shared_ptr<Engine::Asset> FindSpecialAnimation(std::string_view name);
    static std::shared_ptr<Engine::Asset> FindDirectingAnimation();
    // The animator key of a role; none for the base coaches.
    static std::optional<res_animator> DefaultAnimatorOf(Vesk::Mechanism::E_PLAYER_POSITION role);

    // A team's dug-out texture into the texture table under "dougout_away" or "dougout_home".
    static void LoadStadiumTexture(const Match::TeamInfo* team);
    static void LoadStadiumDugout(int teamPartsTID, Match::FieldType side);

    // Part item TIDs; each creates the list when it is empty, then adds to it.
    static void CollectPartsTIDs(std::optional<PartsItemTIDs>& tids, const Match::TeamInfo* team);
    static void CollectTeamPartsTIDs(std::optional<PartsItemTIDs>& tids, int teamPartsTID);
    static void CollectPlayerPartsTIDs(std::optional<PartsItemTIDs>& tids, const PlayerParts::PartsSource& src);
    static void CollectPlayerPartsTIDs(std::optional<PartsItemTIDs>& tids, int cardTID);
    static void CollectBatterPartsTIDs(std::optional<PartsItemTIDs>& tids, const PlayerParts::PartsSource& src);
    static void CollectPitcherPartsTIDs(std::optional<PartsItemTIDs>& tids, const PlayerParts::PartsSource& src);

    // The team parts row's resource folder; empty without a row.
    static std::string GetTeamRescPath(int teamPartsTID);
    // One part's template, materials and textures into the caches.
    static void LoadPartsPrefabResc(int partTID);
    // A part item's meshes, materials and textures through the part material and path tables;
    // false without an item row or material rows.
    static bool LoadPartsItemResc(int partItemTID, const std::string& teamRescPath);
    // A font into the font table under its file name, renamed to it; null when it fails.
    static std::shared_ptr<Engine::Font> LoadPartsRTTxFont(std::string_view folder, std::string_view file);

    // Keys built from table data must stay inside the asset folders: relative, no "..",
    // backslashes or NUL. Every load of this subsystem asks this first.
    static bool IsSafeAssetKey(std::string_view path, std::string_view file);
};
