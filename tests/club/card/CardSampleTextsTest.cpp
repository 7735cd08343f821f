/*
 * Checks that the committed tables give card kinds 1 to 4 their sprites, and give the kind names
 * and a few labels a text in both tested languages. SetUp adds two more tables to those of
 * CardTableFixture, and TearDown has to remove them and reset the shared language setting.
 */
#include "base/settings/GameSetting.h"
#include "core/app/Utility.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tables/texts/StringTBL.h"
#include "tests/club/card/CardTableFixture.h"
#include "ui/cards/CardUtility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace CardSampleTextsTestLocal {

namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A missing file is
// reported and yields an empty text. Binary mode keeps the bytes as they are in the file.
std::string SampleFile(const std::string& file) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
    EXPECT_TRUE(in) << file;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rejects empty strings and those made only of digits: "900061" fails, while "A1" passes.
bool IsText(const std::string& text) { return !text.empty() && text.find_first_not_of("0123456789") != std::string::npos; }

}  // namespace

// The committed tables give every card kind its look and every hand and lineup label a text.
class CardSampleTextsTest : public CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        LoadSampleTables();
        // Must follow LoadSampleTables, which empties the asset loader before adding its own
        // tables; anything added earlier would be lost.
        for (const char* file : {"String", "PlayerDefineEmblem"}) {
            AssetLoader::resc().AddResc(std::string("TBL/") + file,
                                        std::make_shared<Engine::TextAsset>(file, SampleFile(file)));
        }
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerDefineEmblemTBL::Inst().Initialize());
    }
    void TearDown() override {
        // The language is a static setting, so it would otherwise carry over into later tests.
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        StringTBL::Inst().Destroy();
        PlayerDefineEmblemTBL::Inst().Destroy();
        CardTableFixture::TearDown();
    }
};

TEST_F(CardSampleTextsTest, EveryKindHasItsSpritesAndEveryLabelItsText) {
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_NE(Card::Utility::GetCardBGName(kind), "-");
        EXPECT_NE(Card::Utility::GetCardFrameName(kind), "-");
        EXPECT_NE(Card::Utility::GetCardEmblem(kind), "-");
    }
    // Only texts depend on the language, so the sprite names are checked once, outside this loop.
    for (auto language : {GameSetting::LANGUAGE::KOR, GameSetting::LANGUAGE::CHI}) {
        GameSetting::Language = language;
        for (int id : {1030202, 1030203, 1030204, 900061, 1101057}) EXPECT_TRUE(IsText(Manage::Utility::GetString(id))) << id;
        for (int kind = 1; kind <= 4; ++kind) EXPECT_TRUE(IsText(Card::Utility::GetCardGradeName(kind))) << kind;
    }
}

}  // namespace CardSampleTextsTestLocal
