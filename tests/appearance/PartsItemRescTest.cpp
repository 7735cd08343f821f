/*
 * Checks how part TIDs are gathered from a uniform, a card or a whole team, and how PartsItemResc
 * then loads them in chunks, at once or through an AsyncAsset batch. The Collect functions fill an
 * optional PartsItemTIDs; the source classes wrap such a list and hand it to the loader, which
 * keeps its own index between calls. Numbered table cells make a TID reveal its column, so the
 * expected lists also fix the order. The tables must be provided and initialised before anything
 * is collected or loaded.
 */
#include "appearance/PartsItemResc.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "base/assets/AsyncAsset.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceAssetFixture.h"

#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace PartsItemRescTestLocal {

using PartsItemTIDs = ResourceCaching::PartsItemTIDs;
using PartsItemResc = ResourceCaching::PartsItemResc;
using PartsSource = PlayerParts::PartsSource;
using CardInfo = PlayerParts::CardInfo;

namespace {

// Both ends are included, so Range(2005, 2017) gives 13 values. `last` must not be smaller than
// `first` - 1, because the size is unsigned.
std::vector<int> Range(int first, int last) {
    std::vector<int> out(static_cast<size_t>(last - first + 1));
    std::iota(out.begin(), out.end(), first);
    return out;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A uniform whose column c holds 2000 + c and a card whose parts column c holds 3000 + c, so
// every collected TID says which column it came from.
class PartsItemRescTest : public AppearanceAssetFixture {
protected:
    static constexpr int Card = 301;
    static constexpr int Uniform = 1001;

    void SetUp() override {
        AppearanceAssetFixture::SetUp();
        Provide("Player", "301,1,1,1,2023,1,202301,300001,23,2,0,0,4,p,s,101,1\n"
                          "302,2,1,1,2023,1,202301,300002,7,6,0,0,2,p,s,101,1\n");
        // The first eight columns are written by hand because they do not hold part TIDs; the loop
        // fills columns 8 to 47, so column 8 holds 3008.
        std::map<size_t, std::string> player{{0, "301"}, {1, "0"}, {2, ""}, {3, ""}, {4, "0"}, {5, "0"}, {6, "0"},
                                             {7, "0"}};
        for (size_t col = 8; col < 48; ++col) player[col] = std::to_string(3000 + col);
        // Card 302 has just two parts, 3008 and 902, and every other cell is "0" or empty. That
        // keeps the team test's expected list short.
        Provide("PlayerParts", Line(48, player) + Line(48, {{0, "302"}, {2, ""}, {3, ""}, {8, "3008"}, {20, "902"}}));
        std::map<size_t, std::string> team{{0, "1001"}, {1, "Team01"}, {4, ""}, {55, "N"}, {56, "F"}, {57, "B"}};
        for (size_t col = 5; col <= 54; ++col) team[col] = std::to_string(2000 + col);
        // Uniform 1002 fills only columns 17 and 40 of the parts, so it adds 2017 and 2040 and
        // nothing else.
        Provide("TeamParts", Line(60, team) + Line(60, {{0, "1002"}, {1, "Team02"}, {4, ""}, {17, "2017"}, {40, "2040"}}));
        Provide("PlayerScale", "1,0,normal,0\n");
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
        ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerScaleTBL::Inst().Initialize());
    }
    void TearDown() override {
        // The last two tables are filled only by tests that call ProvideParts, but all six are
        // emptied after every test.
        for (ITable* t : std::initializer_list<ITable*>{&PlayerTBL::Inst(), &PlayerPartsTBL::Inst(), &TeamPartsTBL::Inst(),
                                                        &PlayerScaleTBL::Inst(), &PartsPrefebTBL::Inst(),
                                                        &PartsSettingTBL::Inst()}) {
            t->Destroy();
        }
        AppearanceAssetFixture::TearDown();
    }

    // The hands and the pitcher flag come from the arguments and not from the Player row, so one
    // card can serve every combination.
    static PartsSource Source(bool pitcher, bool leftThrow, bool leftHit) {
        CardInfo card;
        card.playerTID = Card;
        card.isPitcher = pitcher;
        card.isLeftThrowHand = leftThrow;
        card.isLeftHit = leftHit;
        return PartsSource(card, Uniform);
    }
    // Five part templates 11 to 15 under "Player/Mesh/P", the first with a material and textures.
    void ProvideParts() {
        // Only p11 names a setting, 501, so loading any other template brings no material or
        // textures with it.
        Provide("PartsPrefeb", "11,p11,0,Player/Mesh/P/p11,501,0\n12,p12,0,Player/Mesh/P/p12,0,0\n"
                               "13,p13,0,Player/Mesh/P/p13,0,0\n14,p14,0,Player/Mesh/P/p14,0,0\n"
                               "15,p15,0,Player/Mesh/P/p15,0,0\n21,q21,0,Player/Mesh/Q/q21,0,0\n");
        // Unnamed cells are empty here instead of "0", so columns 9, 15 and 20 are the only ones
        // offering a texture name.
        Provide("PartsSetting", Line(26, {{0, "501"}, {1, "Mat_P"}, {2, "S"}, {9, "Player/Texture/P/main"},
                                          {15, "nmg_without_folder"}, {20, "Player/Texture/P/var"}}, ""));
        ASSERT_TRUE(PartsPrefebTBL::Inst().Initialize());
        ASSERT_TRUE(PartsSettingTBL::Inst().Initialize());
        for (const char* p : {"p11", "p12", "p13", "p14", "p15"}) {
            WritePrefab(std::string("Player/Mesh/P/") + p, {{"name", p}});
        }
        WritePrefab("Player/Mesh/Q/q21", {{"name", "q21"}});
        Write("Player/Material/Mat_P.mat.json", R"({"shader": "S"})");
        WritePng("Player/Texture/P/main");
        WritePng("Player/Texture/P/var");
    }
    // Keys come back in this fixed order whatever the load order was, so the result shows what is
    // cached but not when it arrived.
    static std::vector<std::string> CachedModels() {
        std::vector<std::string> out;
        for (const char* key : {"p11", "p12", "p13", "p14", "p15", "q21"}) {
            if (Resource::ModelTable().ContainsKey(key)) out.push_back(key);
        }
        return out;
    }
};

TEST_F(PartsItemRescTest, TIDListsKeepFirstAppearancesOfRealParts) {
    PartsItemTIDs tids(4);
    // Zero and negative values are skipped and repeats are dropped: 5, 0, -1, 5, 7, 5, 3 leaves 5,
    // 7, 3.
    for (int v : {5, 0, -1, 5, 7, 5, 3}) tids.Add(v);
    EXPECT_EQ(tids.list, (std::vector<int>{5, 7, 3}));
}

TEST_F(PartsItemRescTest, TeamPartsComeCommonFirstThenBatterDefenseAndCatcher) {
    std::optional<PartsItemTIDs> tids;
    ResourceCaching::CollectTeamPartsTIDs(tids, Uniform);
    ASSERT_TRUE(tids);
    // undershirts of the three bodies, the spike, the three uniforms; then batter, defense, catcher
    EXPECT_EQ(tids->list, Join({Range(2005, 2017), Range(2040, 2054), Range(2018, 2039)}));

    std::optional<PartsItemTIDs> none;
    // An unknown uniform still fills the optional, with an empty list, so callers can tell
    // "nothing found" from "not collected yet".
    ResourceCaching::CollectTeamPartsTIDs(none, 9999);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->list.empty());
}

TEST_F(PartsItemRescTest, CardPartsFollowTheRowsGroups) {
    std::optional<PartsItemTIDs> tids;
    ResourceCaching::CollectPlayerPartsTIDs(tids, Card);
    ASSERT_TRUE(tids);
    // Columns 8 to 22 come in the order of their groups, without 13 and 14; columns 23 to 47
    // follow in plain order.
    EXPECT_EQ(tids->list, Join({{3008, 3010, 3017, 3018, 3019, 3020, 3021, 3022, 3009, 3011, 3012, 3015, 3016},
                                Range(3023, 3047)}));
}

TEST_F(PartsItemRescTest, ATeamAddsItsUniformThenEachCardOnce) {
    Match::TeamInfo team;
    // The field type picks the uniform: Away means awayUniformTID, 1002, is used.
    team.fieldType = Match::FieldType::Away;
    team.awayUniformTID = 1002;
    // The empty place must be skipped, and the second card 302 must add nothing.
    team.players = {std::make_shared<PlayerBase>(302), nullptr, std::make_shared<PlayerBase>(302)};
    std::optional<PartsItemTIDs> tids;
    ResourceCaching::CollectPartsTIDs(tids, &team);
    ASSERT_TRUE(tids);
    // The card's spike falls back to the uniform's, already listed.
    EXPECT_EQ(tids->list, (std::vector<int>{2017, 2040, 3008, 902}));

    PartsItemTeamSRCs source(&team);
    EXPECT_EQ(source.count(), 4);
    EXPECT_EQ(source.teamPartsTID(), 1002);
    EXPECT_EQ(source.teamRescPath(), "Team02");
    // A missing team gives a null list, not an empty one, so `count` is the way to ask without
    // checking first.
    PartsItemTeamSRCs empty(nullptr);
    EXPECT_EQ(empty.list(), nullptr);
    EXPECT_EQ(empty.count(), 0);
    // A single TID of zero or below counts as no part, the same rule the lists follow.
    EXPECT_EQ(PartsItemOne(0).count(), 0);
    EXPECT_EQ(PartsItemOne(-3).count(), 0);
    EXPECT_EQ(PartsItemOne(11).count(), 1);
}

TEST_F(PartsItemRescTest, BatterPartsFollowTheBattingHand) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        const PartsSource src = Source(false, false, left);
        std::optional<PartsItemTIDs> tids;
        ResourceCaching::CollectBatterPartsTIDs(tids, src);
        ASSERT_TRUE(tids);
        // Asked from the source, because which arm parts apply is its decision; the test only
        // fixes their place in the order.
        const int arms[] = {src.GetPartsID(partsType::arm_L), src.GetPartsID(partsType::arm_R)};
        std::vector<int> expected{3008, 3020, 3019, 3010, 3009, 3021, 3011, 3012, arms[0], arms[1], 3022,
                                  2040, 2019, 3031, 3032, 3025, 3026};
        // foot guard, the pants cut for it, bat and elbow guard of the batting side
        const std::vector<int> side = left ? std::vector<int>{3029, 2043, 3023, 3027} : std::vector<int>{3030, 2043, 3024, 3028};
        expected.insert(expected.end(), side.begin(), side.end());
        // The expected values go through the same list type, so an arm TID that repeats an earlier
        // one is dropped here just as in the collected list.
        PartsItemTIDs unique(64);
        for (int v : expected) unique.Add(v);
        EXPECT_EQ(tids->list, unique.list);
    }
}

TEST_F(PartsItemRescTest, APitchersGloveGoesOnTheHandThatDoesNotThrow) {
    for (bool leftThrow : {true, false}) {
        SCOPED_TRACE(leftThrow ? "left" : "right");
        const PartsSource src = Source(true, leftThrow, false);
        PartsItemPitcherSRCs source(src);
        ASSERT_NE(source.list(), nullptr);
        const std::vector<int>& list = *source.list();
        // Keeps the step back from end() by three inside the list.
        ASSERT_GE(list.size(), 3u);
        // cap, plain pants, then the glove
        EXPECT_EQ((std::vector<int>(list.end() - 3, list.end())),
                  (std::vector<int>{2025, 2041, leftThrow ? 3036 : 3035}));
        EXPECT_EQ(source.teamPartsTID(), Uniform);
    }
}

TEST_F(PartsItemRescTest, LoadsWalkASourceInChunksAndRestartOnANewOne) {
    ProvideParts();
    PartsItemOne single(21);
    PartsItemActorSRCs none(0, 0);
    // A source with known TIDs and no table lookup. The optional has to be emplaced before Add can
    // be called on it.
    struct Fixed : PartsItemResc::Source {
        Fixed() {
            tids.emplace(8);
            for (int v : {11, 12, 13, 14, 15}) tids->Add(v);
        }
    } five;
    PartsItemResc loader;
    // The second argument is the number of TIDs per call, and the loader remembers where it
    // stopped. With five TIDs and chunks of two, the calls load two, two and one.
    loader.Load(&five, 2);
    EXPECT_EQ(CachedModels(), (std::vector<std::string>{"p11", "p12"}));
    loader.Load(&five, 2);
    loader.Load(&five, 2);
    EXPECT_EQ(CachedModels(), (std::vector<std::string>{"p11", "p12", "p13", "p14", "p15"}));
    EXPECT_EQ(loader.loadIndex(), 5);
    // The list is used up, so a further call must leave the index at 5.
    loader.Load(&five, 2);
    EXPECT_EQ(loader.loadIndex(), 5);
    // A different source restarts the walk from its own first TID, which leaves the index at 1 and
    // not at 6.
    loader.Load(&single, 2);
    EXPECT_EQ(CachedModels(), (std::vector<std::string>{"p11", "p12", "p13", "p14", "p15", "q21"}));
    EXPECT_EQ(loader.loadIndex(), 1);
    loader.Load(nullptr, 2);
    // The walk over `five` had ended at 5, but another source has been loaded since, so it begins
    // again and a chunk of one stops at 1.
    loader.Load(&five, 1);
    EXPECT_EQ(loader.loadIndex(), 1);  // back to its first TID
    // The first template brought its material and both textures that name a folder.
    EXPECT_TRUE(Resource::MaterialTable().ContainsKey("Mat_P"));
    EXPECT_TRUE(Resource::TextureTable().ContainsKey("main"));
    EXPECT_TRUE(Resource::TextureTable().ContainsKey("var"));
    // Two and not three: "nmg_without_folder" has no folder in its path and is not loaded.
    EXPECT_EQ(Resource::TextureTable().Count(), 2);

    Engine::LogCapture log;
    ResourceCaching::LoadPartsPrefabResc(99);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LoadPartsPrefabResc partsPrefabID 99"));
}

TEST_F(PartsItemRescTest, AsynchronousLoadsRequestInOrderAndNumberOnwards) {
    ProvideParts();
    auto* host = Engine::GameObject::Create("Viewer")->AddComponent<Engine::MonoBehaviour>();
    AsyncAsset batch(host);
    PartsItemOne first(11);
    PartsItemOne second(12);
    PartsItemResc loader;
    // The chunk of 10 counts TIDs, not requests: this one TID leads to four requests, the template
    // first, then its material and its two textures.
    loader.LoadAsync(&first, batch, &PartsItemResc::StoreLoaded, 10);
    std::vector<std::string> requests;
    for (const auto& r : batch.loadAssets()) {
        // Puts index, path and type in one string, so a single comparison covers order and
        // numbering too. In the expected strings the last number is 1 for a template, 4 for a
        // material and 3 for a texture.
        requests.push_back(Text::Format("{0} {1}/{2} {3}", r->index, r->assetPath, r->assetName, r->assetType));
    }
    EXPECT_EQ(requests, (std::vector<std::string>{"1 Player/Mesh/P/p11 1", "2 Player/Material/Mat_P 4",
                                                  "3 Player/Texture/P/main 3", "4 Player/Texture/P/var 3"}));
    // The requests finish over later frames, so the clock has to run; ten frames is the most the
    // test will wait.
    for (int i = 0; i < 10 && !batch.IsDone(); ++i) Engine::Application::RunFrame();
    ASSERT_TRUE(batch.IsDone());
    // The tables are searched by asset type as well as by key, which shows that StoreLoaded filed
    // each asset in its own table.
    EXPECT_NE(Resource::ModelTable().Find<Engine::PrefabAsset>("p11"), nullptr);
    EXPECT_NE(Resource::MaterialTable().Find<Engine::Material>("Mat_P"), nullptr);
    EXPECT_NE(Resource::TextureTable().Find<Engine::Texture>("var"), nullptr);

    loader.LoadAsync(&second, batch, &PartsItemResc::StoreLoaded, 10);
    // The batch now holds just the new request; p12 has no setting, so no material or texture
    // follows it.
    ASSERT_EQ(batch.loadAssets().size(), 1u);
    EXPECT_EQ(batch.loadAssets()[0]->index, 5);  // numbers never go back
    EXPECT_EQ(loader.asyncLoadIndex(), 5);
}

}  // namespace

}  // namespace PartsItemRescTestLocal
