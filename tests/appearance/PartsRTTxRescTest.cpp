/*
 * Checks how player names and back numbers are drawn into textures, a few per step, using the
 * shipped builder prefab and fonts. SetUp copies those assets, loads three tables and fills a team
 * that wears uniform 1001. A test makes a source of texts from the team or from one card, calls
 * Setup to load the builder prefab, then calls Build with a step size and looks at the shared
 * texture table. Build returns false when Setup has not succeeded or Remove has been called. The
 * tables are singletons that outlive a test, so TearDown empties them.
 */
#include "appearance/PartsRTTxResc.h"
#include "appearance/TeamPartsTBL.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/asset/Font.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "tables/card/PlayerTBL.h"
#include "tables/card/StringPlayerTBL.h"
#include "tests/appearance/AppearanceAssetFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace PartsRTTxRescTestLocal {

using PartsRTTxResc = ResourceCaching::PartsRTTxResc;

namespace {

constexpr const char* NameFont = "RenderTexture/Font_Name_Team01";

// The shipped name builder and its fonts, a uniform that prints names and back numbers only,
// and five cards: names of two, three, four, six and seven letters.
class PartsRTTxRescTest : public AppearanceAssetFixture {
protected:
    void SetUp() override {
        AppearanceAssetFixture::SetUp();
        const auto shipped = std::filesystem::path(VESK_SOURCE_DIR) / "data/resources/RenderTexture";
        std::filesystem::create_directories(folder_ / "RenderTexture");
        // Font_NumF_Team01 is not copied although the uniform below names it: column 59 is 0, so
        // no front number is printed.
        for (const char* f : {"Quenx3_RTTX_Name.prefab.json", "Font_Name_Default.font.json",
                              "Font_Name_Team01.font.json", "Font_NumB_Team01.font.json"}) {
            std::filesystem::copy_file(shipped / f, folder_ / "RenderTexture" / f);
        }
        // This prefab has a name and nothing else, so it loads but holds no builder. Setup must
        // refuse it.
        WritePrefab("RenderTexture/NoBuilder", {{"name", "NoBuilder"}});
        Provide("TeamParts", Line(60, {{0, "1001"}, {1, "Team01"}, {4, ""}, {55, NameFont},
                                       {56, "RenderTexture/Font_NumF_Team01"}, {57, "RenderTexture/Font_NumB_Team01"},
                                       {58, "1"}, {59, "0"}}));
        // Cell 7 is the key into StringPlayer and cell 8 the back number, so card 401 has the
        // number 23 and the name AB of row 300001.
        Provide("Player", "401,1,1,1,2023,1,202301,300001,23,2,0,0,4,p,s,101,1\n"
                          "402,2,1,1,2023,1,202301,300002,7,6,1,0,2,p,s,101,1\n"
                          "403,3,1,1,2023,1,202301,300003,51,10,0,4,1,p,s,101,1\n"
                          "404,4,1,1,2023,1,202301,300004,9,3,0,0,1,p,s,101,1\n"
                          "405,5,1,1,2023,1,202301,300005,10,3,0,0,1,p,s,101,1\n");
        Provide("StringPlayer", "300001,가,가,AB\n300002,나,나,KIM\n300003,다,다,PARK\n300004,라,라,LEE SJ\n"
                                "300005,마,마,김도윤김도윤김\n");
        ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
        // The team plays away, so its uniform goes into awayUniformTID.
        team.fieldType = Match::FieldType::Away;
        team.awayUniformTID = 1001;
        for (int tid : {401, 402, 403, 404, 405}) team.players.push_back(std::make_shared<PlayerBase>(tid));
        // An empty place in the lineup, after 401 and 402. Sources must skip it: the team has six
        // entries and the name source still counts 5.
        team.players.insert(team.players.begin() + 2, nullptr);
    }
    void TearDown() override {
        // The builder goes first, while the fixture's assets and tables are still there.
        resc.Remove();
        TeamPartsTBL::Inst().Destroy();
        PlayerTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        // The active render texture is static state, so a target left by a build would reach the
        // next test.
        Engine::RenderTexture::SetActive(nullptr);
        AppearanceAssetFixture::TearDown();
    }

    // Uses the production key function, so the tests look up exactly what Build stores: the text,
    // a plus sign and the font path.
    static std::string Key(const std::string& text) { return PartsRTTxResc::TextureKey(text, NameFont); }
    // Returns the first text drawn into a cached texture. A missing or blank texture gives a
    // static empty record, so the reference stays valid and the caller's checks fail instead of
    // crashing. EXPECT is used because ASSERT needs a function that returns void.
    static const Engine::RenderedText& Drawn(const std::string& text) {
        auto texture = Resource::TextureTable().Find<Engine::RenderTexture>(Key(text));
        EXPECT_NE(texture, nullptr) << text;
        static const Engine::RenderedText none{};
        return texture && !texture->contents().empty() ? texture->contents()[0] : none;
    }
    // Counts every entry of the texture table, including one that a test put there by hand.
    static int Rendered() { return Resource::TextureTable().Count(); }

    Match::TeamInfo team;
    PartsRTTxResc resc;
};

TEST_F(PartsRTTxRescTest, NamesRenderTwoAStepAndACachedNameUsesItsTurn) {
    PartsRTTxNameSRCs names(&team);
    ASSERT_EQ(names.count(), 5);
    EXPECT_EQ(names.fontName(), NameFont);
    ASSERT_NE(names.font(), nullptr);
    ASSERT_TRUE(resc.Setup("RenderTexture", "Quenx3_RTTX_Name"));
    // Puts an entry under the first name's key before any build, so that a cache hit can be told
    // from a redraw.
    Resource::TextureTable().Add(Key("AB"), Texture("earlier"), true);

    EXPECT_TRUE(resc.Build(&names, 2));
    EXPECT_EQ(Rendered(), 2);  // "AB" was there: only "KIM" is new
    EXPECT_TRUE(Resource::TextureTable().ContainsKey(Key("KIM")));
    // The second step takes PARK and LEE SJ, which makes 4 textures.
    EXPECT_TRUE(resc.Build(&names, 2));
    EXPECT_EQ(Rendered(), 4);
    // Only the seven-letter name is left. The step after it finds nothing to do and still returns
    // true.
    EXPECT_TRUE(resc.Build(&names, 2));
    EXPECT_TRUE(resc.Build(&names, 2));
    EXPECT_EQ(Rendered(), 5);
    // The entry put in by hand is still there, so a cached name was neither redrawn nor replaced.
    EXPECT_EQ(Resource::TextureTable().Find<Engine::Texture>(Key("AB"))->name, "earlier");
}

TEST_F(PartsRTTxRescTest, NamesAreDrawnSpreadOutAndLongDrawingsSmaller) {
    PartsRTTxNameSRCs names(&team);
    ASSERT_TRUE(resc.Setup("RenderTexture", "Quenx3_RTTX_Name"));
    // A step of 10 is larger than the five names, so one call draws them all.
    ASSERT_TRUE(resc.Build(&names, 10));
    struct Case {
        const char* name;
        const char* drawn;
        float scale;
    };
    // The gaps shrink as names grow: five spaces for two letters, three for three, one for four
    // and none from six on. The scale follows the text as drawn, spaces included: AB becomes 7
    // characters and gets 0.8, while LEE SJ stays at 6 and keeps 1.0.
    const Case cases[] = {{"AB", "A     B", 0.8f},         {"KIM", "K   I   M", 0.8f},
                          {"PARK", "P A R K", 0.8f},         {"LEE SJ", "LEE SJ", 1.0f},
                          {"김도윤김도윤김", "김도윤김도윤김", 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::RenderedText& drawn = Drawn(c.name);
        EXPECT_EQ(drawn.text, c.drawn);
        EXPECT_EQ(drawn.scale, Engine::Vector3(c.scale, c.scale, c.scale));
        EXPECT_EQ(drawn.font, "Font_Name_Team01");
    }
    EXPECT_FALSE(Engine::GameObject::Find("Quenx3_RTTX_Name(Clone)"));  // inactive between builds
}

TEST_F(PartsRTTxRescTest, NumbersFollowTheUniformsPrintingRules) {
    PartsRTTxNumberSRCs back(&team, true);
    PartsRTTxNumberSRCs front(&team, false);
    PartsRTTxNumberSRCs card(405, 1001, true);
    // The numbers come in lineup order, with the empty place left out.
    EXPECT_EQ(*back.list(), (std::vector<std::string>{"23", "7", "51", "9", "10"}));
    EXPECT_EQ(back.fontName(), "RenderTexture/Font_NumB_Team01");
    EXPECT_EQ(*card.list(), (std::vector<std::string>{"10"}));
    EXPECT_EQ(front.list(), nullptr);  // the uniform prints no front number
    EXPECT_EQ(front.count(), 0);
    // Numbers are not spread out, unlike a two-letter name, which would get five spaces.
    EXPECT_EQ(back.Convert("23"), "23");

    ASSERT_TRUE(resc.Setup("RenderTexture", "Quenx3_RTTX_Name"));
    // A source without a list has no work, which counts as success and not as failure.
    EXPECT_TRUE(resc.Build(&front, 2));
    EXPECT_EQ(Rendered(), 0);
    EXPECT_TRUE(resc.Build(&back, 1));
    EXPECT_TRUE(Resource::TextureTable().ContainsKey("23+RenderTexture/Font_NumB_Team01"));
}

TEST_F(PartsRTTxRescTest, ATemplateWithoutABuilderIsRefusedAndForgotten) {
    PartsRTTxNameSRCs names(&team);
    // A refused Setup must undo its own work: neither the cached model nor the clone may stay
    // behind.
    EXPECT_FALSE(resc.Setup("RenderTexture", "NoBuilder"));
    EXPECT_FALSE(Resource::ModelTable().ContainsKey("NoBuilder"));
    EXPECT_EQ(Engine::GameObject::Find("NoBuilder(Clone)"), nullptr);
    EXPECT_FALSE(resc.Setup("RenderTexture", "Missing"));
    // The source has five names, but no builder was set up, so nothing is drawn.
    EXPECT_FALSE(resc.Build(&names, 2));
    EXPECT_EQ(Rendered(), 0);
}

TEST_F(PartsRTTxRescTest, RemoveDropsTheBuilderButKeepsTheTextures) {
    PartsRTTxNameSRCs names(401, 1001);
    ASSERT_EQ(names.count(), 1);
    ASSERT_TRUE(resc.Setup("RenderTexture", "Quenx3_RTTX_Name"));
    ASSERT_TRUE(resc.Build(&names, 1));
    resc.Remove();
    EXPECT_FALSE(Resource::ModelTable().ContainsKey("Quenx3_RTTX_Name"));
    // The argument true includes inactive objects. The builder is inactive between builds, so a
    // plain search would miss one left behind.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Vesk::RenderTextureBuilder>(true).size(), 0u);
    EXPECT_TRUE(Resource::TextureTable().ContainsKey(Key("AB")));
    // Build refuses even a name that is already cached, because the builder is gone.
    EXPECT_FALSE(resc.Build(&names, 1));
}

TEST_F(PartsRTTxRescTest, FontsAreCachedUnderTheNameAsked) {
    // The file on disk is Font_Name_Team01, so the lookup ignores case, while the font and its
    // cache key take the spelling of the caller.
    auto font = ResourceCaching::LoadPartsRTTxFont("RenderTexture", "font_name_team01");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name, "font_name_team01");
    EXPECT_EQ(Resource::FontTable().Find<Engine::Font>("font_name_team01"), font);
    EXPECT_EQ(ResourceCaching::LoadPartsRTTxFont("", "Font_Name_Team01"), nullptr);
    EXPECT_EQ(ResourceCaching::LoadPartsRTTxFont("RenderTexture", ""), nullptr);
}

}  // namespace

}  // namespace PartsRTTxRescTestLocal
