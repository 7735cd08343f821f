/*
 * Loads the real string table from the source tree and checks the texts the match screen needs, in
 * Korean and in Chinese. The table, the asset loader and the language setting are shared by the
 * whole program, so the fixture clears them before and after each test.
 */
#include "base/EnumNames.h"
#include "base/settings/GameSetting.h"
#include "core/app/Utility.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/texts/StringTBL.h"
#include "ui/units/Utility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace MatchTextsSampleTestLocal {

namespace {

using Lang = GameSetting::LANGUAGE;

// The shipped string table holds the match screen's record lines and every play-result text in
// both languages, each with the placeholders its callers fill.
class MatchTextsSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        AssetLoader::Destroy();
        // Opened as binary, so that the bytes reach the table unchanged. If the file cannot be
        // opened, the assertion ends SetUp and the test body does not run.
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/String.csv", std::ios::binary);
        ASSERT_TRUE(in);
        AssetLoader::resc().AddResc("TBL/String", std::make_shared<Engine::TextAsset>(
                                                      "String", std::string(std::istreambuf_iterator<char>(in), {})));
        // Forgets a table loaded earlier, so that Initialize reads the asset registered just
        // above.
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
    }
    void TearDown() override {
        GameSetting::Language = Lang::KOR;
        StringTBL::Inst().Destroy();
        AssetLoader::Destroy();
    }
};

TEST_F(MatchTextsSampleTest, EveryIdHasATextWithItsPlaceholder) {
    // The flag tells whether the text must contain {0}.
    std::vector<std::pair<int, bool>> ids = {{910059, true}, {910060, true}, {910061, false}, {1111021, true}};
    for (int id = 1111001; id <= 1111025; ++id) {
        // 1111021 is already in the list with its placeholder, so the loop adds the other 24 ids,
        // 28 in all.
        if (id != 1111021) ids.emplace_back(id, false);
    }
    for (Lang language : {Lang::KOR, Lang::CHI}) {
        GameSetting::Language = language;
        for (const auto& [id, formatted] : ids) {
            SCOPED_TRACE(EnumName(language) + " " + std::to_string(id));
            const std::string text = Manage::Utility::GetString(id);
            // A text equal to its own id would mean that the table has no entry for it.
            EXPECT_NE(text, std::to_string(id));
            // Checks both ways: a missing placeholder fails, and so does one in a text that should
            // have none.
            EXPECT_EQ(text.find("{0}") != std::string::npos, formatted);
        }
    }
}

}  // namespace

}  // namespace MatchTextsSampleTestLocal
