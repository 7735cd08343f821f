/*
 * Builds player parts, player shadows and team-textured stadium objects from small tables and
 * cached templates, then inspects the renderers that come out. A prefab id leads to a PartsPrefeb
 * row, which names a model and two material ids; each id leads to a PartsSetting row with a base
 * material, a shader layout, texture references and a colour id. NewPartsItem makes a copy with
 * its materials filled in, AttachPlayerBone binds a copy's mesh to the player's bones, and
 * BuildPartsItem gives the result of both. The tables are singletons, so the fixture provides
 * their text, initialises them and destroys them around each test.
 */
#include "appearance/PartsColorTBL.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PartsSource.h"
#include "appearance/ResourceBuilder.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/environment/EnvColor.h"
#include "tests/appearance/AppearanceAssetFixture.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace ResourceBuilderTestLocal {

using PartsSource = PlayerParts::PartsSource;

namespace {

// A player skeleton: Root_Dummy/Pelvis/{Spine/Head, Thigh}, with a decoy "Head" deeper in Thigh.
constexpr const char* PlayerDoc = R"({"name": "Player", "children": [{"name": "Root_Dummy", "children": [
    {"name": "Pelvis", "children": [{"name": "Spine", "children": [{"name": "Head"}]},
                                    {"name": "Thigh", "children": [{"name": "Knee", "children": [{"name": "Head"}]}]}]}]}]})";

// A part on its own skeleton, whose third bone the player lacks.
std::string PartDoc(const std::string& name, const std::string& materials) {
    // The name goes to the root object and, with "_mesh" added, to the mesh. The materials
    // argument is pasted in as raw JSON, so it must be a valid array, and its length sets the
    // number of material slots: "[null, null]" gives two. The bones point into the part's own
    // skeleton, which is what makes the later binding to the player visible.
    return R"({"name": ")" + name + R"(", "children": [
        {"name": "Root_Dummy", "children": [{"name": "Pelvis", "children": [{"name": "Spine"}, {"name": "Tail"}]}]},
        {"name": "Mesh", "components": [{"type": "Engine.SkinnedMeshRenderer", "fields": {
            "bones": ["path:Root_Dummy/Pelvis", "path:Root_Dummy/Pelvis/Spine", "path:Root_Dummy/Pelvis/Tail"],
            "sharedMesh": ")" + name + R"(_mesh", "quality": "Bone2", "sharedMaterials": )" + materials + "}}]}]}";
}

// Gives each test a set of initialised tables, cached models, materials and textures, and a player
// skeleton to attach parts to.
class ResourceBuilderTest : public AppearanceAssetFixture {
protected:
    // The order matters: the base fixture first, then the text of every table, then Initialize,
    // which reads that text. The cached assets are added by hand, so most tests need no asset
    // files.
    void SetUp() override {
        AppearanceAssetFixture::SetUp();
        // Row 1001 is the team id that Named passes on. Its letters N, F and B come back as the
        // endings of the texture keys "KIM+N", "23+F" and "23+B" added below.
        Provide("TeamParts", Line(60, {{0, "1001"}, {1, "Team01"}, {4, ""}, {55, "N"}, {56, "F"}, {57, "B"},
                                       {58, "1"}, {59, "1"}}));
        Provide("PartsTexture", "1,name,0.5,0.82,0.36,0.09,0.15,no,0.5,0.6,0.28,front,0.68,0.72,0.12\n");
        // S uses textures 0, 4, 5 and 6, colour 0 and value 0.
        Provide("ShaderProperty", "Ver.1\n" + Line(35, {{0, "S"}, {1, "1"}, {5, "1"}, {6, "1"}, {7, "1"}, {9, "1"},
                                                        {17, "1"}}));
        // Colour id 7 is what the jersey setting refers to, and its four numbers are the colour
        // expected in "_MainCol".
        Provide("PartsColor", "7,10,20,30,255\n");
        // The jersey row fills texture slot 0 with "jersey" and slot 4 with "var1", and takes
        // colour 7. Slot 4 is also a place for a rendered number, so the row sets up a conflict
        // that the material test settles.
        const std::string jersey =
            Line(26, {{0, "501"}, {1, "Mat_Jersey"}, {2, "S"}, {9, "Player/Texture/Team/jersey"},
                      {20, "Player/Texture/Team/var1"}, {10, "7"}, {25, "1"}}, "");
        // Same base material and layout as the jersey, but with no texture reference and no
        // colour.
        const std::string plain = Line(26, {{0, "502"}, {1, "Mat_Jersey"}, {2, "S"}, {25, "1"}}, "");
        // "Mat_None" is not put in the material table, so this setting yields a null material.
        const std::string noMaterial = Line(26, {{0, "503"}, {1, "Mat_None"}, {2, "S"}}, "");
        Provide("PartsSetting", jersey + plain + noMaterial);
        // Each row ends with two material ids, where 0 means none. Row 11 has one usable and one
        // unusable id, row 12 a single id, row 13 two ids for a model with one slot, and row 14
        // none at all.
        Provide("PartsPrefeb", "11,jersey,6,Player/Mesh/Uniform/jersey,501,503\n"
                               "12,plain,6,Player/Mesh/Uniform/plain,502,0\n"
                               "13,single,6,Player/Mesh/Uniform/single,501,501\n"
                               "14,bare,6,Player/Mesh/Uniform/bare,0,0\n");
        for (ITable* t : Tables()) ASSERT_TRUE(t->Initialize());

        // The number of nulls is the number of slots: two for jersey, one for the others. The
        // model of row 14, "bare", is left out on purpose, so that one test can find it missing
        // and others can add their own.
        Resource::ModelTable().Add("jersey", Prefab("jersey", PartDoc("jersey", "[null, null]")), true);
        Resource::ModelTable().Add("plain", Prefab("plain", PartDoc("plain", "[null]")), true);
        Resource::ModelTable().Add("single", Prefab("single", PartDoc("single", "[null]")), true);
        Resource::MaterialTable().Add("Mat_Jersey", NewMaterial("Mat_Jersey"), true);
        // The last three keys are a text joined to a letter of the team row. With them already in
        // the table, the name and numbers resolve to plain named textures that TextureOf can tell
        // apart.
        for (const char* t : {"jersey", "var1", "KIM+N", "23+B", "23+F"}) Resource::TextureTable().Add(t, Texture(t), true);
        player = Engine::Prefab::Instantiate(nlohmann::json::parse(PlayerDoc));
        // An instantiated copy gets "(Clone)" after its name. Setting the name back lets the
        // expected bone paths begin with "/Player".
        player->SetName("Player");
    }
    void TearDown() override {
        for (ITable* t : Tables()) t->Destroy();
        AppearanceAssetFixture::TearDown();
    }
    // One list serves both SetUp and TearDown, so a table added here is initialised and destroyed
    // without further changes.
    static std::vector<ITable*> Tables() {
        return {&TeamPartsTBL::Inst(), &PartsRanderTextureTBL::Inst(), &ShaderPropertyTBL::Inst(), &PartsColorTBL::Inst(),
                &PartsSettingTBL::Inst(), &PartsPrefebTBL::Inst()};
    }
    // Everything but the back name is fixed: team row 1001 and number "23". An empty name stands
    // for a player without one.
    static PartsSource Named(std::string name) { return PartsSource(0, 1001, bodyType::normal, 1, "23", std::move(name)); }
    static std::string TextureOf(const Engine::Material& m, const char* slot) {
        auto t = m.GetTexture(slot);
        return t ? t->name : "none";
    }
    // Walks from each bone up to the top of its hierarchy, putting each name in front, so Pelvis
    // becomes "/Player/Root_Dummy/Pelvis". A bone still on the part's skeleton would start with
    // the part's name instead. Null bones keep their place as "null", so indices can be compared
    // too.
    static std::vector<std::string> BonePaths(const Engine::SkinnedMeshRenderer& r) {
        std::vector<std::string> out;
        for (const auto& bone : r.bones()) {
            std::string path;
            for (Engine::Transform* t = bone.get(); t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
            out.push_back(bone ? path : "null");
        }
        return out;
    }

    Engine::GameObject* player = nullptr;
};

TEST(ResourceBuilderNames, ReferencesSplitIntoFolderAndName) {
    struct Case {
        const char* reference;
        std::optional<std::string> name, path;
    };
    // The split is at the last slash. Without a slash there is no name at all, yet the path is an
    // empty string; with a trailing slash the name is empty but present. The empty reference has
    // neither.
    const Case cases[] = {{"", std::nullopt, std::nullopt},
                          {"face_01", std::nullopt, ""},
                          {"Player/face_01", "face_01", "Player"},
                          {"Player/Texture/Face/face_01", "face_01", "Player/Texture/Face"},
                          {"Player/Texture/", "", "Player/Texture"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // Both sides compare as optionals, so a missing value and an empty string count as
        // different results.
        EXPECT_EQ(ResourceBuilder::RescName(c.reference), c.name);
        EXPECT_EQ(ResourceBuilder::RescPath(c.reference), c.path);
    }
}

TEST_F(ResourceBuilderTest, FindChildByNameTakesTheTargetFirstThenDepthFirst) {
    Engine::Transform* root = player->transform();
    // The search tests the start object itself before its children.
    EXPECT_EQ(ResourceBuilder::FindChildByName("Player", root), root);
    Engine::Transform* head = ResourceBuilder::FindChildByName("Head", root);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->parent()->gameObject()->name(), "Spine");  // before the one under Thigh
    EXPECT_EQ(ResourceBuilder::FindChildByName("Neck", root), nullptr);
    EXPECT_EQ(ResourceBuilder::FindChildByName("Head", nullptr), nullptr);
}

TEST_F(ResourceBuilderTest, BonesAreBoundToThePlayerByName) {
    Engine::GameObject* part = Engine::Prefab::Instantiate(nlohmann::json::parse(PartDoc("glove", "[null]")));
    auto* source = part->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    // The renderer gets a known material, so the comparison below can show that the bound part
    // shares the same material objects and not copies.
    source->SetSharedMaterials({NewMaterial("Mat_Glove")});
    Engine::GameObject* bound = ResourceBuilder::AttachPlayerBone(player, part);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->name(), "glove(Clone)");  // the part copy's name
    auto* skin = bound->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // The player has no Tail, so the third bone is null. It must not be dropped: a skinned mesh
    // refers to bones by index, and a shorter list would shift any that followed.
    EXPECT_EQ(BonePaths(*skin),
              (std::vector<std::string>{"/Player/Root_Dummy/Pelvis", "/Player/Root_Dummy/Pelvis/Spine", "null"}));
    EXPECT_EQ(skin->sharedMesh(), source->sharedMesh());
    EXPECT_EQ(skin->sharedMaterials(), source->sharedMaterials());
    EXPECT_TRUE(skin->updateWhenOffscreen);
    EXPECT_EQ(skin->quality, Engine::SkinQuality::Bone2);

    Engine::LogCapture log;
    // An object without a skinned mesh gives null and an Info line, not an error.
    EXPECT_EQ(ResourceBuilder::AttachPlayerBone(player, Engine::GameObject::Create("no skin")), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "!"));
}

TEST_F(ResourceBuilderTest, MaterialsCarryColoursAndTheRenderedNameAndNumbers) {
    // Row 11 names settings 501 and 503, which go to slots 0 and 1 in that order.
    Engine::GameObject* part = ResourceBuilder::BuildPartsItem(player, 11, Named("KIM"));
    ASSERT_NE(part, nullptr);
    auto* skin = part->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->sharedMaterials().size(), 2u);
    const auto& material = skin->sharedMaterials()[0];
    ASSERT_NE(material, nullptr);
    // The suffix shows that the part has a copy of the cached base material, so filling in colours
    // and textures does not alter the cached one.
    EXPECT_EQ(material->name, "Mat_Jersey(Clone)");
    // The layout's slots win over the setting's own reference in slot 4.
    EXPECT_EQ((std::vector<std::string>{TextureOf(*material, "_MainTex"), TextureOf(*material, "_VarTex1"),
                                        TextureOf(*material, "_VarTex2"), TextureOf(*material, "_VarTex3")}),
              (std::vector<std::string>{"jersey", "23+F", "23+B", "KIM+N"}));
    EXPECT_EQ(Vesk::Models::Graphics::ToColor32(material->GetColor("_MainCol")), Engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(skin->sharedMaterials()[1], nullptr);  // its base material is not cached
    EXPECT_EQ(BonePaths(*skin)[1], "/Player/Root_Dummy/Pelvis/Spine");
    // The intermediate copy is gone; only the bound part draws.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::SkinnedMeshRenderer>().size(), 1u);
}

TEST_F(ResourceBuilderTest, APlayerWithoutABackNameLeavesThatSlotToTheBaseMaterial) {
    // NewPartsItem stops before the binding, so the renderer still sits on a child and is fetched
    // with GetComponentInChildren.
    Engine::GameObject* part = ResourceBuilder::NewPartsItem(11, Named(""));
    ASSERT_NE(part, nullptr);
    const auto& material = part->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->sharedMaterials()[0];
    EXPECT_EQ((std::vector<std::string>{TextureOf(*material, "_VarTex1"), TextureOf(*material, "_VarTex2"),
                                        TextureOf(*material, "_VarTex3")}),
              (std::vector<std::string>{"23+F", "23+B", "none"}));
}

// Row 12 uses the same layout as the jersey, and the source has a name and a number. Since its
// setting fills no texture slot, neither of them is applied and the material ends with no
// textures.
TEST_F(ResourceBuilderTest, ALayoutWithoutAFilledTextureSlotGetsNoNameOrNumber) {
    Engine::GameObject* part = ResourceBuilder::NewPartsItem(12, Named("KIM"));
    ASSERT_NE(part, nullptr);
    const auto& material = part->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->sharedMaterials()[0];
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetTexturePropertyNames(), std::vector<std::string>{});
}

// Row 13 names 501 twice for a renderer with one slot. The first goes into slot 0, the second is
// reported and skipped, and the part is still returned.
TEST_F(ResourceBuilderTest, MaterialIdsBeyondTheRenderersSlotsAreLeftOutWithAnError) {
    Engine::LogCapture log;
    Engine::GameObject* part = ResourceBuilder::NewPartsItem(13, Named("KIM"));
    ASSERT_NE(part, nullptr);
    const auto& materials = part->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_NE(materials[0], nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NewPartsItem partsPrefabID 13 : material(501) has no slot"));
}

TEST_F(ResourceBuilderTest, MissingRowsAndTemplatesGiveNoPart) {
    Engine::LogCapture log;
    // There are two ways to get no part: id 77 has no row, while id 14 has a row whose model is
    // not in the table.
    EXPECT_EQ(ResourceBuilder::BuildPartsItem(player, 77, Named("KIM")), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NewPartsItem partsPrefabID 77"));
    EXPECT_EQ(ResourceBuilder::NewPartsItem(14, Named("KIM")), nullptr);  // template not cached
}

TEST_F(ResourceBuilderTest, AZeroMaterialTemplateKeepsItsOwnMaterials) {
    // The file must exist before the template that refers to it is made. Row 14 has no material
    // ids, so the material from this file has to survive on the part.
    Write("Player/Material/Base.mat.json", R"({"shader": "S", "floats": {"_Cutoff": 0.25}})");
    Resource::ModelTable().Add("bare", Prefab("bare", PartDoc("bare", R"(["asset:Material/Player/Material/Base"])")), true);
    Engine::GameObject* part = ResourceBuilder::NewPartsItem(14, Named("KIM"));
    ASSERT_NE(part, nullptr);
    const auto& materials = part->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->sharedMaterials();
    ASSERT_EQ(materials.size(), 1u);
    ASSERT_NE(materials[0], nullptr);
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(materials[0]->GetFloat("_Cutoff"), 0.25f);
}

// Compares two routes to a bound part: NewPartsItem followed by AttachPlayerBone, and
// BuildPartsItem. The second route runs twice, so a repeated build from the same template is
// covered as well.
TEST_F(ResourceBuilderTest, EveryBuildOfAPartMatchesABuildFromItsOwnCopy) {
    Write("Player/Material/Base.mat.json", R"({"shader": "S", "floats": {"_Cutoff": 0.25}})");
    Resource::ModelTable().Add("bare", Prefab("bare", PartDoc("bare", R"(["asset:Material/Player/Material/Base"])")), true);
    // Records names and paths, not pointers, because equal parts still hold separate material
    // objects. The defaulted comparison covers all five fields.
    struct Seen {
        std::string name;
        std::vector<std::string> bones;
        std::string mesh;
        std::vector<std::string> materials;
        Engine::SkinQuality quality;
        bool operator==(const Seen&) const = default;
    };
    auto see = [](Engine::GameObject* part) {
        auto* skin = part->GetComponent<Engine::SkinnedMeshRenderer>();
        Seen seen{part->name(), BonePaths(*skin), skin->sharedMesh() ? skin->sharedMesh()->name : "none", {}, skin->quality};
        for (const auto& m : skin->sharedMaterials()) seen.materials.push_back(m ? m->name : "null");
        return seen;
    };
    struct Case {
        int tid;
        std::vector<std::string> materials;
    };
    // The suffix tells where a material came from: "(Clone)" is a copy of a cached base material,
    // "(Instance)" a copy of the template's own.
    const Case cases[] = {{11, {"Mat_Jersey(Clone)", "null"}}, {12, {"Mat_Jersey(Clone)"}}, {14, {"Base (Instance)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tid);
        Engine::GameObject* copy = ResourceBuilder::NewPartsItem(c.tid, Named("KIM"));
        ASSERT_NE(copy, nullptr);
        Engine::GameObject* fromCopy = ResourceBuilder::AttachPlayerBone(player, copy);
        Engine::GameObject* first = ResourceBuilder::BuildPartsItem(player, c.tid, Named("KIM"));
        Engine::GameObject* second = ResourceBuilder::BuildPartsItem(player, c.tid, Named("KIM"));
        ASSERT_NE(fromCopy, nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(see(fromCopy).materials, c.materials);
        EXPECT_EQ(see(first), see(fromCopy));
        EXPECT_EQ(see(second), see(fromCopy));
        // Each part draws with materials of its own, so tinting one player leaves the others alone.
        const auto& a = first->GetComponent<Engine::SkinnedMeshRenderer>()->sharedMaterials();
        const auto& b = second->GetComponent<Engine::SkinnedMeshRenderer>()->sharedMaterials();
        for (size_t i = 0; i < a.size(); ++i) {
            // An empty slot is null in both parts and would fail the inequality check, as slot 1
            // of row 11 would here.
            if (a[i]) {
                EXPECT_NE(a[i], b[i]);
            }
        }
    }
}

TEST_F(ResourceBuilderTest, ATemplateReplacedInTheModelTableIsReadAgain) {
    // This first build uses the old template, so anything remembered from it is in place before
    // the template under the same key is replaced.
    ASSERT_NE(ResourceBuilder::BuildPartsItem(player, 12, Named("KIM")), nullptr);
    Resource::ModelTable().Remove("plain");
    Resource::ModelTable().Add("plain", Prefab("plain", PartDoc("replaced", "[null]")), true);
    Engine::GameObject* part = ResourceBuilder::BuildPartsItem(player, 12, Named("KIM"));
    ASSERT_NE(part, nullptr);
    // The new template keeps the key "plain" but its root is called "replaced", so the names show
    // which of the two was read.
    EXPECT_EQ(part->name(), "replaced(Clone)");
    EXPECT_EQ(part->GetComponent<Engine::SkinnedMeshRenderer>()->sharedMesh()->name, "replaced_mesh");
    // A template without a skinned mesh gives no part, as a copy of it would.
    Resource::ModelTable().Remove("plain");
    Resource::ModelTable().Add("plain", Prefab("plain", R"({"name": "plain", "components": [{"type": "Engine.MeshRenderer"}]})"), true);
    Engine::LogCapture log;
    EXPECT_EQ(ResourceBuilder::BuildPartsItem(player, 12, Named("KIM")), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "!"));
}

TEST_F(ResourceBuilderTest, ShadowsAreNamedParentedAndSwitchedOff) {
    // Five children give two shadows. Both children whose names begin with "Root_Dummy" are passed
    // over, even the one with a skinned mesh, and "Empty" is logged and skipped. Body and Foot are
    // left.
    Resource::ModelTable().Add("shadow", Prefab("shadow", R"({"name": "PlayerShadow", "children": [
        {"name": "Root_Dummy", "children": [{"name": "Pelvis", "children": [{"name": "Spine"}]}]},
        {"name": "Body", "components": [{"type": "Engine.SkinnedMeshRenderer", "fields": {
            "bones": ["path:Root_Dummy/Pelvis"], "sharedMesh": "shadow_body"}}]},
        {"name": "Root_Dummy_Foot", "components": [{"type": "Engine.SkinnedMeshRenderer", "fields": {}}]},
        {"name": "Foot", "components": [{"type": "Engine.SkinnedMeshRenderer", "fields": {
            "bones": ["path:Root_Dummy/Pelvis/Spine"]}}]},
        {"name": "Empty"}]})"), true);
    auto shadowMaterial = std::make_shared<Engine::Material>("GMSP_ShadowMesh", "Vesk Shader/Player/Shadow");
    Resource::MaterialTable().Add("GMSP_ShadowMesh", shadowMaterial, true);
    Engine::LogCapture log;
    const auto shadows = ResourceBuilder::BuildShadow(player);
    ASSERT_TRUE(shadows);
    std::vector<std::string> names;
    for (Engine::GameObject* s : *shadows) {
        names.push_back(s->name());
        EXPECT_EQ(s->transform()->parent(), player->transform());
        EXPECT_TRUE(s->activeSelf());
        auto* skin = s->GetComponent<Engine::SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        ASSERT_NE(skin->sharedMaterial(), nullptr);
        // Each shadow has its own copy of the material, not the cached object.
        EXPECT_NE(skin->sharedMaterial(), shadowMaterial);
        EXPECT_EQ(skin->sharedMaterial()->name, "GMSP_ShadowMesh(Clone)");
        EXPECT_TRUE(skin->updateWhenOffscreen);
        EXPECT_FALSE(skin->castShadows);
        EXPECT_FALSE(skin->receiveShadows);
        EXPECT_EQ(skin->lightProbeUsage, Engine::LightProbeUsage::Off);
        EXPECT_EQ(skin->reflectionProbeUsage, Engine::ReflectionProbeUsage::Off);
    }
    // A shadow is named after its child with "shadow_" in front, and the list follows the order of
    // the children.
    EXPECT_EQ(names, (std::vector<std::string>{"shadow_Body", "shadow_Foot"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "!"));  // "Empty" has no skinned mesh
    // The copy of the template that the meshes came from must be gone once the shadows are built.
    EXPECT_EQ(Engine::GameObject::Find("PlayerShadow(Clone)"), nullptr);
    // Every build, the first as the later ones, binds the meshes to the player's own bones.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        // The first turn looks at the set built above, and the second builds another for the same
        // player.
        const auto built = build == 0 ? shadows : ResourceBuilder::BuildShadow(player);
        ASSERT_TRUE(built);
        std::vector<std::vector<std::string>> bones;
        for (Engine::GameObject* s : *built) bones.push_back(BonePaths(*s->GetComponent<Engine::SkinnedMeshRenderer>()));
        EXPECT_EQ(bones, (std::vector<std::vector<std::string>>{{"/Player/Root_Dummy/Pelvis"},
                                                                {"/Player/Root_Dummy/Pelvis/Spine"}}));
    }

    // A null player or a missing template gives no result at all, which differs from a result with
    // an empty list.
    EXPECT_FALSE(ResourceBuilder::BuildShadow(nullptr));
    Resource::ModelTable().Remove("shadow");
    EXPECT_FALSE(ResourceBuilder::BuildShadow(player));
}

TEST_F(ResourceBuilderTest, AShadowTemplateOfOnlySkeletonsGivesNoShadows) {
    Resource::ModelTable().Add("shadow", Prefab("shadow", R"({"name": "PlayerShadow", "children": [
        {"name": "Root_Dummy"}, {"name": "Root_Dummy_Spare"}]})"), true);
    // The template exists but has nothing to draw, so the result is present and empty.
    const auto shadows = ResourceBuilder::BuildShadow(player);
    ASSERT_TRUE(shadows);
    EXPECT_TRUE(shadows->empty());
}

TEST_F(ResourceBuilderTest, StadiumObjectsTakeTheTeamTextureOnTheirFirstMaterial) {
    auto* renderer = Engine::GameObject::Create("VS_dugout_home")->AddComponent<Engine::MeshRenderer>();
    // The second material is there to show that the team texture goes to the first slot alone.
    renderer->SetSharedMaterials({NewMaterial("Dugout"), NewMaterial("Roof")});
    ResourceBuilder::ObjectMap objects{{"VS_dugout_home", Engine::Ref<Engine::GameObject>(renderer->gameObject())}};

    // Neither an unknown object name nor a texture that is not cached may change the material, so
    // its main texture is still missing after both calls.
    ResourceBuilder::BuildStadium_Team("VS_dugout_away", &objects, "jersey");
    ResourceBuilder::BuildStadium_Team("VS_dugout_home", &objects, "not cached");
    EXPECT_EQ(TextureOf(*renderer->sharedMaterials()[0], "_MainTex"), "none");
    ResourceBuilder::BuildStadium_Team("VS_dugout_home", &objects, "jersey");
    EXPECT_EQ(TextureOf(*renderer->sharedMaterials()[0], "_MainTex"), "jersey");
    EXPECT_EQ(TextureOf(*renderer->sharedMaterials()[1], "_MainTex"), "none");
    // These two calls have no check after them: a null map and a null first argument just have to
    // be tolerated.
    ResourceBuilder::BuildStadium_Team("VS_dugout_home", nullptr, "jersey");
    ResourceBuilder::BuildStadium_Team(nullptr, "jersey");
}

}  // namespace

}  // namespace ResourceBuilderTestLocal
