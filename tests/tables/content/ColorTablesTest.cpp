/*
 * Checks the colour tables: lookup by id or by colour, the values derived from the channels, and
 * the result of a miss. Good texts go in through Load, while texts that must be rejected go
 * through Provide and then Initialize, where the exception can be caught. The tables answer a miss
 * differently: ContentsColorTBL logs and falls back to white, the gradient, outline and shadow
 * tables log and return null, and InGameColorTBL returns false without logging.
 */
#include "tests/tables/content/ContentTableFixture.h"

#include "base/TableLoadError.h"

#include <functional>
#include <string>
#include <vector>

namespace ColorTablesTestLocal {

namespace {

using ColorTablesTest = ContentTableFixture;

TEST_F(ColorTablesTest, ContentsColorDerivesTheUIColorAndItsHexText) {
    // The rows hold an id, a name and three channels. Alpha has no cell and comes out as fully
    // opaque.
    ASSERT_TRUE(Load(ContentsColorTBL::Inst(), "ContentsColor", "5,Orange,1,0.5,0\n9,White,1,1,1\n"));
    EXPECT_EQ(ContentsColorTBL::GetColor(5), Engine::Color(1, 0.5f, 0, 1));
    // 0.5 * 255 is 127.5 and the fraction is dropped, giving 127, which is 7F in the hex text.
    EXPECT_EQ(ContentsColorTBL::GetUIColor(5), UIColor(255, 127, 0, 255));
    EXPECT_EQ(ContentsColorTBL::GetHaxColor(5), "FF7F00");
    EXPECT_EQ(ContentsColorTBL::GetHaxColor(9), "FFFFFF");
    EXPECT_EQ(ContentsColorTBL::GetString(5, "hot"), "[FF7F00]hot[-]");
    EXPECT_EQ(ContentsColorTBL::Inst().ToString(), "ContentsColorTBL(2)");
}

TEST_F(ColorTablesTest, AMissingContentsColorIsWhiteAfterOneMissLine) {
    ASSERT_TRUE(Load(ContentsColorTBL::Inst(), "ContentsColor", "5,Orange,1,0.5,0\n"));
    struct Case {
        std::string_view what;
        std::function<std::string()> call;
        std::string expected;
    };
    // The hex fallback is lower case while the other texts use upper case, and the comparison is
    // exact, so the two spellings must not be unified.
    const Case cases[] = {
        {"hex", [] { return ContentsColorTBL::GetHaxColor(7); }, "ffffff"},
        {"string", [] { return ContentsColorTBL::GetString(7, "x"); }, "[FFFFFF]x[-]"},
        {"ui", [] { return ContentsColorTBL::GetUIColor(7).ToString(); }, "FFFFFF"},
        {"color", [] { return std::string(ContentsColorTBL::GetColor(7) == Engine::Color::white ? "white" : "other"); },
         "white"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case proves that every call logs the miss exactly once.
        Engine::LogCapture log;
        EXPECT_EQ(c.call(), c.expected);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"[TBL] ContentsColorTBL(1) : ContentsColorData(7) is not exists!"});
    }
}

TEST_F(ColorTablesTest, ABadColourCellOrARepeatedIdFailsTheLoad) {
    // In turn: a channel that is no number, an id used twice, and a row one cell short.
    const std::string_view files[] = {"1,a,1,x,0\n", "1,a,1,0,0\n1,b,0,0,0\n", "1,a,1,0\n"};
    for (std::string_view file : files) {
        SCOPED_TRACE(file);
        // All three texts use id 1, so the table is emptied to keep a row left from one text from
        // causing the throw in the next.
        ContentsColorTBL::Inst().Destroy();
        Provide("ContentsColor", file);
        EXPECT_THROW(ContentsColorTBL::Inst().Initialize(), TableLoadError);
    }
}

TEST_F(ColorTablesTest, LookTablesReadTheirColourIdsAndDistances) {
    ASSERT_TRUE(Load(ContentsGradientTBL::Inst(), "ContentsGradient", "1,4,9\n"));
    ASSERT_TRUE(Load(ContentsOutLineTBL::Inst(), "ContentsOutLine", "2,6,2,-2\n"));
    ASSERT_TRUE(Load(ContentsShadowTBL::Inst(), "ContentsShadow", "3,2,1,-1\n"));
    const ContentsGradientData* gradient = ContentsGradientTBL::GetData(1);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ((std::vector<int>{gradient->colorTID_Top, gradient->colorTID_Bottom}), (std::vector<int>{4, 9}));
    EXPECT_EQ(ContentsOutLineTBL::GetData(2)->distance, std::make_pair(2, -2));
    EXPECT_EQ(ContentsShadowTBL::GetData(3)->colorTID, 2);

    Engine::LogCapture log;
    EXPECT_EQ(ContentsGradientTBL::GetData(8), nullptr);
    EXPECT_EQ(ContentsOutLineTBL::GetData(8), nullptr);
    EXPECT_EQ(ContentsShadowTBL::GetData(8), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] ContentsGradientTBL(1) : ContentsGradientData(8) is not exists!",
                                        "[TBL] ContentsOutLineTBL(1) : ContentsOutLineData(8) is not exists!",
                                        "[TBL] ContentsShadowTBL(1) : ContentsShadowData(8) is not exists!"}));
}

TEST_F(ColorTablesTest, InGameColorSearchesByColourInFileOrderWithoutLogging) {
    // Ids 7 and 3 hold the same colour. The search returns 7 because its row comes first in the
    // file, although 3 is the smaller id.
    ASSERT_TRUE(Load(InGameColorTBL::Inst(), "InGameColor",
                     "7,late,10,20,30,255\n3,early,10,20,30,255\n4,other,1,2,3,4\n"));
    Engine::LogCapture log;
    const InGameColorData* row = nullptr;
    ASSERT_TRUE(InGameColorTBL::GetData(Engine::Color32(10, 20, 30, 255), row));
    EXPECT_EQ(row->TID, 7);
    // A difference of one in alpha is already a miss, and the miss resets the out pointer to null
    // instead of leaving row 7 in it.
    EXPECT_FALSE(InGameColorTBL::GetData(Engine::Color32(10, 20, 30, 254), row));
    EXPECT_EQ(row, nullptr);

    Engine::Color32 color;
    EXPECT_TRUE(InGameColorTBL::GetColor(4, color));
    EXPECT_EQ(color, Engine::Color32(1, 2, 3, 4));
    // A miss overwrites the out colour with opaque white, so the 1,2,3,4 read before does not
    // survive.
    EXPECT_FALSE(InGameColorTBL::GetColor(99, color));
    EXPECT_EQ(color, Engine::Color32(255, 255, 255, 255));
    EXPECT_FALSE(InGameColorTBL::GetData(99, row));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ColorTablesTest, InGameColorChannelsAreBytes) {
    // 256 is one above the largest byte value and has to throw, not wrap round to 0.
    Provide("InGameColor", "1,x,256,0,0,255\n");
    EXPECT_THROW(InGameColorTBL::Inst().Initialize(), TableLoadError);
}

}  // namespace

}  // namespace ColorTablesTestLocal
