/*
 * Checks how a resource kind, a parts type and an item name lead to a folder, and how the
 * placeholders in that folder are filled in. Each row holds a kind, a type, a name tag, a team
 * mark and a folder. Lookup takes the first row of the kind whose type and tag both fit, so
 * specific rows must stand above general ones. GetData returns the row with its folder as written,
 * and GetRescPath then puts in the type and the team code.
 */
#include "appearance/PartsRescPathTBL.h"
#include "base/TableLoadError.h"
#include "tests/appearance/AppearanceTableFixture.h"

namespace PartsRescPathTestLocal {

namespace {

class PartsRescPath : public AppearanceTableFixture {
protected:
    void TearDown() override {
        // The table is a singleton, so its rows would otherwise reach the next test.
        PartsRescPathTBL::Inst().Destroy();
        AppearanceTableFixture::TearDown();
    }
};

TEST_F(PartsRescPath, RowsMatchByTypeAndTagInFileOrder) {
    Provide("PartsRescPath",
            "Mesh,jersey,,,Player/Mesh/Uniform\n"
            "Material,,,,Player/Materials/{0}\n"
            "Mesh,,_Gold,,Player/Mesh/Gold\n"
            "Mesh,,,,Player/Mesh/{0}\n"
            "Texture,jersey,,team,Player/Texture/Team/{1}/{0}\n"
            "Texture,cap,,,\n");  // no folder: dropped
    ASSERT_TRUE(PartsRescPathTBL::Inst().Initialize());
    // The count is of kinds and not of rows: five rows are kept, under Mesh, Material and Texture.
    EXPECT_EQ(PartsRescPathTBL::Inst().ToString(), "PartsRescPathTBL(3)");
    struct Case {
        PartsRescType kind;
        partsType type;
        const char* item;
        const char* folder;
    };
    // The first item fits the jersey row, the _Gold row and the open Mesh row, and the jersey row
    // wins because it comes first in the file.
    const Case cases[] = {
        {PartsRescType::Mesh, partsType::jersey, "jersey_Gold_01", "Player/Mesh/Uniform"},
        {PartsRescType::Mesh, partsType::cap, "cap_Gold_01", "Player/Mesh/Gold"},  // tag anywhere in the name
        {PartsRescType::Mesh, partsType::cap, "cap_gold_01", "Player/Mesh/{0}"},   // case-sensitive
        {PartsRescType::Material, partsType::hair, "hair_01", "Player/Materials/{0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const PartsRescPathData* row = PartsRescPathTBL::GetData(c.kind, c.type, c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->rescPath(), c.folder);
    }
    // This row has the team mark and both placeholders, so all three flags are set.
    const PartsRescPathData* team = PartsRescPathTBL::GetData(PartsRescType::Texture, partsType::jersey, "j");
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->isTeamCheck());
    EXPECT_TRUE(team->isReplacePartsType());
    EXPECT_TRUE(team->isReplaceTeamCode());

    Engine::LogCapture log;
    // The kind has rows, but its only cap row was dropped, so the search itself fails. A kind
    // without rows gives the other message, below.
    EXPECT_EQ(PartsRescPathTBL::GetData(PartsRescType::Texture, partsType::cap, "cap_01"), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PartsRescPathTBL(3) : RescPath find failed! : Texture, cap, cap_01"));
    EXPECT_EQ(PartsRescPathTBL::GetData(PartsRescType::Decal, partsType::cap, "cap_01"), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] PartsRescPathTBL(3) : RescType(Decal) is not exists!"));
}

// Rows are built directly here, so no table or fixture is needed.
TEST(PartsRescPathData, PlaceholdersAreReplacedAsText) {
    const PartsRescPathData both(PartsRescType::Texture, partsType::total, "", false, "Tex/{1}/{0}/{0}");
    EXPECT_EQ(both.GetRescPath(partsType::jersey, "Team01"), "Tex/Team01/jersey/jersey");
    // Only the two placeholders: other braces and format items stay as they are.
    const PartsRescPathData odd(PartsRescType::Texture, partsType::total, "", false, "Tex/{1}/{2}/{0:D2}/{{x}}");
    // The team code is itself {0}, and it stays {0} in the result instead of turning into cap:
    // inserted text is not searched again.
    EXPECT_EQ(odd.GetRescPath(partsType::cap, "{0}"), "Tex/{0}/{2}/{0:D2}/{{x}}");
    const PartsRescPathData plain(PartsRescType::Mesh, partsType::cap, "", false, "Player/Mesh/Cap");
    EXPECT_EQ(plain.GetRescPath(partsType::jersey, "Team01"), "Player/Mesh/Cap");
    EXPECT_FALSE(plain.isReplacePartsType());
}

// Kind and type must match the enum names in case too: mesh and Jersey each stop the load.
TEST_F(PartsRescPath, MemberNamesAreRequired) {
    for (const char* text : {"mesh,,,,a\n", "Mesh,Jersey,,,a\n"}) {
        SCOPED_TRACE(text);
        PartsRescPathTBL::Inst().Destroy();
        Provide("PartsRescPath", text);
        EXPECT_THROW(PartsRescPathTBL::Inst().Initialize(), TableLoadError);
    }
}

}  // namespace

}  // namespace PartsRescPathTestLocal
