/*
 * Loads the sample appearance assets from the source tree's resource folder and builds a dressed
 * player from them. SetUp fills the tables first, then switches the resource root and empties the
 * caches, so the loads that follow start from the files. The tests go from queued default models,
 * through the parts that the tables name, to an instantiated figure whose jersey and hidden
 * children are inspected. Most of them also capture the log, since a failed load may show up just
 * as an error line.
 */
#include "appearance/BasicUnitResc.h"
#include "appearance/PartsColorTBL.h"
#include "appearance/PartsItemResc.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PartsSource.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/ResourceBuilder.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "base/assets/Resource.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/serialize/Prefab.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace AppearanceSampleLoadTestLocal {

using Vesk::Models::Resource;

namespace {

// The shipped appearance assets as a match caches them: every model, part template, material and
// texture that the sample tables name for the sample uniforms loads, and a part dresses the
// shipped player model.
class AppearanceSampleLoad : public AppearanceTableFixture {
protected:
    void SetUp() override {
        AppearanceTableFixture::SetUp();
        for (const char* file : {"Player", "PlayerParts", "TeamParts", "PlayerScale", "PartsPrefeb", "PartsTexture",
                                 "PartsSetting", "PartsColor", "ShaderProperty"}) {
            ProvideSample(file);
        }
        // Runs after the files are provided and stops at the first table that fails, naming it.
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        // Emptied after the root has changed, so nothing cached from the previous root can stand
        // in for a sample file.
        Resource::cacheMgr().Clear();
    }
    void TearDown() override {
        // The caches are emptied while the sample root is still set; the next test then starts
        // without these assets.
        Resource::cacheMgr().Clear();
        Engine::Resources::SetRoot(previousRoot_);
        for (ITable* table : Tables()) table->Destroy();
        AppearanceTableFixture::TearDown();
    }
    // Used by both SetUp and TearDown, so each table loaded for a test is emptied after it.
    static std::vector<ITable*> Tables() {
        return {&PlayerTBL::Inst(),    &PlayerPartsTBL::Inst(),        &TeamPartsTBL::Inst(),    &PlayerScaleTBL::Inst(),
                &PartsPrefebTBL::Inst(), &PartsRanderTextureTBL::Inst(), &PartsSettingTBL::Inst(), &PartsColorTBL::Inst(),
                &ShaderPropertyTBL::Inst()};
    }

    std::filesystem::path previousRoot_;
};

TEST_F(AppearanceSampleLoad, ModelsShadowAndEffectsLoad) {
    ResourceCaching::BasicUnitResc queue;
    queue.AddDefaultModelObject();
    queue.AddMeshShadowObject();
    queue.AddPowerEffectObject();
    // Opened once the queue is filled, so the count covers the loading and not the queueing.
    Engine::LogCapture log;
    // Passing the queue's own count asks for everything that was added, in one call.
    queue.Load(queue.count());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The type's name goes into the message, as the four lookups share one line.
    for (auto type : {ResourceCaching::res_model::player, ResourceCaching::res_model::judge_ch,
                      ResourceCaching::res_model::judge, ResourceCaching::res_model::shadow}) {
        EXPECT_NE(ResourceCaching::FindDefaultModel(type), nullptr) << EnumName(type);
    }
    EXPECT_TRUE(Resource::ModelTable().ContainsKey("powder_B"));
    EXPECT_TRUE(Resource::MaterialTable().ContainsKey("GMSP_ShadowMesh"));
}

TEST_F(AppearanceSampleLoad, EveryPartOfBothSampleUniformsLoadsAndDressesThePlayer) {
    // Starts empty and is handed to each collector in turn, so the ids of both uniforms and of all
    // cards end up in one list. The assertion after the loops makes sure that it was filled before
    // it is dereferenced.
    std::optional<ResourceCaching::PartsItemTIDs> tids;
    for (int uniform : {1001, 2001}) ResourceCaching::CollectTeamPartsTIDs(tids, uniform);
    for (const auto& [card, row] : PlayerPartsTBL::GetDicData()) ResourceCaching::CollectPlayerPartsTIDs(tids, card);
    ASSERT_TRUE(tids);
    Engine::LogCapture log;
    for (int tid : tids->list) ResourceCaching::LoadPartsPrefabResc(tid);
    // Comparing the messages with an empty list, rather than counting them, prints the text of
    // each error when this fails.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});

    ResourceCaching::BasicUnitResc queue;
    queue.AddDefaultModelObject();
    // Load(1) must be enough to make the player model available, which the assertions below rely
    // on.
    queue.Load(1);
    const auto model = ResourceCaching::FindDefaultModel(ResourceCaching::res_model::player);
    ASSERT_NE(model, nullptr);
    Engine::GameObject* player = Engine::Prefab::Instantiate(*model);
    ASSERT_NE(player, nullptr);
    // The first card of the table wears uniform 1001, one of the two whose parts were loaded
    // above, so the jersey id comes from the collected set.
    const PlayerParts::PartsSource src(PlayerPartsTBL::GetDicData().begin()->first, 1001);
    Engine::GameObject* jersey = ResourceBuilder::BuildPartsItem(player, src.GetPartsID(partsType::jersey), src);
    ASSERT_NE(jersey, nullptr);
    auto* skin = jersey->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // The jersey is skinned to the player's skeleton; a null entry would mean a bone that was not
    // matched on this model.
    for (const auto& bone : skin->bones()) EXPECT_NE(bone.get(), nullptr);
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_FALSE(skin->sharedMaterials().empty());
    EXPECT_NE(skin->sharedMaterials()[0], nullptr);
    // The same capture is still open, so this also covers the model load, the instantiation and
    // the building of the jersey.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

namespace {

// The shared figure carries what the player object switches: both shadows, the name card and
// the three careless-pitch marks, all hidden until the match shows them.
TEST_F(AppearanceSampleLoad, TheSharedFigureCarriesShadowsNameCardAndMarks) {
    ResourceCaching::BasicUnitResc queue;
    queue.AddDefaultModelObject();
    queue.Load(1);
    const auto model = ResourceCaching::FindDefaultModel(ResourceCaching::res_model::player);
    ASSERT_NE(model, nullptr);
    Engine::GameObject* player = Engine::Prefab::Instantiate(*model);
    ASSERT_NE(player, nullptr);
    // A slash steps into a child: "Error_Group/bad_pitch" is looked up as bad_pitch below
    // Error_Group. The names must match the prefab exactly.
    for (const char* path : {"ShadowPlane", "SHProjector", "NameCard", "Error_Group/bad_pitch", "Error_Group/hit_pitch",
                             "Error_Group/wild_pitch"}) {
        Engine::Transform* child = player->transform()->Find(path);
        ASSERT_NE(child, nullptr) << path;
        // Each child's own flag must be off; sitting below a hidden parent would not satisfy this
        // check.
        EXPECT_FALSE(child->gameObject()->activeSelf()) << path;
    }
    // Removes the figure before the test ends, so that it is not left behind for later tests.
    Engine::Object::DestroyImmediate(player);
}

}  // namespace

}  // namespace AppearanceSampleLoadTestLocal
