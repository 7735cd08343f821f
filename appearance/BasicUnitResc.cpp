/*
 * Keeps a queue of assets to load and works through it in small portions. The Add methods turn a
 * path, file and key into a source of the matching type, and Load runs the next few sources, each
 * putting its asset into the Resource cache table of its kind. _loadIndex separates the sources
 * already tried from those waiting. Sources stay in the list until Clear, so more can be added
 * between two calls of Load.
 */
#include "appearance/BasicUnitResc.h"

#include "appearance/SafeCacheLoad.h"
#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Texture.h"
#include "tables/motion/Default_Motion_ReplaceTBL.h"
#include "tables/parts/PlayerPartsTBL.h"

using BasicUnitResc = ResourceCaching::BasicUnitResc;
using Vesk::Models::Resource;

namespace {

constexpr std::string_view ModelPath = "Player/Model";
constexpr std::string_view OffensePath = "Player/Animator/PlayerCommon/Offense";
// The folder is spelt "Defence" while the identifiers say defense; the string has to keep the
// folder's spelling.
constexpr std::string_view DefensePath = "Player/Animator/PlayerCommon/Defence";
constexpr std::string_view JudgePath = "Player/Animator/PlayerCommon/Judge";
constexpr std::string_view CommonMotionPath = "Player/Animator/PlayerSpecial/Common";
// Base of the per-motion folders; AddSpecialAnimation appends the motion's name.
constexpr std::string_view SpecialPath = "Player/Animator/PlayerSpecial";

// T has to be the asset type the given table holds. The result is false when the load yields no
// asset.
template <class T>
bool LoadInfo(Resource::CacheTable& table, const BasicUnitResc::Info& info) {
    return SafeCacheLoad<T>(table, info.key, info.path, info.file) != nullptr;
}

}  // namespace

// An empty key falls back to the file name. It is read through this->file because the parameter
// has been moved from by then, which requires the file member to be declared before key.
BasicUnitResc::Info::Info(std::string path, std::string file, std::string key)
    : path(std::move(path)), file(std::move(file)), key(key.empty() ? this->file : std::move(key)) {}

bool BasicUnitResc::Model::Load() { return LoadInfo<Engine::PrefabAsset>(Resource::ModelTable(), info); }
bool BasicUnitResc::Texture::Load() { return LoadInfo<Engine::Texture>(Resource::TextureTable(), info); }
bool BasicUnitResc::Material::Load() { return LoadInfo<Engine::Material>(Resource::MaterialTable(), info); }
// The engine's animation assets are controllers; clips live inside them.
bool BasicUnitResc::Animation::Load() { return LoadInfo<Engine::ControllerAsset>(Resource::AnimationTable(), info); }

// Takes ownership and drops null, so Load can dereference each entry without a test.
void BasicUnitResc::Add(std::unique_ptr<ISource> source) {
    if (source) _list.push_back(std::move(source));
}

namespace {

// An empty file name queues nothing. The views are copied into strings, so the caller's text need
// not last until the load.
template <class Source>
void Queue(BasicUnitResc& queue, std::string_view path, std::string_view file, std::string_view key) {
    if (file.empty()) return;
    queue.Add(std::make_unique<Source>(BasicUnitResc::Info(std::string(path), std::string(file), std::string(key))));
}

}  // namespace

void BasicUnitResc::AddModel(std::string_view path, std::string_view file, std::string_view key) {
    Queue<Model>(*this, path, file, key);
}
void BasicUnitResc::AddTexture(std::string_view path, std::string_view file, std::string_view key) {
    Queue<Texture>(*this, path, file, key);
}
void BasicUnitResc::AddMaterial(std::string_view path, std::string_view file, std::string_view key) {
    Queue<Material>(*this, path, file, key);
}
void BasicUnitResc::AddAnimation(std::string_view path, std::string_view file, std::string_view key) {
    Queue<Animation>(*this, path, file, key);
}

// With ten sources queued, three calls of Load(4) run 4, 4 and 2 of them. A count of zero or less
// does nothing.
void BasicUnitResc::Load(int loadCount) {
    while (_loadIndex < count() && loadCount > 0) {
        ISource& source = *_list[static_cast<size_t>(_loadIndex)];
        // Advanced before the load, and the result is not looked at: a source that fails uses up
        // its turn and is not tried again.
        ++_loadIndex;
        source.Load();
        --loadCount;
    }
}

// The index goes back together with the list; otherwise the first sources queued afterwards would
// be skipped. The cache tables are not touched here.
void BasicUnitResc::Clear() {
    _list.clear();
    _loadIndex = 0;
}

// The keys are the res_model names and not the file names, so a file can be swapped without
// changing the key it is cached under.
void BasicUnitResc::AddDefaultModelObject() {
    AddModel(ModelPath, "Quenx3_PlayerCommon", EnumName(res_model::player));
    AddModel(ModelPath, "Judgment_A_01_H", EnumName(res_model::judge_ch));
    AddModel(ModelPath, "Judgment_B_01_H", EnumName(res_model::judge));
}

void BasicUnitResc::AddDefaultModelAnimation() {
    AddAnimation(OffensePath, "Animator_OFF", EnumName(res_animator::offense));
    AddAnimation(DefensePath, "Animator_DEF", EnumName(res_animator::defense));
    AddAnimation(JudgePath, "Animator_Judge_CH", EnumName(res_animator::judge_ch));
    AddAnimation(JudgePath, "Animator_Judge", EnumName(res_animator::judge));
    const Default_Motion_ReplaceTBL& replace = Default_Motion_ReplaceTBL::Inst();
    std::string name;
    // A replacement animator is keyed by its own name, so it is cached beside the default one and
    // does not take its place. name is used only when the lookup succeeds.
    if (replace.GetAnimatorName(MOTION_REPLACE_TYPE::Offense, name)) AddAnimation(OffensePath, name, name);
    if (replace.GetAnimatorName(MOTION_REPLACE_TYPE::Defense, name)) AddAnimation(DefensePath, name, name);
}

// These clips' controllers have no enum name; file and key are the same text, as for the pitching
// ones below.
void BasicUnitResc::AddBattingAnimation() {
    for (std::string_view file : {"B00000002", "B00000001"}) AddAnimation(CommonMotionPath, file, file);
}

void BasicUnitResc::AddPitchingAnimation() {
    for (std::string_view file :
         {"P11000007", "P11000006", "P_L", "P_R", "P11000004", "P11000001", "P11000005", "P11000002"}) {
        AddAnimation(CommonMotionPath, file, file);
    }
}

void BasicUnitResc::AddDirectingAnimation() {
    AddAnimation("Player/Animator/Directing", "Animator_DIRECTING", EnumName(res_animator::directing));
}

// The model is keyed by its enum name, the material by its file name.
void BasicUnitResc::AddMeshShadowObject() {
    AddModel(ModelPath, "PlayerShadow", EnumName(res_model::shadow));
    AddMaterial("Player/Material", "GMSP_ShadowMesh", "GMSP_ShadowMesh");
}

void BasicUnitResc::AddPowerEffectObject() {
    // The keys are the player object's effect kinds.
    AddModel(ModelPath, "Eff_BallPowder_Batter", "powder_B");
    AddModel(ModelPath, "Eff_BallPowder_Pitcher", "powder_P");
}

// A card without a parts row or special motion queues nothing. A motion "M1" is queued as file
// "M1" in "Player/Animator/PlayerSpecial/M1", with "M1" as its key.
void BasicUnitResc::AddSpecialAnimation(int cardTID) {
    const PlayerPartsData* row = PlayerPartsTBL::GetData(cardTID);
    if (!row || row->specialMotion.empty()) return;
    AddAnimation(Text::Format("{0}/{1}", SpecialPath, row->specialMotion), row->specialMotion, row->specialMotion);
}

// A null team and empty card slots are skipped. Two cards with the same motion queue it twice, as
// nothing here looks for duplicates.
void BasicUnitResc::AddSpecialAnimation(const Match::TeamInfo* team) {
    if (!team) return;
    for (const auto& card : team->players) {
        if (card) AddSpecialAnimation(card->playerTID());
    }
}

// Gives one key per source in queue order, loaded or not, so an index here matches the one in
// _list.
std::vector<std::string> BasicUnitResc::keys() const {
    std::vector<std::string> out;
    out.reserve(_list.size());
    for (const auto& source : _list) {
        // Add accepts any ISource, and one that is not a Queued has no info; it gets an empty
        // string to keep the positions aligned.
        const auto* queued = dynamic_cast<const Queued*>(source.get());
        out.push_back(queued ? queued->info.key : std::string());
    }
    return out;
}
