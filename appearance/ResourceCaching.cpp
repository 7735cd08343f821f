/*
 * Gathers the part item TIDs that a team, a card or a batter or pitcher needs, and loads the
 * models, materials, textures and fonts behind such data into the shared tables of Resource. The
 * Collect functions only add numbers to one list without duplicates; LoadPartsPrefabResc and
 * LoadPartsItemResc each take a single TID and resolve it through the design tables. Loads go
 * through SafeCacheLoad, which asks IsSafeAssetKey here before the table is touched. The Find
 * functions load nothing: they look a resource up by key, so the key used for loading must be the
 * same text.
 */
#include "appearance/ResourceCaching.h"

#include "appearance/PartsCardInfo.h"
#include "appearance/PartsItemTBL.h"
#include "appearance/PartsItemTIDs.h"
#include "appearance/PartsMaterialTBL.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRescPathTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PartsSource.h"
#include "appearance/ResourceBuilder.h"
#include "appearance/SafeCacheLoad.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/asset/AssetCatalog.h"
#include "engine/asset/Font.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Texture.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"

#include <initializer_list>

using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Models::Resource;
using PartsSource = PlayerParts::PartsSource;

// TIDs of zero or below mean no part and are dropped, so callers can pass table fields unchecked.
// The scan keeps the first-seen order: adding 5, 0, 5, 7 leaves 5, 7.
void ResourceCaching::PartsItemTIDs::Add(int tid) {
    if (tid <= 0) return;
    for (int present : list) {
        if (present == tid) return;
    }
    list.push_back(tid);
}

// An empty file is refused at once. With an empty path the file is checked alone, because joining
// would put a "/" in front of it and turn it into an absolute path.
bool ResourceCaching::IsSafeAssetKey(std::string_view path, std::string_view file) {
    if (file.empty()) return false;
    if (path.empty()) return Engine::AssetCatalog::IsSafeEntryPath(file);
    // Asked at every cached load: the joined path is built in room kept per thread.
    thread_local std::string joined;
    // assign drops the text that the last call on this thread left behind; without it the new key
    // would be appended to the old one.
    joined.assign(path);
    joined += '/';
    joined += file;
    return Engine::AssetCatalog::IsSafeEntryPath(joined);
}

// The cache key is the enumerator's own name, such as "shadow", so renaming a res_model value also
// changes the key to load under.
std::shared_ptr<Engine::PrefabAsset> ResourceCaching::FindDefaultModel(res_model type) {
    return Resource::ModelTable().Find<Engine::PrefabAsset>(std::string(EnumName(type)));
}

// The base coaches are listed so that they don't fall into the default, which gives the defense
// animator to each role not named here.
std::optional<ResourceCaching::res_animator> ResourceCaching::DefaultAnimatorOf(E_PLAYER_POSITION role) {
    switch (role) {
        case E_PLAYER_POSITION::ePP_BATTER:
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
        case E_PLAYER_POSITION::ePP_RUNNER_3B: return res_animator::offense;
        case E_PLAYER_POSITION::ePP_JUDGE_H: return res_animator::judge_ch;
        case E_PLAYER_POSITION::ePP_JUDGE_1B:
        case E_PLAYER_POSITION::ePP_JUDGE_2B:
        case E_PLAYER_POSITION::ePP_JUDGE_3B: return res_animator::judge;
        case E_PLAYER_POSITION::ePP_COACH_1B:
        case E_PLAYER_POSITION::ePP_COACH_3B: return std::nullopt;
        default: return res_animator::defense;
    }
}

// Null has two causes that the caller can't tell apart: a role without an animator key, or a key
// that is not in the table.
std::shared_ptr<Engine::Asset> ResourceCaching::FindDefaultAnimation(E_PLAYER_POSITION role) {
    const std::optional<res_animator> key = DefaultAnimatorOf(role);
    if (!key) return nullptr;
    return Resource::AnimationTable().Find<Engine::Asset>(std::string(EnumName(*key)));
}

std::shared_ptr<Engine::Asset> ResourceCaching::FindSpecialAnimation(std::string_view name) {
    if (name.empty()) return nullptr;
    return Resource::AnimationTable().Find<Engine::Asset>(std::string(name));
}

std::shared_ptr<Engine::Asset> ResourceCaching::FindDirectingAnimation() {
    return Resource::AnimationTable().Find<Engine::Asset>(std::string(EnumName(res_animator::directing)));
}

void ResourceCaching::LoadStadiumTexture(const Match::TeamInfo* team) {
    if (team) LoadStadiumDugout(team->uniformTID(), team->fieldType);
}

// The key holds only the side, while the folder holds the TID: team 12 at home is read from
// "Player/Texture/Team/12" and stored under "dougout_home". Any side other than Away counts as
// home. An unknown team or an empty texture name loads nothing.
void ResourceCaching::LoadStadiumDugout(int teamPartsTID, Match::FieldType side) {
    const TeamPartsData* row = TeamPartsTBL::GetData(teamPartsTID);
    if (!row || row->res_dugout.empty()) return;
    const res_stadium key = side != Match::FieldType::Away ? res_stadium::dougout_home : res_stadium::dougout_away;
    const std::string folder = Text::Format("Player/Texture/Team/{0}", teamPartsTID);
    SafeCacheLoad<Engine::Texture>(Resource::TextureTable(), std::string(EnumName(key)), folder, row->res_dugout);
}

namespace {

using PartsItemTIDs = ResourceCaching::PartsItemTIDs;

// The capacity matters only to the call that creates the list; a list that already exists is
// returned as it is, with its entries. The reference points into the optional, so it must not be
// used after the optional is reset.
PartsItemTIDs& Made(std::optional<PartsItemTIDs>& tids, int capacity) {
    if (!tids) tids.emplace(capacity);
    return *tids;
}

void AddAll(PartsItemTIDs& tids, std::initializer_list<int> values) {
    for (int v : values) tids.Add(v);
}

// A type for which the source returns zero or less adds nothing, since Add filters it.
void AddTypes(PartsItemTIDs& tids, const PartsSource& src, std::initializer_list<partsType> types) {
    for (partsType type : types) tids.Add(src.GetPartsID(type));
}

// Takes the parts of every uniform in the row, not just one, so the result doesn't depend on which
// uniform is worn.
void CommonTeamParts(PartsItemTIDs& tids, const TeamPartsData& t) {
    for (size_t k = 0; k < 3; ++k) {
        AddAll(tids, {t.common.undershirtL[k], t.common.undershirtR[k], t.common.undershirtHalfL[k],
                      t.common.undershirtHalfR[k]});
    }
    tids.Add(t.common.spike);
    for (const TeamPartsUniform& u : t.uniform) {
        AddAll(tids, {u.upperBody, u.lowerNormal, u.lowerSocks, u.lowerGuardL, u.lowerGuardR});
    }
}

void CommonPlayerParts(PartsItemTIDs& tids, const PlayerPartsData& p) {
    const PlayerPartsCommon& c = p.common;
    AddAll(tids, {c.face, c.goggle, c.underShirtHalfL, c.underShirtHalfR, c.beard, c.hair, c.neckless, c.spike, c.neck,
                  c.handL, c.handR, c.sleeveL, c.sleeveR});
}

// The card's hands; a source made from TIDs alone reads them from the player row.
bool LeftHit(const PartsSource& src) {
    if (src.playerBase) return src.playerBase->isLeftHit;
    // Without a card, hithand 0 and 2 count as left. With neither a card nor a player row the
    // result is false, which selects the right-hand parts.
    return src.playerData && (src.playerData->hithand == 0 || src.playerData->hithand == 2);
}

// Without a card, the column read depends on the main position: 1 and 10 to 12 use throwhand,
// where 3 to 5 mean left, and other positions use hithand, where 2 and 3 mean left. So position 11
// with throwhand 4 is left. For a fielder, hithand 3 is left here but not in LeftHit, and 0 is the
// reverse.
bool LeftThrow(const PartsSource& src) {
    if (src.playerBase) return src.playerBase->isLeftThrowHand;
    if (!src.playerData) return false;
    const int main = src.playerData->mainposition;
    const bool pitcher = main == 1 || (main >= 10 && main <= 12);
    return pitcher ? src.playerData->throwhand >= 3 && src.playerData->throwhand <= 5
                   : src.playerData->hithand == 2 || src.playerData->hithand == 3;
}

}  // namespace

// The list is made before the row is looked up, so the optional holds a value, perhaps an empty
// list, even for an unknown team.
void ResourceCaching::CollectTeamPartsTIDs(std::optional<PartsItemTIDs>& tids, int teamPartsTID) {
    PartsItemTIDs& list = Made(tids, 64);
    const TeamPartsData* t = TeamPartsTBL::GetData(teamPartsTID);
    if (!t) return;
    CommonTeamParts(list, *t);
    const TeamPartsBatter& b = t->batter;
    AddAll(list, {b.helmetNormalL, b.helmetNormalR, b.helmetBoth, b.helmetGuardL, b.helmetGuardR, b.batL, b.batR});
    const TeamPartsDefense& d = t->defense;
    AddAll(list, {d.capNormal, d.capSnapback, d.pitcherGloveL, d.pitcherGloveR, d.fbGloveL, d.fbGloveR,
                  d.infieldGloveL, d.infieldGloveR, d.outfieldGloveL, d.outfieldGloveR});
    const TeamPartsCatcher& c = t->catcher;
    AddAll(list, {c.catcherHelmet, c.catcherBody, c.catcherGuard, c.catcherGloveL, c.catcherGloveR});
}

// Asks for both the left and the right variant of each sided part, whatever the player's hands
// are; the batter and pitcher collectors narrow this down. Jersey, pants, helmet and cap are not
// asked for here: CollectPartsTIDs gets uniforms, helmets and caps from the team row.
void ResourceCaching::CollectPlayerPartsTIDs(std::optional<PartsItemTIDs>& tids, const PartsSource& src) {
    PartsItemTIDs& list = Made(tids, 32);
    if (!src.player) return;
    using T = partsType;
    AddTypes(list, src,
             {T::face, T::goggle, T::hand_L, T::hand_R, T::neck, T::neckless, T::beard, T::hair, T::spike, T::arm_L,
              T::arm_R, T::bat_L, T::bat_R, T::arm_band_L, T::arm_band_R, T::elbow_guard_L, T::elbow_guard_R,
              T::foot_guard_L, T::foot_guard_R, T::glove_batter_L, T::glove_batter_R, T::glove_runner_L,
              T::glove_runner_R, T::glove_pitcher_L, T::glove_pitcher_R, T::glove_1stbase_L, T::glove_1stbase_R,
              T::glove_infield_L, T::glove_infield_R, T::glove_outfield_L, T::glove_outfield_R, T::catcher_helmet,
              T::catcher_chest_guard, T::catcher_foot_guard, T::catcher_glove_L, T::catcher_glove_R});
}

// Reads the card's row in the player parts table directly, without a PartsSource, so no team
// uniform plays a part in the result.
void ResourceCaching::CollectPlayerPartsTIDs(std::optional<PartsItemTIDs>& tids, int cardTID) {
    PartsItemTIDs& list = Made(tids, 32);
    const PlayerPartsData* p = PlayerPartsTBL::GetData(cardTID);
    if (!p) return;
    CommonPlayerParts(list, *p);
    const PlayerPartsBatter& b = p->batter;
    AddAll(list, {b.batL, b.batR, b.armGuardL, b.armGuardR, b.elbowGuardL, b.elbowGuardR, b.footGuardL, b.footGuardR,
                  b.batGloveL, b.batGloveR});
    AddAll(list, {p->runner.runnerGloveL, p->runner.runnerGloveR});
    const PlayerPartsDefense& d = p->defense;
    AddAll(list, {d.pitcherGloveL, d.pitcherGloveR, d.fbGloveL, d.fbGloveR, d.infieldGloveL, d.infieldGloveR,
                  d.outfieldGloveL, d.outfieldGloveR});
    const PlayerPartsCatcher& c = p->catcher;
    AddAll(list, {c.catcherHelmet, c.catcherBody, c.catcherGuard, c.catcherGloveL, c.catcherGloveR});
}

void ResourceCaching::CollectPartsTIDs(std::optional<PartsItemTIDs>& tids, const Match::TeamInfo* team) {
    // Making the list first lets 1024 apply instead of the 64 or 32 that the nested collectors ask
    // for. It also leaves an empty list behind when there is no team.
    Made(tids, 1024);
    if (!team) return;
    const int uniform = team->uniformTID();
    CollectTeamPartsTIDs(tids, uniform);
    for (const auto& card : team->players) {
        if (!card) continue;
        // All cards add to the same list, so a part shared by several players is kept once. Each
        // source is built with the team's uniform TID.
        CollectPlayerPartsTIDs(tids, PartsSource(MakeCardInfo(*card), uniform));
    }
}

void ResourceCaching::CollectBatterPartsTIDs(std::optional<PartsItemTIDs>& tids, const PartsSource& src) {
    PartsItemTIDs& list = Made(tids, 64);
    using T = partsType;
    AddTypes(list, src,
             {T::face, T::hair, T::beard, T::goggle, T::neck, T::neckless, T::hand_L, T::hand_R, T::arm_L, T::arm_R,
              T::spike, T::jersey, T::helmet, T::glove_batter_L, T::glove_batter_R, T::arm_band_L, T::arm_band_R});
    // One flag picks foot guard, bat and elbow guard together, so a left hitter gets only the _L
    // types of these three. Gloves and arm bands are taken for both sides.
    const bool left = LeftHit(src);
    // The foot guard's TID is kept in a variable because the pants are looked up with it; it has
    // to be resolved before GetPantsID is called.
    const int footGuard = src.GetPartsID(left ? T::foot_guard_L : T::foot_guard_R);
    list.Add(footGuard);
    list.Add(src.GetPantsID(footGuard));
    AddTypes(list, src, {left ? T::bat_L : T::bat_R, left ? T::elbow_guard_L : T::elbow_guard_R});
}

void ResourceCaching::CollectPitcherPartsTIDs(std::optional<PartsItemTIDs>& tids, const PartsSource& src) {
    PartsItemTIDs& list = Made(tids, 64);
    using T = partsType;
    AddTypes(list, src,
             {T::face, T::hair, T::beard, T::goggle, T::neck, T::neckless, T::hand_L, T::hand_R, T::arm_L, T::arm_R,
              T::spike, T::jersey, T::cap});
    // No foot guard is collected for a pitcher, so the pants are asked for with 0 in its place.
    list.Add(src.GetPantsID(0));
    // The glove goes on the hand that does not throw.
    list.Add(src.GetPartsID(LeftThrow(src) ? T::glove_pitcher_R : T::glove_pitcher_L));
}

// The folder is the row's name column itself, unlike the dug-out folder, which LoadStadiumDugout
// builds from the TID.
std::string ResourceCaching::GetTeamRescPath(int teamPartsTID) {
    const TeamPartsData* row = TeamPartsTBL::GetData(teamPartsTID);
    return row ? row->name : std::string();
}

void ResourceCaching::LoadPartsPrefabResc(int partTID) {
    const PartsPrefeb* row = PartsPrefebTBL::GetData(partTID);
    if (!row) {
        Engine::Debug::LogError(Text::Format("LoadPartsPrefabResc partsPrefabID {0}", partTID));
        return;
    }
    // A row without a prefab name gives an empty key, which IsSafeAssetKey refuses: the model load
    // is logged as failed, and the materials below are still loaded.
    const std::string name = row->prefabName.value_or(std::string());
    SafeCacheLoad<Engine::PrefabAsset>(Resource::ModelTable(), name, row->prefabPath, name);
    // The smaller of mCount and the size of mIDs ends the loop, so a count of 4 with two IDs reads
    // two and never runs past the list.
    for (int i = 0; i < row->mCount && i < static_cast<int>(row->mIDs.size()); ++i) {
        const PartsSettingData* setting = PartsSettingTBL::GetData(row->mIDs[static_cast<size_t>(i)]);
        if (!setting) continue;
        SafeCacheLoad<Engine::Material>(Resource::MaterialTable(), setting->material, "Player/Material",
                                        setting->material);
        for (const std::string& reference : setting->textures) {
            if (reference.empty()) continue;
            const std::optional<std::string> file = ResourceBuilder::RescName(reference);
            if (!file) continue;  // a reference without "/" names no asset
            // The key is the asset name alone, without its folder, so references "A/x" and "B/x"
            // fall on the same key "x".
            SafeCacheLoad<Engine::Texture>(Resource::TextureTable(), *file,
                                           ResourceBuilder::RescPath(reference).value_or(std::string()), *file);
        }
    }
}

namespace {

// The parts type whose paths a texture slot of a material row uses: the second material of pants
// is the socks, and of a glove the hand.
partsType TexturePathType(partsType type, int materialIndex) {
    // Only index 2 is redirected, and only for pants and fielding gloves. An infield glove_L uses
    // hand_L paths at index 2 but its own at index 1, and a type not listed keeps its own at every
    // index.
    if (materialIndex != 2) return type;
    switch (type) {
        case partsType::pants: return partsType::socks;
        case partsType::glove_pitcher_L:
        case partsType::glove_1stbase_L:
        case partsType::glove_infield_L:
        case partsType::glove_outfield_L:
        case partsType::catcher_glove_L: return partsType::hand_L;
        case partsType::glove_pitcher_R:
        case partsType::glove_1stbase_R:
        case partsType::glove_infield_R:
        case partsType::glove_outfield_R:
        case partsType::catcher_glove_R: return partsType::hand_R;
        default: return type;
    }
}

// Slots count from 0, as in the texture loop of LoadPartsItemResc; slot 0 and those above 2 are
// plain textures.
PartsRescType TextureRescType(size_t slot) {
    if (slot == 1) return PartsRescType::Normal;
    if (slot == 2) return PartsRescType::Decal;
    return PartsRescType::Texture;
}

// lookup selects the path row, while own is the type handed to that row to form the folder.
// Without a row the folder is empty, and the load then goes ahead with the file name alone.
std::string FolderOf(PartsRescType kind, partsType lookup, partsType own, const PartsItemData& item,
                     std::string_view team) {
    const PartsRescPathData* path = PartsRescPathTBL::GetData(kind, lookup, item.resource);
    return path ? path->GetRescPath(own, team) : std::string();
}

}  // namespace

// True means that the item and its material rows were found, not that the loads worked; a failed
// load does not change the result.
bool ResourceCaching::LoadPartsItemResc(int partItemTID, const std::string& teamRescPath) {
    const PartsItemData* item = PartsItemTBL::GetData(partItemTID);
    if (!item) return false;
    const std::vector<PartsMaterialData>* rows = PartsMaterialTBL::GetData(partItemTID);
    if (!rows || rows->empty()) {
        Engine::Debug::LogError(
            Text::Format("<color=magenta>[Parts] Item Material is Null! - {0}/{1}</color>", partItemTID, item->name));
        return false;
    }
    for (const PartsMaterialData& row : *rows) {
        if (row.mesh == "-") Engine::Debug::LogError(Text::Format("<color=magenta>[Mesh] {0}/{1}</color>", row.TID, row.name));
        if (row.material == "-") {
            Engine::Debug::LogError(Text::Format("<color=magenta>[Material] {0}/{1}</color>", row.TID, row.name));
        }
        // Mesh and material folders are resolved with an empty team name; teamRescPath is used for
        // textures only.
        SafeCacheLoad<Engine::PrefabAsset>(Resource::ModelTable(), row.mesh,
                                           FolderOf(PartsRescType::Mesh, item->type, item->type, *item, ""), row.mesh);
        SafeCacheLoad<Engine::Material>(Resource::MaterialTable(), row.material,
                                        FolderOf(PartsRescType::Material, item->type, item->type, *item, ""),
                                        row.material);
        for (size_t i = 0; i < row.textures.size(); ++i) {
            const std::string& name = row.textures[i];
            // The placeholders that the rendered name and number replace.
            if (name.empty() || name.find("Nam01RTTX256") != std::string::npos ||
                name.find("Num01RTTX256") != std::string::npos) {
                continue;
            }
            // The path row is found by the redirected type, but GetRescPath still gets the item's
            // own type. For pants at material index 2, slot 1 looks up the Normal row of socks and
            // passes pants. A texture without a path row is skipped.
            const PartsRescPathData* path = PartsRescPathTBL::GetData(
                TextureRescType(i), TexturePathType(item->type, row.materialIndex), item->resource);
            if (!path) continue;
            SafeCacheLoad<Engine::Texture>(Resource::TextureTable(), name, path->GetRescPath(item->type, teamRescPath),
                                           name);
        }
    }
    return true;
}

std::shared_ptr<Engine::Font> ResourceCaching::LoadPartsRTTxFont(std::string_view folder, std::string_view file) {
    if (folder.empty() || file.empty()) return nullptr;
    auto font = SafeCacheLoad<Engine::Font>(Resource::FontTable(), std::string(file), folder, file);
    if (!font) return nullptr;
    // The loaded font's own name may differ from its file name; comparing first avoids writing to
    // the font when the two already agree.
    if (font->name != file) font->name = std::string(file);
    return font;
}
