/*
 * Feeds small text tables to the shader table singletons and checks the rows, counts and names
 * they return. Provide registers text under a table name, Initialize parses it, and static lookups
 * then read the stored rows. A first line such as Ver.1 picks the column layout; without one the
 * text is read as version 0, whose seven texture and colour slots are spread over eight. Malformed
 * rows throw TableLoadError, while an unknown version makes Initialize return false.
 */
#include "appearance/PartsMaterialTBL.h"
#include "appearance/ShaderCodePropertyTBL.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/ShaderTBL.h"
#include "base/TableLoadError.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <string>
#include <vector>

namespace ShaderTablesTestLocal {

namespace G = Vesk::Models::Graphics;

namespace {

std::vector<bool> Flags(const auto& array) { return std::vector<bool>(array.begin(), array.end()); }

TEST(ShaderConvert, MovesOldSlotsIntoTheCurrentLayout) {
    auto v0 = G::GetShaderConvert(0);
    ASSERT_NE(v0, nullptr);
    EXPECT_EQ(v0->shaderVersion(), 0);
    const std::vector<int> old{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> colors(8, -9);
    ASSERT_TRUE(v0->ConvertShaderColor<int>(old, colors, 0xFF));
    // Old slots 0 to 2 stay put, slot 3 takes the fill 0xFF, and later ones move up by one: the 4
    // at old index 3 lands at index 4. A leftover -9 would mean a slot was skipped.
    EXPECT_EQ(colors, (std::vector<int>{1, 2, 3, 0xFF, 4, 5, 6, 7}));
    std::vector<float> values(18);
    std::vector<float> oldValues(18);
    for (size_t i = 0; i < oldValues.size(); ++i) oldValues[i] = static_cast<float>(i) + 0.5f;
    ASSERT_TRUE(v0->ConvertShaderValue<float>(oldValues, values, -1.0f));
    EXPECT_EQ(values, oldValues);

    auto v1 = G::GetShaderConvert(1);
    ASSERT_NE(v1, nullptr);
    std::vector<int> untouched(8, -9);
    EXPECT_FALSE(v1->ConvertShaderTexture<int>(old, untouched, 0));  // seven slots are not version 1
    // A refused conversion reports false and leaves the target array as it was.
    EXPECT_EQ(untouched, std::vector<int>(8, -9));
    EXPECT_FALSE(v0->ConvertShaderTexture<int>(std::vector<int>(8), untouched, 0));

    Engine::LogCapture log;
    // A version above the current 1 has no converter: the lookup logs both numbers and returns
    // null, so callers must test the pointer.
    EXPECT_EQ(G::GetShaderConvert(2), nullptr);
    EXPECT_TRUE(log.Contains("ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));
}

class ShaderTables : public AppearanceTableFixture {
protected:
    // The tables are singletons, so rows loaded by one test would still be there for the next if
    // they were not destroyed here.
    void TearDown() override {
        ShaderPropertyTBL::Inst().Destroy();
        ShaderTBL::Inst().Destroy();
        ShaderCodePropertyTBL::Inst().Destroy();
        PartsMaterialTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }

    // Puts the name in column 0 and adds count cells after it. The keys of set are table columns,
    // so key 1 is the first flag. Version 1 needs a count of 34 (8 textures, 8 colours, 18
    // values), version 0 needs 32 (7, 7 and 18).
    static std::string FlagLine(const std::string& name, size_t count, const std::map<size_t, std::string>& set) {
        std::map<size_t, std::string> cells{{0, name}};
        for (const auto& [col, text] : set) cells[col] = text;
        return Line(count + 1, cells);
    }
};

TEST_F(ShaderTables, VersionOneFlagsAreSetOnlyByOne) {
    // Columns 1 to 8 are textures, 9 to 16 colours and 17 to 34 values. Column 3 therefore sets
    // texture 2, column 9 colour 0 and column 34 value 17, while the 2 in column 2 must leave
    // texture 1 off.
    Provide("ShaderProperty",
            "Ver.1\n" + FlagLine("Vesk Shader/A", 34, {{1, "1"}, {3, "1"}, {8, "1"}, {2, "2"}, {9, "1"}, {34, "1"}}));
    ASSERT_TRUE(ShaderPropertyTBL::Inst().Initialize());
    const ShaderProperty* row = ShaderPropertyTBL::GetData("Vesk Shader/A");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Flags(row->textures), (std::vector<bool>{true, false, true, false, false, false, false, true}));
    EXPECT_EQ(Flags(row->colors), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    std::vector<bool> values(18, false);
    values[17] = true;
    EXPECT_EQ(Flags(row->values), values);
    EXPECT_EQ(ShaderPropertyTBL::GetTextureCount("Vesk Shader/A"), 3);
    EXPECT_EQ(ShaderPropertyTBL::GetColorCount("Vesk Shader/A"), 1);
    EXPECT_EQ(ShaderPropertyTBL::GetFloatValueCount("Vesk Shader/A"), 1);
    Engine::LogCapture log;
    // An unknown shader has a count of 0, but the miss is logged; the 1 in the message is the
    // number of loaded rows.
    EXPECT_EQ(ShaderPropertyTBL::GetTextureCount("Vesk Shader/B"), 0);
    EXPECT_TRUE(log.Contains("[TBL] ShaderPropertyTBL(1) : Shader(Vesk Shader/B) is not exists!"));
}

TEST_F(ShaderTables, VersionZeroFlagsMoveUpPastSlotThree) {
    std::map<size_t, std::string> set;
    for (size_t col = 1; col <= 7; ++col) set[col] = "1";             // all seven old texture flags
    // Old colours begin at column 8, so old index 3 sits in column 11 and ends up in slot 4 of the
    // current layout.
    set[8 + 3] = "1";                                                 // old colour 3 (_VarCol1)
    Provide("ShaderProperty", FlagLine("Vesk Shader/Old", 32, set));  // no version line: version 0
    ASSERT_TRUE(ShaderPropertyTBL::Inst().Initialize());
    const ShaderProperty* row = ShaderPropertyTBL::GetData("Vesk Shader/Old");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Flags(row->textures), (std::vector<bool>{true, true, true, false, true, true, true, true}));
    EXPECT_EQ(Flags(row->colors), (std::vector<bool>{false, false, false, false, true, false, false, false}));
}

TEST_F(ShaderTables, UnknownVersionLoadsNothing) {
    Provide("ShaderProperty", "Ver.2\n" + FlagLine("Vesk Shader/A", 34, {}));
    Engine::LogCapture log;
    // An unknown version is reported through the return value and the log, not by an exception,
    // and leaves the table without rows.
    EXPECT_FALSE(ShaderPropertyTBL::Inst().Initialize());
    EXPECT_EQ(ShaderPropertyTBL::Inst().ToString(), "ShaderPropertyTBL(0)");
    EXPECT_TRUE(log.Contains("ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));
    Provide("PartsMaterial", "Ver.7\n");
    EXPECT_FALSE(PartsMaterialTBL::Inst().Initialize());
}

TEST_F(ShaderTables, BadShaderLinesStopTheLoad) {
    // The error text must contain where. Its lines count from 1 and include the version line; its
    // columns count from 0.
    struct Case {
        const char* file;
        ITable* table;
        std::string text;
        const char* where;
    };
    // In order: a row one cell short (34 instead of 35), a flag that is not a number, a name used
    // twice, text in a number column, and a row that ends before its textures.
    const Case cases[] = {
        {"ShaderProperty", &ShaderPropertyTBL::Inst(), "Ver.1\n" + FlagLine("A", 33, {}), "ShaderProperty line 2"},
        {"ShaderProperty", &ShaderPropertyTBL::Inst(), "Ver.1\n" + FlagLine("A", 34, {{5, "yes"}}),
         "ShaderProperty line 2 column 5"},
        {"ShaderProperty", &ShaderPropertyTBL::Inst(), FlagLine("A", 32, {}) + FlagLine("A", 32, {}),
         "ShaderProperty line 2"},
        {"ShaderTBL", &ShaderTBL::Inst(), "A,x,c,t0,t1,t2,t3,1,v0,v1,v2,1\n", "ShaderTBL line 1 column 1"},
        {"PartsMaterial", &PartsMaterialTBL::Inst(), "Ver.1\n1,a,0,m,1,mat,sh\n", "PartsMaterial line 2"},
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
}

TEST_F(ShaderTables, ShaderRowsReadTheirColumns) {
    // Texture names fill columns 3 to 6 and value names start at column 8. Empty cells keep their
    // place, so _Cutoff still lands in value slot 0.
    Provide("ShaderTBL", "Vesk Shader/A,2,_MainCol,_MainTex,_NMGTex,,,1,_Cutoff,,,1\nVesk Shader/B,0,,,,,,0,,,,2\n");
    ASSERT_TRUE(ShaderTBL::Inst().Initialize());
    const ShaderData* a = ShaderTBL::GetData("Vesk Shader/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->textureName, (std::array<std::string, 4>{"_MainTex", "_NMGTex", "", ""}));
    EXPECT_EQ(a->valueName[0], "_Cutoff");
    EXPECT_TRUE(a->useBlendColor);
    EXPECT_FALSE(ShaderTBL::GetData("Vesk Shader/B")->useBlendColor);
    Engine::LogCapture log;
    EXPECT_EQ(ShaderTBL::GetData("C"), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] ShaderTBL(2) : Shader(C) is not exists!"));
}

TEST_F(ShaderTables, PartsMaterialRowsPerTidInFileOrder) {
    std::string v1 = "Ver.1\n";
    // Builds seven leading cells, then textures, colours and 18 values. The caller picks the first
    // cell of each group; the others carry their own index, which makes a shifted slot visible.
    const auto row = [](int tid, int index, const std::string& tex0, int color0, const std::string& value0,
                        size_t textures, size_t colors) {
        std::string line = std::to_string(tid) + ",name,1,mesh_" + std::to_string(tid) + "," + std::to_string(index) +
                           ",mat,Vesk Shader/Player/Parts";
        for (size_t i = 0; i < textures; ++i) line += "," + (i == 0 ? tex0 : "tex" + std::to_string(i));
        for (size_t i = 0; i < colors; ++i) line += "," + std::to_string(i == 0 ? color0 : static_cast<int>(i));
        for (size_t i = 0; i < 18; ++i) line += "," + (i == 0 ? value0 : std::to_string(i));
        return line + "\n";
    };
    // A row of TID 8 separates the two rows of TID 7, so grouping cannot depend on neighbouring
    // lines.
    Provide("PartsMaterial",
            v1 + row(7, 1, "a", 11, "0.5", 8, 8) + row(8, 1, "b", 12, "1", 8, 8) + row(7, 2, "c", 13, "2.5", 8, 8));
    ASSERT_TRUE(PartsMaterialTBL::Inst().Initialize());
    const auto* rows = PartsMaterialTBL::GetData(7);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(((*rows)[0].materialIndex), 1);
    EXPECT_EQ(((*rows)[1].materialIndex), 2);
    EXPECT_EQ((*rows)[1].textures[0], "c");
    EXPECT_EQ((*rows)[1].colors[0], 13);
    EXPECT_EQ((*rows)[1].values[0], 2.5f);
    EXPECT_EQ(PartsMaterialTBL::Inst().ToString(), "PartsMaterialTBL(2)");
    Engine::LogCapture log;
    // Unlike the ShaderPropertyTBL and ShaderTBL lookups, a miss here gives null without a log
    // entry.
    EXPECT_EQ(PartsMaterialTBL::GetData(9), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    // Version 0: seven textures and colours; slot 3 takes the empty name and colour 0.
    PartsMaterialTBL::Inst().Destroy();
    // Without a version line a row has 7 + 7 + 7 + 18 = 39 cells; version 1 rows have 41.
    Provide("PartsMaterial", row(5, 1, "old", 21, "1", 7, 7));
    ASSERT_TRUE(PartsMaterialTBL::Inst().Initialize());
    const PartsMaterialData& old = PartsMaterialTBL::GetData(5)->front();
    EXPECT_EQ(std::vector<std::string>(old.textures.begin(), old.textures.end()),
              (std::vector<std::string>{"old", "tex1", "tex2", "", "tex3", "tex4", "tex5", "tex6"}));
    EXPECT_EQ(std::vector<int>(old.colors.begin(), old.colors.end()), (std::vector<int>{21, 1, 2, 0, 3, 4, 5, 6}));
}

TEST_F(ShaderTables, CodePropertyNamesAreBoundsChecked) {
    Provide("ShaderCodeProperty", "0,3,_MainTex,_NMGTex,_SubTex1\n1,2,_MainCol,_SubCol1\n");
    ASSERT_TRUE(ShaderCodePropertyTBL::Inst().Initialize());
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyCount(shaderProperty::texture), 3);
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyCount(shaderProperty::value), 0);
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(shaderProperty::texture, 2), "_SubTex1");
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(shaderProperty::color, 1), "_SubCol1");
    // Names are indexed from 0, so 2 is one past the two colours. That, a negative index and a
    // group that was not loaded give an empty name instead of a failure.
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(shaderProperty::color, 2), "");
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(shaderProperty::color, -1), "");
    EXPECT_EQ(ShaderCodePropertyTBL::GetPropertyName(shaderProperty::value, 0), "");
    EXPECT_EQ(ShaderCodePropertyTBL::Inst().ToString(), "ShaderCodePropertyTBL(1)");

    // A group before its count was read, and a short row, are data errors.
    for (const char* text : {"2,1,_Cutoff\n", "0,3,_MainTex\n"}) {
        SCOPED_TRACE(text);
        ShaderCodePropertyTBL::Inst().Destroy();
        Provide("ShaderCodeProperty", text);
        // The first text opens with group 2 while no earlier group has been read; the second
        // announces three names and supplies one.
        EXPECT_THROW(ShaderCodePropertyTBL::Inst().Initialize(), TableLoadError);
    }
}

}  // namespace

}  // namespace ShaderTablesTestLocal
