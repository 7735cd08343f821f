/*
 * Checks five tables that describe how a part looks: material settings, print layouts, templates,
 * colours and items. Each test provides its text first, then calls Initialize and reads rows back
 * through the static getters. Settings and layouts work together: column 25 of a setting names a
 * layout whose numbers replace some of its shader values, so the layouts are loaded first. The
 * tables differ in how they treat bad input, from a zero or a log entry to a TableLoadError.
 */
#include "appearance/PartsColorTBL.h"
#include "appearance/PartsItemTBL.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "base/TableLoadError.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <vector>

namespace PartsSettingTablesTestLocal {

namespace G = Vesk::Models::Graphics;

namespace {

class PartsSettingTables : public AppearanceTableFixture {
protected:
    // Destroys all five tables, whichever of them the test loaded, so no rows reach the next test.
    void TearDown() override {
        PartsPrefebTBL::Inst().Destroy();
        PartsSettingTBL::Inst().Destroy();
        PartsRanderTextureTBL::Inst().Destroy();
        PartsColorTBL::Inst().Destroy();
        PartsItemTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }

    // A setting line: texture cells hold "t<col>", colour cells "<col>", value cells "<col>.5".
    static std::string FullSetting(int tid, const std::map<size_t, std::string>& overrides = {}) {
        // Columns 3 to 24 not listed here or in values are colours: 4 to 8, 10, 12, 13 and 17.
        const std::vector<size_t> textures{3, 9, 11, 15, 16, 19, 20};
        const std::vector<size_t> values{14, 18, 21, 22, 23, 24};
        std::map<size_t, std::string> cells{{0, std::to_string(tid)}, {1, "Mat_A"}, {2, "Vesk Shader/A"}, {25, "0"}};
        // Every cell first gets its plain column number, then texture and value cells are
        // rewritten. Column 9 goes from 9 to t9, and column 14 from 14 to 14.5, so a value read
        // back tells which column it came from.
        for (size_t col = 3; col <= 24; ++col) cells[col] = std::to_string(col);
        for (size_t col : textures) cells[col] = "t" + std::to_string(col);
        for (size_t col : values) cells[col] = std::to_string(col) + ".5";
        // Overrides come last, so a test can replace any cell, even the key in column 0.
        for (const auto& [col, text] : overrides) cells[col] = text;
        return Line(26, cells);
    }
};

TEST_F(PartsSettingTables, SettingColumnsFillTheirSlots) {
    // Row 2 empties the two preferred columns, 12 and 16, and puts text that is not a number into
    // a colour, a value and the layout id.
    Provide("PartsSetting", FullSetting(1) + FullSetting(2, {{12, ""}, {16, ""}, {4, "x"}, {14, "bad"}, {25, "z"}}));
    ASSERT_TRUE(PartsSettingTBL::Inst().Initialize());
    const PartsSettingData* s = PartsSettingTBL::GetData(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->material, "Mat_A");
    EXPECT_EQ(s->shaderName, "Vesk Shader/A");
    // _MainTex, _NMGTex, _SubTex1 (column 16 over 11), _SubTex2, _VarTex1, _VarTex2, _VarTex3, _VarTex4.
    EXPECT_EQ(std::vector<std::string>(s->textures.begin(), s->textures.end()),
              (std::vector<std::string>{"t9", "t15", "t16", "t19", "t20", "", "", "t3"}));
    // _MainCol, _SubCol1, _SubCol2 (column 12 over 8), _SubCol3, _VarCol1 to _VarCol4.
    EXPECT_EQ(std::vector<int>(s->colors.begin(), s->colors.end()), (std::vector<int>{10, 13, 12, 17, 4, 5, 6, 7}));
    // There are 18 value slots, and those that no column fills must stay 0. The columns do not run
    // in slot order: 21 and 22 go to slots 12 and 13, while 23 and 24 go back to 10 and 11.
    std::vector<float> values(18, 0.0f);
    values[2] = 14.5f;   // _SubCont1
    values[4] = 18.5f;   // _SubCont3
    values[12] = 21.5f;  // _VarCont3
    values[13] = 22.5f;  // _VarCont4
    values[10] = 23.5f;  // _VarCont1
    values[11] = 24.5f;  // _VarCont2
    EXPECT_EQ(std::vector<float>(s->values.begin(), s->values.end()), values);
    EXPECT_EQ(s->randerTextureID, 0);

    const PartsSettingData* partial = PartsSettingTBL::GetData(2);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->colors[static_cast<size_t>(G::shaderColor::_SubCol2)], 8);          // column 12 empty
    EXPECT_EQ(partial->textures[static_cast<size_t>(G::shaderTexture::_SubTex1)], "t11");  // column 16 empty
    // Bad text in these cells reads as 0 and the row is kept. Only the key is strict: x1 in column
    // 0 stops the load, as tested further down.
    EXPECT_EQ(partial->colors[static_cast<size_t>(G::shaderColor::_VarCol1)], 0);          // does not parse
    EXPECT_EQ(partial->values[static_cast<size_t>(G::shaderValue::_SubCont1)], 0.0f);
    EXPECT_EQ(partial->randerTextureID, 0);
}

TEST_F(PartsSettingTables, LayoutNumbersOverwriteTheValueSlots) {
    // After the id, a layout has five numbers for the back name, three for the back number and
    // three for the front number, each group behind a label. Layout 4 leaves the last group empty.
    Provide("PartsTexture", "3,name,1,2,3,4,5,no,6,7,8,front,9,10,11\n4,name,1,2,3,4,5,no,6,7,8,front,,,\n");
    // Settings 1 and 2 point to the two layouts, and setting 3 points to layout 9, which does not
    // exist.
    Provide("PartsSetting", FullSetting(1, {{25, "3"}}) + FullSetting(2, {{25, "4"}}) + FullSetting(3, {{25, "9"}}));
    ASSERT_TRUE(PartsRanderTextureTBL::Inst().Initialize());
    // The capture starts before the settings load, so that it also sees what is logged during the
    // load.
    Engine::LogCapture log;
    ASSERT_TRUE(PartsSettingTBL::Inst().Initialize());
    // Lists the value slots in the order of the layout's cells, so layout 3 must read back as 1 to
    // 11. The last three slots are the ones that columns 21, 22 and 23 fill.
    const auto slots = [](const PartsSettingData& s) {
        std::vector<float> out;
        for (G::shaderValue v : {G::shaderValue::_SubCont7, G::shaderValue::_SubCont8, G::shaderValue::_SubCont5,
                                 G::shaderValue::_SubCont6, G::shaderValue::_SubCont2, G::shaderValue::_VarCont7,
                                 G::shaderValue::_VarCont8, G::shaderValue::_VarCont5, G::shaderValue::_VarCont3,
                                 G::shaderValue::_VarCont4, G::shaderValue::_VarCont1}) {
            out.push_back(s.values[static_cast<size_t>(v)]);
        }
        return out;
    };
    EXPECT_EQ(slots(*PartsSettingTBL::GetData(1)), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Empty front-number cells read 0, and still replace what columns 21 to 23 gave.
    EXPECT_EQ(slots(*PartsSettingTBL::GetData(2)), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0}));
    // A missing layout is logged and leaves the columns' values.
    EXPECT_EQ(PartsSettingTBL::GetData(3)->values[static_cast<size_t>(G::shaderValue::_VarCont1)], 23.5f);
    EXPECT_TRUE(log.Contains("[TBL] PartsRanderTextureTBL(2) : PartsRanderTexture(9) is not exists!"));
    const PartsRanderTexture* layout = PartsRanderTextureTBL::GetData(4);
    ASSERT_NE(layout, nullptr);
    // Each print has its own texture slot, apart from the numbers checked above.
    EXPECT_EQ(layout->nameBack.tex, G::shaderTexture::_VarTex3);
    EXPECT_EQ(layout->noBack.tex, G::shaderTexture::_VarTex2);
    EXPECT_EQ(layout->noFront.tex, G::shaderTexture::_VarTex1);
}

// For settings and templates a repeated key is logged and the later row is dropped, so the load
// still succeeds. The colour table is stricter and throws, as the malformed cases show.
TEST_F(PartsSettingTables, RepeatedKeysKeepTheFirstRow) {
    Provide("PartsSetting", FullSetting(1) + FullSetting(1, {{1, "Mat_B"}}));
    Provide("PartsPrefeb", "10,first,6,Player/Mesh/Uniform/jersey_01,5001,0\n10,second,6,x/y,0,0\n");
    Engine::LogCapture log;
    ASSERT_TRUE(PartsSettingTBL::Inst().Initialize());
    ASSERT_TRUE(PartsPrefebTBL::Inst().Initialize());
    EXPECT_EQ(PartsSettingTBL::GetData(1)->material, "Mat_A");
    EXPECT_EQ(PartsPrefebTBL::GetData(10)->name, "first");
    EXPECT_TRUE(log.Contains("PartsSettingTBL : same key 1"));
    EXPECT_TRUE(log.Contains("PartsPrefeb : same key 10"));
    // Two lines were read, but one row was kept.
    EXPECT_EQ(PartsSettingTBL::Inst().ToString(), "PartsSettingTBL(1)");
}

// The path is split at its last slash: Player/Mesh/jersey_01 gives the folder Player/Mesh and the
// name jersey_01.
TEST_F(PartsSettingTables, TemplatesSplitTheirPathAndCountMaterials) {
    Provide("PartsPrefeb",
            "1,jersey,6,Player/Mesh/jersey_01,5001,5002\n"
            "2,face,0,face_01,0,7\n"
            "3,none,7,,-1,0\n");
    ASSERT_TRUE(PartsPrefebTBL::Inst().Initialize());
    const PartsPrefeb* jersey = PartsPrefebTBL::GetData(1);
    EXPECT_EQ(jersey->type, partsType::jersey);
    EXPECT_EQ(jersey->prefabName, std::optional<std::string>("jersey_01"));
    EXPECT_EQ(jersey->prefabPath, "Player/Mesh");
    // Only material ids above 0 count: 5001 and 5002 give 2, 0 and 7 give 1, -1 and 0 give 0.
    EXPECT_EQ(jersey->mCount, 2);
    const PartsPrefeb* face = PartsPrefebTBL::GetData(2);
    // Without a slash there is no split, so face_01 is not taken as a name and the folder is empty
    // too.
    EXPECT_EQ(face->prefabName, std::nullopt);
    EXPECT_EQ(face->prefabPath, "");
    EXPECT_EQ(face->mCount, 1);
    EXPECT_EQ(PartsPrefebTBL::GetData(3)->mCount, 0);
    Engine::LogCapture log;
    EXPECT_EQ(PartsPrefebTBL::GetData(4), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PartsPrefebTBL(3) : PartsPrefeb(4) is not exists!"));
}

TEST_F(PartsSettingTables, ColoursAnswerWhiteWhenMissing) {
    Provide("PartsColor", "1,10,20,30,40\n");
    Provide("PartsItem", "7,bat,101,0,Bat_A\n");
    ASSERT_TRUE(PartsColorTBL::Inst().Initialize());
    ASSERT_TRUE(PartsItemTBL::Inst().Initialize());
    Engine::Color32 color;
    ASSERT_TRUE(PartsColorTBL::GetColor(1, color));
    EXPECT_EQ(color, Engine::Color32(10, 20, 30, 40));
    Engine::LogCapture log;
    // The variable still holds the colour of row 1, so a miss must overwrite it with white and not
    // just return false.
    EXPECT_FALSE(PartsColorTBL::GetColor(2, color));
    EXPECT_EQ(color, Engine::Color32(255, 255, 255, 255));
    // A missing colour is silent, while a missing item below is logged.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PartsItemTBL::GetData(7)->resource, "Bat_A");
    EXPECT_EQ(PartsItemTBL::GetData(8), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PartsItemTBL(1) : partsitem(8) is not exists!"));
}

TEST_F(PartsSettingTables, MalformedLinesStopTheLoad) {
    struct Case {
        const char* file;
        ITable* table;
        std::string text;
        const char* where;
    };
    const Case cases[] = {
        {"PartsSetting", &PartsSettingTBL::Inst(), FullSetting(1) + Line(25, {}), "PartsSetting line 2"},
        {"PartsSetting", &PartsSettingTBL::Inst(), FullSetting(1, {{0, "x1"}}), "PartsSetting line 1 column 0"},
        {"PartsPrefeb", &PartsPrefebTBL::Inst(), "1,a,six,p,0,0\n", "PartsPrefeb line 1 column 2"},
        {"PartsColor", &PartsColorTBL::Inst(), "1,0,0,0,255\n2,0,256,0,255\n", "PartsColor line 2 column 2"},
        {"PartsColor", &PartsColorTBL::Inst(), "1,0,0,0,255\n1,0,0,0,255\n", "PartsColor line 2"},
        {"PartsItem", &PartsItemTBL::Inst(), "1,a,1,0\n", "PartsItem line 1: column 4 is missing"},
        {"PartsTexture", &PartsRanderTextureTBL::Inst(), "1,n,1,2,3,4,5,n,6,7,8,f,9,10\n", "PartsTexture line 1"},
        {"PartsTexture", &PartsRanderTextureTBL::Inst(), "1,n,1,2,3,4,x,n,6,7,8,f,9,10,11\n",
         "PartsTexture line 1 column 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Several cases share a table, and a failed load keeps the rows it had read. Key 1 from
        // the case with 256 must be gone before the duplicate case reads its own key 1, or the
        // error could come one line early.
        c.table->Destroy();
        Provide(c.file, c.text);
        try {
            c.table->Initialize();
            // Reached only when Initialize returns without throwing.
            ADD_FAILURE() << "no load error";
        } catch (const TableLoadError& e) {
            // Looks for the place as a part of the message, so the rest of the wording may change.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
    // A failed load is not rolled back. The last colour case stopped at its second line, and the
    // cases after it destroy other tables only.
    Engine::Color32 kept;
    EXPECT_TRUE(PartsColorTBL::GetColor(1, kept));  // read before the bad line
}

}  // namespace

}  // namespace PartsSettingTablesTestLocal
