/*
 * Supplies the game tables that card tests run on, either from short built-in texts or from the
 * committed sample files. Both ways end alike: the texts go into the asset loader under "TBL/"
 * names, the old table contents are destroyed, and each table is initialized again from the
 * loader. A test can therefore load more than once and should build its cards after the load it
 * wants to test. The names in DefaultTexts also serve as the list of sample files to read.
 */
#include "tests/club/card/CardTableFixture.h"

#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerConditionTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

#include <fstream>
#include <iterator>

namespace {

// Each zero brings its own leading comma, so the result can be added straight after a value:
// Zeros(2) gives ",0,0".
std::string Zeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += ",0";
    return text;
}

// The statistic limits 1 and 120 on the first two lines; the rest of the rule vector zeros.
std::string DefaultCommonText() {
    // One value per line, with the maximum first and the minimum second. The loop starts at 2
    // because these two lines are already there, which makes Count lines in total.
    std::string text = "120\n1\n";
    for (int i = 2; i < DefaultCommonTBL::Count; ++i) text += "0\n";
    return text;
}

// An empty motion still leaves its column in place, so the values after it don't shift.
std::string PartsRow(int tid, std::string_view motion) {
    return std::to_string(tid) + ",3,," + std::string(motion) + ",10,0,2,0" + Zeros(40) + "\n";
}

}  // namespace

// The tables that both load methods initialize. A table added here also needs an entry in
// DefaultTexts, even an empty one such as TeamList, or no text is provided for it.
std::vector<ITable*> CardTableFixture::Tables() {
    return {&PlayerTBL::Inst(),          &PlayerStatTBL::Inst(),         &PlayerBallStatTBL::Inst(),
            &PlayerBaseRecordTBL::Inst(), &PlayerPositionTBL::Inst(),     &PlayerSkillTBL::Inst(),
            &PlayerDefineKindTBL::Inst(), &PlayerDefineOverallValueTBL::Inst(), &PlayerDefineRatingTBL::Inst(),
            &DefaultCommonTBL::Inst(),    &PlayerLevelupExpTBL::Inst(),   &PlayerEnchantTBL::Inst(),
            &SkillListTBL::Inst(),        &StuffListTBL::Inst(),          &StuffSetItemTBL::Inst(),
            &TendencyListTBL::Inst(),     &PlayerPartsTBL::Inst(),        &PlayerConditionTBL::Inst(),  &TeamListTBL::Inst()};
}

// Small rows with round numbers, so that tests can work out results by hand. The gaps are used by
// tests too: 1003 has no stat row, 1002 has no skill row, and kind 2 has no enchant list. Changing
// a value here can alter the expected numbers in several test files.
std::map<std::string, std::string> CardTableFixture::DefaultTexts() {
    // The shared end of each player row. The 11 is the tendency tree, matching the tree id in the
    // TendencyList rows below.
    const std::string tail = ",0,photo,cheer,11,1\n";
    // Card 1001 is a batter whose first five stats carry the weight, and 1002 a pitcher with the
    // same numbers in the last five. The stats of 1005 are 150, above the limit of 120 in
    // DefaultCommon.
    return {
        {"Player", "1001,501,1,1,2023,1,202301,310101,7,6,0,0" + tail +
                       "1002,502,1,1,2023,1,202301,310102,17,10,0,4" + tail +
                       "1003,503,2,1,2024,1,202301,310103,27,8,5,0" + tail +
                       "1004,504,1,1,2024,1,202301,310104,37,0,2,0" + tail +
                       "1005,505,1,1,2024,1,202301,310105,47,8,3,0" + tail},
        {"PlayerStat", "1001,850,10,60,70,50,40,30,10,10,10,10,10\n"
                       "1002,900,10,10,10,10,10,10,60,70,50,40,30\n"
                       "1004,700,10,50,50,50,50,50,5,5,5,5,5\n"
                       "1005,990,10,150,150,150,150,150,5,5,5,5,5\n"},
        {"PlayerBallStat", "1001" + Zeros(56) + "\n" +
                               "1002,11,50,60,71,130,140,150,12,40,40,40,120,125,130" + Zeros(42) + "\n" +
                               "1004" + Zeros(56) + "\n" + "1005" + Zeros(56) + "\n"},
        // 1002: B_HIT 150, P_ERA -1
        {"PlayerBaseRecord", "1001" + Zeros(26) + "\n1002,40,300,0.3,150" + Zeros(11) + ",-1" + Zeros(10) + "\n"},
        // C, FB, SB, TB, SS, LF, CF, RF, SP, RP, CP
        {"PlayerPosition", "1001,0,30,60,50,90,20,48,49,0,0,0\n"
                           "1002,0,0,0,0,0,0,0,0,95,40,30\n"
                           "1004,0,10,0,0,0,0,0,0,0,0,0\n"
                           "1005,0,0,0,0,0,80,90,70,0,0,0\n"},
        {"PlayerSkill", "1001,501,502,503,504,505\n1003,601,602,603,604,605\n"},
        {"PlayerDefineKind", "1,1900141,0,0,50001,1,3,6,1,10,bg,frame,\n"
                             "2,1900142,0,1,50002,4,7,8,2,15,bg,frame,fx\n"},
        {"PlayerDefineOverallValue", "6,0.3,0.3,0.2,0.1,0.1\n10,0.3,0.3,0.2,0.15,0.05\n8,0.2,0.2,0.2,0.2,0.2\n"},
        {"PlayerDefineRating", "1,1,0,10\n2,1,1,12\n3,2,6,4\n4,0,51,100\n"},
        {"DefaultCommon", DefaultCommonText()},
        {"PlayerLevelupExp", "1,2,100,2\n1,3,150,5\n2,2,10,1\n"},
        {"PlayerEnchant", "1,1,1,1,20\n1,2,2,20,25\n1,3,3,25,30\n1,4,4,30,35\n1,5,5,35,40\n"},
        {"SkillList", "501,1,0,0,0,0,0,0,i,b,e,10\n502,3,0,0,0,0,0,0,i,b,e,40\n"},
        // kind, grade, position, slot index, name, icon, four parts, set, icon background
        {"StuffList", "3101,6,1,2,0,0,icon,0,0,0,0,21,bg\n"
                      "3102,7,1,2,1,0,icon,0,0,0,0,21,bg\n"
                      "3103,8,1,2,1,0,icon,0,0,0,0,0,bg\n"},
        {"StuffSetItem", "21,0,2,6,5\n"},
        // tree, node, -, level, name, desc, range, rangeDesc, kind, valueType, effect, maxCount,
        // icon, three (prev node, direction) pairs, rating, colour, kindDesc
        {"TendencyList", "11,1,0,1,0,0,1,0,1,1,5,3,icon,0,6,0,6,0,6,10,1,0\n"
                         "11,2,0,1,0,0,1,0,51,1,3,2,icon,0,6,0,6,0,6,20,1,0\n"
                         "11,3,0,1,0,0,1,0,83,1,2,1,icon,0,6,0,6,0,6,7,1,0\n"
                         "11,4,0,1,0,0,1,0,70,1,9,1,icon,0,6,0,6,0,6,0,1,0\n"
                         "11,5,0,1,0,0,1,0,2,1,3,1,icon,0,6,0,6,0,6,1,1,0\n"
                         "11,6,0,1,0,0,1,0,2,1,4,2,icon,5,0,0,6,0,6,2,1,0\n"
                         "11,7,0,1,0,0,1,0,9,1,6,3,icon,6,1,0,6,0,6,4,1,0\n"},
        {"PlayerParts", PartsRow(1001, "") + PartsRow(1002, "P21000025")},
        {"PlayerCondition", "1,5,20,50,20,5\n2,10,25,40,20,5\n"},
        {"TeamList", ""},
    };
}

void CardTableFixture::Provide(const std::map<std::string, std::string>& texts) {
    // Empties the loader first, so that no text from an earlier load is left beside the new ones.
    AssetLoader::resc().Destroy();
    for (const auto& [name, content] : texts) {
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, content));
    }
}

// An override replaces the full text of its table, and an unnamed table keeps its default. To add
// a row, a test has to pass the default text with the row appended.
void CardTableFixture::LoadTables(const std::map<std::string, std::string>& overrides) {
    std::map<std::string, std::string> texts = DefaultTexts();
    for (const auto& [name, text] : overrides) texts[name] = text;
    Provide(texts);
    // The tables still hold the rows of the previous load, so they are cleared before being filled
    // from the new texts.
    DestroyTables();
    // A failed ASSERT leaves only this function: the tables after the failing one stay
    // uninitialized, and the calling test goes on unless it checks for the failure.
    for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
}

void CardTableFixture::LoadSampleTables() {
    std::map<std::string, std::string> texts;
    // Only the names are used here; the built-in contents are ignored.
    for (const auto& [file, text] : DefaultTexts()) {
        std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
        // A missing file ends the load before Provide runs, so the loader and the tables keep what
        // they had.
        ASSERT_TRUE(in) << file;
        texts[file] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    Provide(texts);
    DestroyTables();
    for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
}
