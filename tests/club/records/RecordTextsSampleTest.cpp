/*
 * Loads the sample String.csv into the shared string table and asks the record name lookups for a
 * text, first in Korean and then in Chinese. The fixture fills the table before the test body
 * runs, and the body switches the global language between the two passes. An empty or digits-only
 * answer counts as a missing text.
 */
#include "base/settings/GameSetting.h"
#include "club/records/RecordUtility.h"
#include "club/records/UserRecord.h"
#include "tests/core/UtilityFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace RecordTextsSampleTestLocal {

namespace {

using Lang = GameSetting::LANGUAGE;

// The sample string table names every record code, user figure and game type in both languages,
// so no screen falls back to an id's digits.
class RecordTextsSampleTest : public UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/String.csv", std::ios::binary);
        // A fatal failure here keeps the test body from running against an unfilled table.
        ASSERT_TRUE(in);
        Load(StringTBL::Inst(), "String", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The language is global, so it goes back to Korean for whatever test runs next.
    void TearDown() override {
        GameSetting::Language = Lang::KOR;
        UtilityFixture::TearDown();
    }
    // One character that is not a digit is enough: "BB/K" passes, "1110010" and "" fail.
    static bool IsText(const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") != std::string::npos;
    }
};

TEST_F(RecordTextsSampleTest, EveryNameHasATextInBothLanguages) {
    for (Lang language : {Lang::KOR, Lang::CHI}) {
        SCOPED_TRACE(EnumName(language));
        GameSetting::Language = language;
        for (int code = 101; code <= 229; ++code) {
            // Codes 123 to 200 lie between the batting and the pitching codes and have no name.
            if (code > 122 && code < 201) continue;
            EXPECT_TRUE(IsText(Manage::Record::Utility::GetRecordName(static_cast<UnitEnum::PlayerRecord>(code))))
                << code;
        }
        for (int type = 0; type < 14; ++type) EXPECT_TRUE(IsText(UserRecord::GetTypeString(type))) << type;
        for (int game = 0; game < 3; ++game) {
            EXPECT_TRUE(IsText(UserRecord::GetGameTypeString(static_cast<RecordGameType>(game)))) << game;
        }
    }
}

}  // namespace

}  // namespace RecordTextsSampleTestLocal
