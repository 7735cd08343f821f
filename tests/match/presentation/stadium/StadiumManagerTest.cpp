/*
 * Tests how StadiumManager chooses a stadium row, finds that stadium's root in the scene and
 * prepares its dug-outs. The wanted ID comes from a callback; if the table lacks it, the default
 * of the current edition is tried. Initialize then looks for a root named after the row's
 * resource, indexes the objects below it by name, and outside tool mode puts team textures on the
 * two dug-outs. Tables, edition and texture cache are global, so the fixture fills them before a
 * manager is made and clears or restores them afterwards. Log messages are checked too, because
 * missing pieces are reported there and do not stop the set-up.
 */
#include "base/assets/Resource.h"
#include "base/settings/Config.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/stadium/StadiumManager.h"
#include "tables/presentation/StadiumConfigTBL.h"
#include "tables/presentation/StadiumTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace StadiumManagerTestLocal {

using Vesk::Models::Resource;

namespace {

// Stadiums 11 to 13 ("vs" initials on 11 and 13), a configuration whose Quenx default is 13.9,
// and the stadium scene's root with two dug-outs and a repeated name.
class StadiumManagerTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // The edition is global and the tests change it, so the value found here goes back in
        // TearDown.
        previousEdition_ = Config::project();
        // The table text has to be provided before Initialize reads it.
        Provide("Stadium", Row(11, "VS_Stadium01", "vs") + Row(12, "NR_Stadium01", "NR") + Row(13, "VS_Stadium01", "Vs"));
        Provide("StadiumConfig", "11\n12\n13.9\n1\n");
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
        ASSERT_TRUE(StadiumConfigTBL::Inst().Initialize());
        // The keys are the spelling the manager looks up, while the texture names differ from
        // them, so a test sees which texture really arrived.
        Resource::TextureTable().Add("dougout_away", std::make_shared<Engine::Texture2D>(2, 2, "Away_Team"), true);
        Resource::TextureTable().Add("dougout_home", std::make_shared<Engine::Texture2D>(2, 2, "Home_Team"), true);
    }
    void TearDown() override {
        Config::OnProjectType(previousEdition_);
        StadiumTBL::Inst().Destroy();
        StadiumConfigTBL::Inst().Destroy();
        Resource::cacheMgr().Clear();
        MatchTableFixture::TearDown();
    }

    // Builds one table line in which just the ID, the fifth column (resource) and the thirteenth
    // (initials) vary; the rest is filler that keeps the columns in place.
    static std::string Row(int tid, const std::string& resource, const std::string& initials) {
        return std::to_string(tid) + ",n,r,0," + resource + ",i,0,0,0,0,0,0," + initials + ",1,0,-,-,-,-,-,-,0\n";
    }
    // The root bears the resource name shared by rows 11 and 13, so either ID finds it. Three
    // nodes are called Board, at different depths, to show which one the index keeps.
    Engine::GameObject* Scene() {
        Engine::GameObject* root = Node("VS_Stadium01", nullptr);
        Engine::GameObject* stand = Node("Stand", root);
        Node("Board", Node("Roof", stand));
        Node("Board", root);  // met after the one under Stand/Roof
        Node("Board", stand);
        Engine::GameObject* dugouts = Node("Dugouts", root);
        for (const char* name : {"VS_dugout_away", "VS_dugout_home"}) {
            auto* renderer = Node(name, dugouts)->AddComponent<Engine::MeshRenderer>();
            // The materials start without a _MainTex, so a texture found later must have been put
            // there by the manager.
            renderer->SetSharedMaterials({std::make_shared<Engine::Material>("Dugout", "Vesk Shader/Stadium/Lightmap")});
        }
        return root;
    }
    // A null parent leaves the node at the top of the scene, as the stadium root needs.
    static Engine::GameObject* Node(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Gives "missing" for no dug-out and "none" for no texture, so a failed lookup shows up as a
    // failed comparison and not as a crash.
    static std::string DugoutTexture(Engine::GameObject* dugout) {
        if (!dugout) return "missing";
        auto texture = dugout->GetComponent<Engine::MeshRenderer>()->sharedMaterials()[0]->GetTexture("_MainTex");
        return texture ? texture->name : "none";
    }

    Config::ProjectType previousEdition_ = Config::ProjectType::NON;
};

TEST_F(StadiumManagerTest, AMissingStadiumFallsBackToTheEditionsDefault) {
    using E = Config::ProjectType;
    struct Case {
        int wanted;
        E edition;
        int chosen;  // 0: none
    };
    // Row 12 exists and is taken whatever the edition says. For 99 the edition decides: 13.9 is
    // cut to 13, not rounded to 14, and editions without a usable default end with no stadium, so
    // loading returns false.
    const Case cases[] = {{12, E::Welk, 12}, {99, E::Drav, 11}, {99, E::Zorb, 12},
                          {99, E::Quenx, 13}, {99, E::Welk, 0},  {99, E::NON, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wanted) + " in edition " + std::string(EnumName(c.edition)));
        Config::OnProjectType(c.edition);
        Match::StadiumManager manager([&] { return c.wanted; });
        Engine::LogCapture log;
        EXPECT_EQ(manager.LoadStadium_Data(), c.chosen != 0);
        EXPECT_EQ(manager.stadiumData() ? manager.stadiumData()->TID : 0, c.chosen);
        if (c.wanted == 99) {
            // The missing ID is logged even when a default then takes its place.
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[TBL] StadiumTBL(3) : stadium(99) is not exists!"));
        }
    }
}

TEST_F(StadiumManagerTest, TheRootIsIndexedByNameAndBothDugoutsDressed) {
    Config::OnProjectType(Config::ProjectType::Quenx);
    Engine::GameObject* root = Scene();
    Match::StadiumManager manager([] { return 11; });
    Engine::LogCapture log;
    manager.Initialize(false);
    EXPECT_EQ(manager.stadiumObject(), root);
    ASSERT_TRUE(manager.hashObject());
    // Stand, Roof, Board, Dugouts and the two dug-outs make six names.
    EXPECT_EQ(manager.hashObject()->size(), 6u);  // every name once, not the root
    EXPECT_FALSE(manager.hashObject()->contains("VS_Stadium01"));
    Engine::GameObject* board = manager.FindObject("Board");
    ASSERT_NE(board, nullptr);
    // The walk goes down a branch before it moves to the next sibling. Stand/Roof/Board is
    // therefore met first and kept, where a level-by-level walk would have kept the Board right
    // under the root.
    EXPECT_EQ(board->transform()->parent()->gameObject()->name(), "Roof");
    // One error for each of the two later Boards, which are left out of the index.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Stadium hash add failed! : NAME(Board)"));
    // "vs" is looked up as "VS".
    EXPECT_EQ(DugoutTexture(manager.awayDugout()), "Away_Team");
    EXPECT_EQ(DugoutTexture(manager.homeDugout()), "Home_Team");

    manager.SetDugoutActive(false);
    EXPECT_FALSE(manager.homeDugout()->activeSelf());
    // Drops the root, the row and the index, but the dug-out pointers keep their values.
    manager.Destory();
    EXPECT_EQ(manager.stadiumObject(), nullptr);
    EXPECT_EQ(manager.stadiumData(), nullptr);
    EXPECT_FALSE(manager.hashObject());
    EXPECT_NE(manager.awayDugout(), nullptr);
}

TEST_F(StadiumManagerTest, AMissingTextureLeavesTheDugoutItsOwn) {
    // SetUp has added both textures, so taking one away shows that each dug-out is dressed
    // independently of the other.
    Resource::TextureTable().Remove("dougout_home");
    Scene();
    Match::StadiumManager manager([] { return 13; });
    manager.Initialize(false);
    EXPECT_EQ(DugoutTexture(manager.awayDugout()), "Away_Team");
    EXPECT_EQ(DugoutTexture(manager.homeDugout()), "none");
}

// Scene is not called, so the row loads but its root is not found. Without an index the dug-out
// lookups fail as well, and each failure logs its own line.
TEST_F(StadiumManagerTest, WithoutItsRootTheStadiumLogsEveryMissingPiece) {
    Match::StadiumManager manager([] { return 11; });
    Engine::LogCapture log;
    manager.Initialize(false);
    EXPECT_NE(manager.stadiumData(), nullptr);
    EXPECT_FALSE(manager.hashObject());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Stadium find failed! : TID(11), Resc(VS_Stadium01)"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Stadium object find failed! : NAME(VS_dugout_away)"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Stadium object find failed! : NAME(VS_dugout_home)"));
    EXPECT_EQ(manager.awayDugout(), nullptr);
    const size_t errors = log.Count(Engine::LogType::Error);
    // An empty name gives null quietly, unlike an unknown name, so the error count must not move.
    EXPECT_EQ(manager.FindObject(""), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), errors);
}

TEST_F(StadiumManagerTest, ToolModeTakesTheDevelopersStadiumAndLeavesTheDugouts) {
    Config::OnProjectType(Config::ProjectType::Quenx);
    Scene();
    Match::StadiumManager manager([] { return 11; });
    // Tool mode ignores the callback's 11. The index is still built, as the lookup at the end
    // shows, but the dug-outs are neither bound nor given textures.
    manager.Initialize(true);
    EXPECT_TRUE(manager.isTool());
    ASSERT_NE(manager.stadiumData(), nullptr);
    EXPECT_EQ(manager.stadiumData()->TID, 13);  // TID 0 is missing: the edition's default
    EXPECT_EQ(manager.awayDugout(), nullptr);
    EXPECT_EQ(DugoutTexture(manager.FindObject("VS_dugout_away")), "none");
}

TEST_F(StadiumManagerTest, TheSampleStadiumSceneBindsItsDugouts) {
    ProvideSample("Stadium");
    ProvideSample("StadiumConfig");
    // Loads the table again, because SetUp filled it with the small hand-made rows.
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    const auto previous = Engine::Resources::root();
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    const StadiumData* row = StadiumTBL::GetData(220001);
    ASSERT_NE(row, nullptr);
    // The resource name serves as both folder and file name.
    auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("Stadium/" + row->resource + "/" + row->resource);
    ASSERT_NE(prefab, nullptr);
    Engine::Prefab::Options scene;
    // The manager finds the root by its exact name, so the instance must keep the prefab's name
    // without a clone suffix.
    scene.cloneName = false;
    ASSERT_NE(Engine::Prefab::Instantiate(prefab->document(), nullptr, scene), nullptr);
    Match::StadiumManager manager([] { return 220001; });
    Engine::LogCapture log;
    manager.Initialize(false);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(DugoutTexture(manager.awayDugout()), "Away_Team");
    EXPECT_EQ(DugoutTexture(manager.homeDugout()), "Home_Team");
    Engine::Resources::SetRoot(previous);
}

}  // namespace

}  // namespace StadiumManagerTestLocal
