/*
 * Feeds small hand-built tables to the appearance table singletons and checks which column ends up
 * in which field. Most tests follow one path: Provide registers text under a table name,
 * Initialize parses it, and GetData hands back the row by its key or null. The singletons keep
 * their rows between calls, so the fixture empties them after each test, and tests that load one
 * table repeatedly empty it themselves. The remaining tests need no table at all: they fill plain
 * parts structs by hand and check arm selection and copying.
 */
#include "appearance/DefinePartsItemTBL.h"
#include "appearance/PlayerDefinePartsItemTBL.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/PlayerSkinResourceTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "appearance/TeamUniformTBL.h"
#include "base/TableLoadError.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <array>
#include <vector>

namespace PartsTablesTestLocal {

using Vesk::Mechanism::E_PLAYER_POSITION;

namespace {

// Tests that load a table need this fixture for its clean-up. The arm and copy tests use plain
// TEST because they touch no singleton.
class PartsTables : public AppearanceTableFixture {
protected:
    // Rows left in a singleton would still be found by the next test, and the row counts in the
    // expected log messages, such as the 0 in "TeamPartsTBL(0)", would change. The two definition
    // tables are not emptied here; the test that loads them does it at its end.
    void TearDown() override {
        PlayerPartsTBL::Inst().Destroy();
        TeamPartsTBL::Inst().Destroy();
        PlayerScaleTBL::Inst().Destroy();
        PlayerSkinResourceTBL::Inst().Destroy();
        TeamUniformTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }

    // A player parts line whose cell c holds c + 1000 (columns 2 and 3 are texts).
    static std::string NumberedPlayerLine(int tid) {
        std::map<size_t, std::string> cells{{0, std::to_string(tid)}, {2, "path"}, {3, "motion"}};
        // Column 0 keeps the key and every other number differs, so two fields that were swapped
        // cannot pass unnoticed. Column 1 becomes 1001 and column 47 becomes 1047.
        for (size_t c = 1; c < 48; ++c) {
            if (c != 2 && c != 3) cells[c] = std::to_string(c + 1000);
        }
        return Line(48, cells);
    }
};

TEST_F(PartsTables, PlayerPartsColumnsLandInTheirFields) {
    Provide("PlayerParts", NumberedPlayerLine(7));
    ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
    const PlayerPartsData* p = PlayerPartsTBL::GetData(7);
    ASSERT_NE(p, nullptr);
    const auto& c = p->common;
    const auto& b = p->batter;
    const auto& d = p->defense;
    const auto& k = p->catcher;
    // The fields are listed strictly in column order: scaleTID comes from column 1, type_arm from
    // column 4 and catcherGloveR from column 47. A column inserted in the table must be inserted
    // at the same place here. The four type fields are compared as raw numbers, so they have to
    // keep 1004 to 1007 although these serve only as markers.
    const std::vector<int> got{p->scaleTID,
                               static_cast<int>(p->type_arm),
                               static_cast<int>(p->type_pants),
                               static_cast<int>(p->type_helmet),
                               static_cast<int>(p->type_cap),
                               c.face,
                               c.neck,
                               c.goggle,
                               c.handL,
                               c.handR,
                               c.noneShirtL,
                               c.noneShirtR,
                               c.sleeveL,
                               c.sleeveR,
                               c.underShirtHalfL,
                               c.underShirtHalfR,
                               c.beard,
                               c.hair,
                               c.neckless,
                               c.spike,
                               b.batL,
                               b.batR,
                               b.armGuardL,
                               b.armGuardR,
                               b.elbowGuardL,
                               b.elbowGuardR,
                               b.footGuardL,
                               b.footGuardR,
                               b.batGloveL,
                               b.batGloveR,
                               p->runner.runnerGloveL,
                               p->runner.runnerGloveR,
                               d.pitcherGloveL,
                               d.pitcherGloveR,
                               d.fbGloveL,
                               d.fbGloveR,
                               d.infieldGloveL,
                               d.infieldGloveR,
                               d.outfieldGloveL,
                               d.outfieldGloveR,
                               k.catcherHelmet,
                               k.catcherBody,
                               k.catcherGuard,
                               k.catcherGloveL,
                               k.catcherGloveR};
    // The expected list jumps from 1001 to 1004 because columns 2 and 3 are the two texts checked
    // below. With columns 4 to 47 that makes 45 values, one for each field above.
    std::vector<int> want{1001};
    for (int col = 4; col < 48; ++col) want.push_back(col + 1000);
    EXPECT_EQ(got, want);
    EXPECT_EQ(p->specialMotionPath, "path");
    EXPECT_EQ(p->specialMotion, "motion");
}

TEST_F(PartsTables, TeamPartsBlocksRunBodyMajor) {
    std::map<size_t, std::string> cells{{0, "1001"},       {1, "TeamA"},     {4, "dugout_a"}, {55, "FontName"},
                                        {56, "FontFront"}, {57, "FontBack"}, {58, "2"},       {59, "1"}};
    // Each numeric cell holds its own column number, so the expected values below can be read
    // directly as column positions.
    for (size_t col = 5; col <= 54; ++col) cells[col] = std::to_string(col);
    Provide("TeamParts", Line(60, cells));
    ASSERT_TRUE(TeamPartsTBL::Inst().Initialize());
    const TeamPartsData* t = TeamPartsTBL::GetData(1001);
    ASSERT_NE(t, nullptr);
    const auto& c = t->common;
    // Columns 5 to 16 hold three groups of four, one group per body: left, right, half left, half
    // right. The left undershirt of body b is therefore column 5 + 4 * b, which gives 5, 9 and 13.
    // Reading the block by kind first would give 5, 6, 7 instead.
    EXPECT_EQ(c.undershirtL, (std::array<int, 3>{5, 9, 13}));
    EXPECT_EQ(c.undershirtR, (std::array<int, 3>{6, 10, 14}));
    EXPECT_EQ(c.undershirtHalfL, (std::array<int, 3>{7, 11, 15}));
    EXPECT_EQ(c.undershirtHalfR, (std::array<int, 3>{8, 12, 16}));
    EXPECT_EQ(c.spike, 17);
    // Columns 18 to 27 are checked without a gap; after that only the fields at 34, 35 and 39 are
    // sampled, which pins the end of the defense block and both ends of the catcher block.
    EXPECT_EQ((std::vector<int>{t->batter.helmetNormalL, t->batter.helmetNormalR, t->batter.helmetBoth,
                                t->batter.helmetGuardL, t->batter.helmetGuardR, t->batter.batL, t->batter.batR,
                                t->defense.capNormal, t->defense.capSnapback, t->defense.pitcherGloveL,
                                t->defense.outfieldGloveR, t->catcher.catcherHelmet, t->catcher.catcherGloveR}),
              (std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 34, 35, 39}));
    // Each body takes five columns in a row from 40 on. Body 2 starts at 40 + 5 * 2 = 50 and ends
    // at 54, just before the font names in column 55.
    for (size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        const auto& u = t->uniform[b];
        const int first = 40 + 5 * static_cast<int>(b);
        EXPECT_EQ((std::vector<int>{u.upperBody, u.lowerNormal, u.lowerSocks, u.lowerGuardL, u.lowerGuardR}),
                  (std::vector<int>{first, first + 1, first + 2, first + 3, first + 4}));
    }
    EXPECT_EQ(t->name, "TeamA");
    EXPECT_EQ(t->res_dugout, "dugout_a");
    EXPECT_EQ((std::vector<std::string>{t->nameFont, t->frontNumberFont, t->backNumberFont}),
              (std::vector<std::string>{"FontName", "FontFront", "FontBack"}));
    EXPECT_FALSE(t->useBackName);  // only 1 counts
    EXPECT_TRUE(t->useFrontNumber);
}

TEST_F(PartsTables, SpecialMotionSubstringRule) {
    struct Case {
        const char* motion;
        bool batter, pitcher, fielder;
    };
    // The two capitals act independently: a P shuts out the batter, a B shuts out the pitcher and
    // the fielder. "SPB01P" has both, so all three get an empty string, while "sp01p" has neither
    // capital and is given to all.
    const Case cases[] = {
        {"SPB01P", false, false, false},  // both capitals: nobody
        {"sp_01", true, true, true},      // neither: everybody
        {"SP01", false, true, true},      // a P: not the batter
        {"SB01", true, false, false},     // a B: the batter only
        {"sp01p", true, true, true},      // case-sensitive
    };
    std::string text;
    for (size_t i = 0; i < std::size(cases); ++i) {
        text += Line(48, {{0, std::to_string(i + 1)}, {2, "ignored"}, {3, cases[i].motion}});
    }
    Provide("PlayerParts", text);
    ASSERT_TRUE(PlayerPartsTBL::Inst().Initialize());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.motion);
        const int tid = static_cast<int>(i + 1);
        const std::string m = c.motion;
        EXPECT_EQ(PlayerPartsTBL::GetSpecialMotionName(tid, E_PLAYER_POSITION::ePP_BATTER, false), c.batter ? m : "");
        EXPECT_EQ(PlayerPartsTBL::GetSpecialMotionName(tid, E_PLAYER_POSITION::ePP_P, true), c.pitcher ? m : "");
        EXPECT_EQ(PlayerPartsTBL::GetSpecialMotionName(tid, E_PLAYER_POSITION::ePP_SS, false), c.fielder ? m : "");
    }
    // The capture starts only after the valid lookups. The 5 in the expected message is the number
    // of loaded rows, one per case, so adding a case changes this text too.
    Engine::LogCapture log;
    EXPECT_EQ(PlayerPartsTBL::GetSpecialMotionName(99, E_PLAYER_POSITION::ePP_P, false), "");
    EXPECT_TRUE(log.Contains("[TBL] PlayerPartsTBL(5) : parts(99) is not exists!"));
}

TEST(PartsArms, BothGetArmTablesBySide) {
    PlayerPartsCommon p;
    p.sleeveL = 1, p.sleeveR = 2, p.noneShirtL = 3, p.noneShirtR = 4, p.underShirtHalfL = 5, p.underShirtHalfR = 6;
    TeamPartsCommon t;
    // The numbers encode their source: the tens digit is the body index plus one, the units digit
    // 1 to 4 stands for left, right, half left and half right. Body 1 with a half left undershirt
    // is thus 23.
    t.undershirtL = {11, 21, 31};
    t.undershirtR = {12, 22, 32};
    t.undershirtHalfL = {13, 23, 33};
    t.undershirtHalfR = {14, 24, 34};
    struct Case {
        int arm;
        int playerL, playerR;  // player's sleeve
        int teamL, teamR;      // team's undershirt for the fat body
    };
    // Codes 0, 1 and 2 dress both arms alike: long sleeve, bare arm, half sleeve. Codes 10 and 11
    // pair a long sleeve with a bare arm, 20 and 21 pair it with a half sleeve; the even code has
    // the long sleeve on the left, the odd one on the right. For 20 the player gets 1 and 6, the
    // team 21 and 24. A bare arm has no team undershirt, hence -1, and the unlisted code 7 gives
    // -1 throughout.
    const Case cases[] = {
        {0, 1, 2, 21, 22},  {1, 3, 4, -1, -1},  {2, 5, 6, 23, 24},  {10, 1, 4, 21, -1},
        {11, 3, 2, -1, 22}, {20, 1, 6, 21, 24}, {21, 5, 2, 23, 22}, {7, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm);
        EXPECT_EQ((std::vector<int>{p.getArm(c.arm, true), p.getArm(c.arm, false), t.getArm(1, c.arm, true),
                                    t.getArm(1, c.arm, false)}),
                  (std::vector<int>{c.playerL, c.playerR, c.teamL, c.teamR}));
    }
}

TEST(PartsCopy, RefreshKeepsTheKey) {
    PlayerPartsData from;
    from.TID = 5;
    from.scaleTID = 2;
    from.type_arm = armType::none;
    from.common.hair = 9;
    from.catcher.catcherGloveR = 4;
    PlayerPartsData to;
    to.TID = 1;
    // With true the target keeps its own TID of 1 while the other fields, nested blocks included,
    // are overwritten. The second call with false replaces the key as well, giving 5.
    to.Copy(from, true);
    EXPECT_EQ((std::vector<int>{to.TID, to.scaleTID, to.common.hair, to.catcher.catcherGloveR}),
              (std::vector<int>{1, 2, 9, 4}));
    EXPECT_EQ(to.type_arm, armType::none);
    to.Copy(from, false);
    EXPECT_EQ(to.TID, 5);

    TeamPartsData team;
    team.TID = 7;
    team.common.undershirtHalfR = {1, 2, 3};
    team.uniform[2].lowerGuardR = 8;
    team.useFrontNumber = true;
    TeamPartsData copy;
    copy.Copy(team, true);
    // The fresh target keeps its initial key 0 and does not take the 7 of the source.
    EXPECT_EQ(copy.TID, 0);
    EXPECT_EQ(copy.common.undershirtHalfR, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(copy.uniform[2].lowerGuardR, 8);
    EXPECT_TRUE(copy.useFrontNumber);
}

TEST_F(PartsTables, ScaleRowsReadTheirBoneBlocks) {
    // After key, body type, name and bone count, each bone takes ten cells: its name, then three
    // each for position, rotation and scale. Bone 0 starts at column 4 and bone 1 at column 14, so
    // two bones end at column 23. The cells after that are ignored, and a count of 0 needs no bone
    // cells.
    Provide("PlayerScale",
            "1,1,fat one,2,Bip001 Spine,0.1,0.2,0.3,1,2,3,1.1,1.2,1.3,Bip001 Neck,0,0,0,0,0,0,1,1,1,extra,cells\n"
            "2,2,buff none,0\n"
            "3,7,odd body,0\n");
    Engine::LogCapture log;
    ASSERT_TRUE(PlayerScaleTBL::Inst().Initialize());
    const PlayerScaleData* fat = PlayerScaleTBL::GetData(1);
    ASSERT_NE(fat, nullptr);
    EXPECT_EQ(fat->type, bodyType::fat);
    ASSERT_EQ(fat->boneData.size(), 2u);
    EXPECT_EQ(fat->boneData[0].name, "Bip001 Spine");
    EXPECT_EQ(fat->boneData[0].position, (std::array<float, 3>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(fat->boneData[0].rotation, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(fat->boneData[0].scale, (std::array<float, 3>{1.1f, 1.2f, 1.3f}));
    EXPECT_EQ(fat->boneData[1].name, "Bip001 Neck");
    EXPECT_EQ(PlayerScaleTBL::GetData(2)->type, bodyType::buff);
    EXPECT_TRUE(PlayerScaleTBL::GetData(2)->boneData.empty());
    EXPECT_EQ(PlayerScaleTBL::GetData(3)->type, bodyType::normal);
    EXPECT_TRUE(log.Contains("scale(3) has the body type 7, taken as normal"));

    // A second capture keeps the body type warning of the load out of the check. Unlike the parts,
    // skin and uniform tables, this one answers a missing key with null and logs nothing.
    Engine::LogCapture quiet;
    EXPECT_EQ(PlayerScaleTBL::GetData(99), nullptr);
    EXPECT_TRUE(quiet.Entries().empty());
}

TEST_F(PartsTables, TeamUniformSwapsTheGladiatorHelmets) {
    std::map<size_t, std::string> cells{{0, "1001"}, {1, "Team"}, {4, "dug"},     {25, "Font"},
                                        {26, "1"},   {33, "3"},   {36, "preview"}};
    for (size_t col : {5, 10, 11, 12, 13, 24, 27, 35}) cells[col] = std::to_string(col * 10);
    Provide("TeamUniform", Line(37, cells));
    ASSERT_TRUE(TeamUniformTBL::Inst().Initialize());
    const TeamUniformData* u = TeamUniformTBL::GetData(1001);
    ASSERT_NE(u, nullptr);
    // The plain helmets are stored right before left in columns 10 and 11, the gladiator helmets
    // left before right in 12 and 13. Since each cell holds ten times its column, the expected
    // 100, 110, 120, 130 pins both orders.
    EXPECT_EQ((std::vector<int>{u->nUnderShirtLongL, u->nHelmetR, u->nHelmetL, u->gladiatorHelmetL, u->gladiatorHelmetR,
                                u->nCGlove, u->nStrokeColorBack, u->nameStrokeColor}),
              (std::vector<int>{50, 100, 110, 120, 130, 240, 270, 350}));
    // Column 26 holds 1 and switches its flag on; the 3 in column 33 does not, as these flags
    // accept 1 alone.
    EXPECT_TRUE(u->useFrontFont);
    EXPECT_FALSE(u->useNameTexture);
    EXPECT_EQ(u->szPreview, "preview");
}

TEST_F(PartsTables, MalformedLinesStopTheLoadWithFileAndLine) {
    struct Case {
        const char* file;
        ITable* table;
        std::string text;
        const char* where;
    };
    const std::string good = NumberedPlayerLine(1);
    // Lines count from 1 and columns from 0 in the messages. A short line is reported by the last
    // column it needs: two bones need 4 + 2 * 10 = 24 cells, so column 23 is named although the
    // row already ends at 13. The other cases cover text or a fraction in a number cell, a
    // negative bone count and a key used twice, which is refused rather than overwritten.
    const Case cases[] = {
        {"PlayerParts", &PlayerPartsTBL::Inst(), good + Line(48, {{0, "2"}, {30, "x"}}),
         "PlayerParts line 2 column 30"},
        {"PlayerParts", &PlayerPartsTBL::Inst(), good + Line(47, {{0, "2"}}),
         "PlayerParts line 2: column 47 is missing"},
        {"PlayerParts", &PlayerPartsTBL::Inst(), good + good, "PlayerParts line 2"},
        {"TeamParts", &TeamPartsTBL::Inst(), Line(59, {}), "TeamParts line 1: column 59 is missing"},
        {"PlayerScale", &PlayerScaleTBL::Inst(), "1,0,short,2,bone,0,0,0,0,0,0,1,1,1\n",
         "PlayerScale line 1: column 23 is missing"},
        {"PlayerScale", &PlayerScaleTBL::Inst(), "1,0,negative,-1\n", "PlayerScale line 1 column 3"},
        {"PlayerSkinResource", &PlayerSkinResourceTBL::Inst(), "1,a\n1,b\n", "PlayerSkinResource line 2"},
        {"TeamUniform", &TeamUniformTBL::Inst(), Line(37, {{2, "1.5"}}), "TeamUniform line 1 column 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        c.table->Destroy();
        Provide(c.file, c.text);
        try {
            c.table->Initialize();
            ADD_FAILURE() << "no load error";
        } catch (const TableLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
    // The rows before the bad line stay.
    EXPECT_NE(PlayerSkinResourceTBL::GetData(1), nullptr);
}

TEST_F(PartsTables, MissingFilesAndRowsAnswerNone) {
    Engine::LogCapture log;
    // An absent file is a plain false, whereas a malformed one throws TableLoadError. A lookup
    // afterwards, or with no load tried at all, gives null and logs a row count of 0.
    EXPECT_FALSE(PlayerPartsTBL::Inst().Initialize());
    EXPECT_FALSE(TeamPartsTBL::Inst().Initialize());
    EXPECT_EQ(TeamPartsTBL::GetData(5), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] TeamPartsTBL(0) : parts(5) is not exists!"));
    EXPECT_EQ(PlayerSkinResourceTBL::GetData(3), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PlayerSkinResourceTBL(0) : PlayerSkinResource(3) is not exists!"));
    EXPECT_EQ(TeamUniformTBL::GetData(4), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] TeamUniformTBL(0) : uniform(4) is not exists!"));
}

TEST_F(PartsTables, DefinePartsTablesAreNeverLoaded) {
    Provide("DefinePatsItem", "1,name,3,0,res\n");
    Engine::LogCapture log;
    // Having the text available is not enough: GetData does not load on demand. The first table
    // stays silent about the missing row, the second one logs it.
    EXPECT_EQ(DefinePartsItemTBL::GetData(1), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PlayerDefinePartsItemTBL::GetData(1), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PlayerDefinePartsItemTBL(0) : PartsID(1) is not exists!"));
}

TEST_F(PartsTables, DefinePartsFormatsReadWhenAsked) {
    Provide("DefinePatsItem", "1,cap,300,2,Cap_A\n");
    std::map<size_t, std::string> cells{{0, "9"}, {1, "helmet"}, {2, "100"}, {3, "1"}, {4, "mesh"}};
    // An item has three option blocks of 14 columns, starting at 5, 19 and 33. The last block ends
    // at 33 + 13 = 46, which is why the line is 47 cells wide.
    for (size_t block = 0; block < 3; ++block) {
        const size_t col = 5 + 14 * block;
        cells[col] = std::to_string(block);
        cells[col + 1] = "2";
        cells[col + 7] = "0";
        cells[col + 2] = "mat" + std::to_string(block);
        cells[col + 13] = std::to_string(70 + block);
    }
    Provide("PlayerDefinePartsItem", Line(47, cells, ""));
    ASSERT_TRUE(DefinePartsItemTBL::Inst().LoadData("TBL", "DefinePatsItem"));
    ASSERT_TRUE(PlayerDefinePartsItemTBL::Inst().LoadData("TBL", "PlayerDefinePartsItem"));
    ASSERT_NE(DefinePartsItemTBL::GetData(1), nullptr);
    EXPECT_EQ(DefinePartsItemTBL::GetData(1)->type, partsType::cap);
    const PartsItemData_old* item = PlayerDefinePartsItemTBL::GetData(9);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->eType, partsType::helmet);
    // Block 2 wrote 2 into its first cell, which reads as Low, and 70 + 2 into its last, which is
    // the second colour.
    EXPECT_EQ(item->option[2].eOption, GameSetting::GraphicQuality::Low);
    EXPECT_EQ(item->option[1].szMaterial1, "mat1");
    EXPECT_EQ(item->option[2].nColor2, 72);
    // The fixture does not empty these two tables. Rows left here would make the test that expects
    // them unloaded fail whenever it runs later in the same process.
    DefinePartsItemTBL::Inst().Destroy();
    PlayerDefinePartsItemTBL::Inst().Destroy();
}

}  // namespace

}  // namespace PartsTablesTestLocal
