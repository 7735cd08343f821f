/*
 * Checks a queue that loads models, animators, textures and materials, and the lookups that later
 * find them. Requests are added in order under a key, and Load(n) then works through the next n of
 * them, placing each loaded asset in a shared Resource table from which the Find functions read.
 * Special motions and dug-out textures take their paths from table rows, which the tests provide
 * as text. Those tables are singletons and are destroyed after each test.
 */
#include "appearance/BasicUnitResc.h"
#include "appearance/ResourceCaching.h"
#include "appearance/TeamPartsTBL.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceAssetFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ResourceCachingTestLocal {

using BasicUnitResc = ResourceCaching::BasicUnitResc;
using Vesk::Mechanism::E_PLAYER_POSITION;

namespace {

class ResourceCachingTest : public AppearanceAssetFixture {
protected:
    // The three tables are destroyed whether or not the test initialised them, and before the base
    // fixture is torn down.
    void TearDown() override {
        PlayerTBL::Inst().Destroy();
        PlayerPartsTBL::Inst().Destroy();
        TeamPartsTBL::Inst().Destroy();
        AppearanceAssetFixture::TearDown();
    }

    void WriteModel(const std::string& path) const {
        // The object's name is the part after the last slash. Without a slash, rfind gives npos,
        // and adding 1 wraps it to 0, so the whole path is the name.
        WritePrefab(path, {{"name", path.substr(path.rfind('/') + 1)}});
    }
    // The result follows the order of the candidates, so it shows which models are present but not
    // the order in which they were loaded.
    static std::vector<std::string> ModelKeys(std::initializer_list<const char*> candidates) {
        std::vector<std::string> present;
        for (const char* key : candidates) {
            if (Resource::ModelTable().ContainsKey(key)) present.push_back(key);
        }
        return present;
    }
    // Cards whose player parts rows name a special motion (201, 202 share one), none (203), or
    // whose parts row is missing (204).
    void ProvideCards() {
        Provide("Player", "201,1,1,1,2023,1,202301,300001,23,2,0,0,4,p,s,101,1\n"
                          "202,2,1,1,2023,1,202301,300002,7,6,1,0,2,p,s,101,1\n"
                          "203,3,1,1,2023,1,202301,300003,51,10,0,4,1,p,s,101,1\n"
                          "204,4,1,1,2023,1,202301,300004,9,3,0,0,1,p,s,101,1\n");
        // Cards 201 and 202 share the key "B21", but only the row of 201 names a folder for it.
        Provide("PlayerParts", Line(48, {{0, "201"}, {2, "Animator/PlayerSpecial/B21"}, {3, "B21"}}) +
                                   Line(48, {{0, "202"}, {2, ""}, {3, "B21"}}) +
                                   Line(48, {{0, "203"}, {2, ""}, {3, ""}}));
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
    }
    // A card id of 0 becomes a null player, which stands for an empty place in the team.
    static Match::TeamInfo Team(std::vector<int> cards) {
        Match::TeamInfo team;
        for (int tid : cards) team.players.push_back(tid ? std::make_shared<PlayerBase>(tid) : nullptr);
        return team;
    }
};

TEST_F(ResourceCachingTest, QueueWalksOnceInChunksAndPassesOverAFailedLoad) {
    // B gets no file, so its load must fail.
    for (const char* f : {"Player/Model/A", "Player/Model/C", "Player/Model/D"}) WriteModel(f);
    BasicUnitResc queue;
    for (const char* f : {"A", "B", "C", "D"}) queue.AddModel("Player/Model", f, "");
    ASSERT_EQ(queue.count(), 4);
    const auto all = {"A", "B", "C", "D"};

    queue.Load(0);
    EXPECT_EQ(ModelKeys(all), (std::vector<std::string>{}));
    Engine::LogCapture log;
    // Load(2) takes A and B, and the failed B still uses up its turn. Load(1) therefore takes C,
    // the first Load(5) finds just D, and the second finds nothing. One error at the end shows
    // that B is not tried again.
    queue.Load(2);
    EXPECT_EQ(ModelKeys(all), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[M.RESC][CACHE] : resource load failed! : Player/Model, B"));
    queue.Load(1);
    EXPECT_EQ(ModelKeys(all), (std::vector<std::string>{"A", "C"}));
    queue.Load(5);
    queue.Load(5);
    EXPECT_EQ(ModelKeys(all), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ResourceCachingTest, KeysDefaultToTheFileAndEmptyFilesAreNotQueued) {
    BasicUnitResc queue;
    // An empty file drops the request even when a key is given, so the first two leave no entry.
    // An empty key falls back to the file name, and a given key replaces it.
    queue.AddModel("Player/Model", "", "player");
    queue.AddTexture("Player/Texture", "", "");
    queue.AddMaterial("Player/Material", "Mat_Face", "");
    queue.AddAnimation("Player/Animator", "Anim", "directing");
    EXPECT_EQ(queue.keys(), (std::vector<std::string>{"Mat_Face", "directing"}));
}

TEST_F(ResourceCachingTest, TheMatchQueueHoldsTheDefaultsInOrder) {
    ProvideCards();
    // The null player, card 203 without a motion and card 204 without a parts row add nothing, so
    // each team contributes one "B21".
    const Match::TeamInfo away = Team({201, 0, 203, 204});
    const Match::TeamInfo home = Team({202});
    BasicUnitResc queue;
    queue.AddDefaultModelObject();
    queue.AddDefaultModelAnimation();
    queue.AddBattingAnimation();
    queue.AddPitchingAnimation();
    queue.AddDirectingAnimation();
    queue.AddSpecialAnimation(&away);
    queue.AddSpecialAnimation(&home);
    queue.AddSpecialAnimation(nullptr);
    queue.AddMeshShadowObject();
    queue.AddPowerEffectObject();
    // The queue keeps repeated keys. "judge_ch" and "judge" appear once for the models and once
    // for the animators, which live in separate tables, and "B21" appears once for each team.
    EXPECT_EQ(queue.keys(),
              (std::vector<std::string>{"player", "judge_ch", "judge", "offense", "defense", "judge_ch", "judge",
                                        "B00000002", "B00000001", "P11000007", "P11000006", "P_L", "P_R", "P11000004",
                                        "P11000001", "P11000005", "P11000002", "directing", "B21", "B21", "shadow",
                                        "GMSP_ShadowMesh", "powder_B", "powder_P"}));
}

TEST_F(ResourceCachingTest, ASharedSpecialMotionLoadsOnceFromItsOwnFolder) {
    ProvideCards();
    Write("Player/Animator/PlayerSpecial/B21/B21.controller.json", R"({"layers": []})");
    BasicUnitResc queue;
    queue.AddSpecialAnimation(201);
    queue.AddSpecialAnimation(202);
    queue.AddSpecialAnimation(203);
    // Three cards were offered, but 203 has no special motion, so two requests remain.
    ASSERT_EQ(queue.count(), 2);
    queue.Load(1);
    const auto first = ResourceCaching::FindSpecialAnimation("B21");
    ASSERT_NE(first, nullptr);
    queue.Load(1);
    // The second request finds "B21" already in the table, so the same object is returned and the
    // count stays at one.
    EXPECT_EQ(ResourceCaching::FindSpecialAnimation("B21"), first);
    EXPECT_EQ(Resource::AnimationTable().Count(), 1);
    EXPECT_EQ(ResourceCaching::FindSpecialAnimation(""), nullptr);
}

TEST_F(ResourceCachingTest, EachRoleFindsItsDefaultAnimator) {
    // Named textures are enough as entries, since the checks compare nothing but the name.
    for (const char* key : {"offense", "defense", "judge_ch", "judge", "directing"}) {
        Resource::AnimationTable().Add(key, Texture(key), true);
    }
    using P = E_PLAYER_POSITION;
    struct Case {
        P role;
        const char* key;  // null: none
    };
    // Batters and runners use "offense", the judge at H has an animator of its own, and coaches
    // have none. Other roles fall to "defense", which includes ePP_NONE and ePP_RUNNER_TOTAL.
    const Case cases[] = {{P::ePP_NONE, "defense"},      {P::ePP_P, "defense"},         {P::ePP_RF, "defense"},
                          {P::ePP_BATTER, "offense"},    {P::ePP_RUNNER_1B, "offense"}, {P::ePP_RUNNER_3B, "offense"},
                          {P::ePP_JUDGE_H, "judge_ch"},  {P::ePP_JUDGE_1B, "judge"},    {P::ePP_JUDGE_3B, "judge"},
                          {P::ePP_COACH_1B, nullptr},    {P::ePP_COACH_3B, nullptr},    {P::ePP_RUNNER_TOTAL, "defense"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        const auto found = ResourceCaching::FindDefaultAnimation(c.role);
        if (!c.key) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name, c.key);
        }
    }
    EXPECT_EQ(ResourceCaching::FindDirectingAnimation()->name, "directing");
}

TEST_F(ResourceCachingTest, DugoutTexturesLandUnderTheirSide) {
    Provide("TeamParts", Line(60, {{0, "1001"}, {1, "Team01"}, {4, "Dugout_A"}}) +
                             Line(60, {{0, "2001"}, {1, "Team02"}, {4, "Dugout_B"}}) +
                             Line(60, {{0, "3001"}, {1, "Team03"}, {4, ""}}));
    ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
    // The image is looked up in a folder named after the uniform id, so the same file name in
    // another team's folder would not be found.
    WritePng("Player/Texture/Team/1001/Dugout_A");
    WritePng("Player/Texture/Team/2001/Dugout_B");

    Match::TeamInfo home;
    home.fieldType = Match::FieldType::Home;
    home.homeUniformTID = 1001;
    home.awayUniformTID = 2001;
    // A home team uses homeUniformTID, here 1001, so "Dugout_A" is stored as "dougout_home" and
    // its away id 2001 is ignored. The key depends on the side and not on the file, so the lookup
    // needs no team id.
    ResourceCaching::LoadStadiumTexture(&home);
    ResourceCaching::LoadStadiumTexture(nullptr);
    ResourceCaching::LoadStadiumDugout(2001, Match::FieldType::Away);
    ResourceCaching::LoadStadiumDugout(3001, Match::FieldType::Away);  // no dug-out texture: nothing
    auto homeTexture = Resource::TextureTable().Find<Engine::Texture>("dougout_home");
    auto awayTexture = Resource::TextureTable().Find<Engine::Texture>("dougout_away");
    ASSERT_NE(homeTexture, nullptr);
    ASSERT_NE(awayTexture, nullptr);
    EXPECT_EQ(homeTexture->name, "Dugout_A");
    EXPECT_EQ(awayTexture->name, "Dugout_B");
    EXPECT_EQ(Resource::TextureTable().Count(), 2);
}

TEST_F(ResourceCachingTest, KeysFromTablesMustStayInsideTheAssetFolders) {
    struct Case {
        const char* path;
        const char* file;
        bool safe;
    };
    // The path may be empty but the file may not. Steps to a parent folder, a leading slash, a
    // backslash and a drive letter are refused.
    const Case cases[] = {{"Player/Model", "face_01", true},   {"", "face_01", true},
                          {"Player/../..", "secret", false},   {"/etc", "passwd", false},
                          {"Player\\Model", "face", false},    {"Player/Model", "..", false},
                          {"C:/Windows", "win", false},        {"Player/Model", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " | " + c.file);
        EXPECT_EQ(ResourceCaching::IsSafeAssetKey(c.path, c.file), c.safe);
    }
    // The explicit length keeps the zero byte inside the view; built from the literal alone, the
    // view would end after "a".
    EXPECT_FALSE(ResourceCaching::IsSafeAssetKey("Player", std::string_view("a\0b", 3)));

    // The file exists at the place that "Player/.." leads to, so the failed load comes from the
    // refused key and not from a missing file.
    Write("outside.prefab.json", R"({"name": "outside"})");
    BasicUnitResc queue;
    queue.AddModel("Player/..", "outside", "escaped");
    Engine::LogCapture log;
    queue.Load(1);
    EXPECT_FALSE(Resource::ModelTable().ContainsKey("escaped"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "resource load failed! : Player/.., outside"));
}

}  // namespace

}  // namespace ResourceCachingTestLocal
