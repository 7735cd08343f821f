/*
 * Pins down how each shape of table reacts to the same faults: a cell that does not parse, a
 * missing file, a repeated key, too many values and too few cells. A Kind pairs a file name with a
 * table, Load feeds it one text and gathers the result in an Outcome, and a single test compares
 * that with a list of cases. The tables are singletons and some keep their values through Destroy,
 * so the loop resets state before each case and TearDown overwrites what is left.
 */
#include "base/TableLoadError.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/ai/AIRunnerConditionTBL.h"
#include "tables/content/CommonMoneyTypeTBL.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/progression/SkillConditionTBL.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/ConditionCommonDefineTBL.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace TableLoadPolicyTestLocal {

namespace {

// One table seen from outside: its file, and the instance the registry loads.
struct Kind {
    const char* file;
    // A reference to the singleton, so copying a Kind into a Case or a pair still addresses the
    // same table.
    ITable& table;
};

// Rows read before the fault stay: with a bad key in the second of three rows, the table ends up
// holding 1 row and the third is not reached.
Kind Money() { return {"CommonMoneyType", CommonMoneyTypeTBL::Inst()}; }    // keyed, faults end the load
// The first row wins: "1,50", "1,70", "2,30" leaves 2 rows, one error line, and Initialize still
// returns true. A row that is too short does end the load.
Kind Sound() { return {"SoundGroup", SoundGroupTBL::Inst()}; }              // keyed, a repeat is logged
// There is no key to collide, so two identical rows count as 2. A bad cell ends the load but keeps
// the rows before it.
Kind Runner() { return {"AIRunnerCondition", AIRunnerConditionTBL::Inst()}; }  // a list
// Holds either the full count or nothing: a bad cell throws and a surplus line returns false
// without a message, and both leave 0.
Kind Rule() { return {"AddBatter", AddBatterTBL::Inst()}; }                 // a rule vector
// The one shape here where a bad cell is logged and reading continues, so "0.5,x,0.7" loads with
// true. Its description shows 128 however few cells the line had.
Kind Defense() { return {"AIDefenseConst", AIDefenseConstTBL::Inst()}; }    // a fixed array of one line
// The description counts keys, not rows: keys 1, 2, 1 give 2, because the third row joins the
// first one's group.
Kind Grouped() { return {"SkillCondition", SkillConditionTBL::Inst()}; }    // rows gathered under their key
// Reads the first line and ignores the rest, even if it would not parse. A surplus cell is still
// parsed before it is logged, so a bad one throws.
Kind Slots() { return {"GameCommon", GameCommonTBL::Inst()}; }              // one line of slots
// Differs from Slots in that a surplus cell is logged without being parsed: "1,x" loads with true.
Kind UnreadSlots() { return {"ConditionCommonDefine", ConditionCommonDefineTBL::Inst()}; }  // surplus cells unread
// Its description is the bare name without a count, which is why the expected texts for it carry
// no number. A surplus line makes Initialize return false with no message.
Kind Consts() { return {"OffenseConstTBL", OffenseConstTBL::Inst()}; }      // fixed constants, line by line
Kind LoggedConsts() { return {"RunnerMotionConstTBL", RunnerMotionConstTBL::Inst()}; }  // surplus lines logged

// RuleLines(2) is "0.5" and "1.5", each on its own line.
std::string RuleLines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string(i) + ".5\n";
    return text;
}

// One line of n numbers.
std::string Numbers(int n) {
    std::string line;
    for (int i = 0; i < n; ++i) {
        // The comma goes before each cell except the first; one at the end would add an empty cell
        // and shift the surplus cases by one.
        if (i) line += ',';
        line += std::to_string(i);
    }
    return line;
}

// n lines of constants, the value in the third cell.
std::string ConstLines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string(i) + ",label," + std::to_string(i) + ".5\n";
    return text;
}

struct Outcome {
    // Three results are told apart: true, false when Initialize refused the file, and empty when
    // it threw.
    std::optional<bool> loaded;     // nothing when the load error left Initialize
    std::string described;          // ToString after the load
    std::vector<std::string> log;   // the error lines, the load error's text last
};

class TableLoadPolicy : public MatchTableFixture {
protected:
    // Without text nothing is provided, so the file counts as missing only if the caller has
    // unloaded earlier assets. An exception other than TableLoadError is not caught and fails the
    // test.
    static Outcome Load(const Kind& kind, const std::optional<std::string>& text) {
        if (text) Provide(kind.file, *text);
        Engine::LogCapture capture;
        Outcome out;
        try {
            out.loaded = kind.table.Initialize();
        } catch (const TableLoadError& error) {
            // Sends the exception's text through the same log, so one list shows both what the
            // table logged and why it stopped, in order.
            Engine::Debug::LogError(error.what());
        }
        // Read after the load, also when it threw, to show what the table kept.
        out.described = kind.table.ToString();
        out.log = capture.Messages(Engine::LogType::Error);
        return out;
    }

    void TearDown() override {
        for (const Kind& kind : {Money(), Sound(), Runner(), Rule(), Defense(), Grouped(), Slots(), UnreadSlots(),
                                 Consts(), LoggedConsts()}) {
            kind.table.Destroy();
        }
        // A slot table keeps its values through Destroy: load zeros so later tests find it unset.
        for (const Kind& kind : {Slots(), UnreadSlots()}) {
            Engine::LogCapture quiet;
            std::string zeros = "0";
            // 64 cells are more than either slot table holds. The surplus ones are logged, and the
            // capture takes those messages.
            for (int i = 1; i < 64; ++i) zeros += ",0";
            Provide(kind.file, zeros + "\n");
            kind.table.Initialize();
        }
        // So do the fixed constants.
        for (const auto& [kind, count] : {std::pair{Consts(), OffenseConstTBL::Count},
                                          std::pair{LoggedConsts(), RunnerMotionConstTBL::Count}}) {
            Engine::LogCapture quiet;
            std::string zeros;
            for (std::size_t i = 0; i < count; ++i) zeros += "0,zero,0\n";
            Provide(kind.file, zeros);
            kind.table.Initialize();
        }
        MatchTableFixture::TearDown();
    }
};

// One case per shape and fault. When a table's policy changes, the case named after that fault is
// the one to update.
TEST_F(TableLoadPolicy, EachShapeMeetsEachFaultAsItsTableSays) {
    // Taken from the table so that the expected text follows when the number of members changes.
    const std::string ruleCount = std::to_string(AddBatterTBL::Count);
    struct Case {
        const char* what;
        Kind kind;
        std::optional<std::string> text;  // nothing: the file is missing
        // Given in the order of Outcome's fields: result, description, error lines. An empty list
        // requires that no error was logged at all.
        Outcome expected;
    };
    const Case cases[] = {
        // A cell that does not parse.
        {"bad cell, keyed", Money(), "0,10,a,b\nx,11,c,d\n2,12,e,f\n",
         {std::nullopt, "CommonMoneyTypeTBL(1)",
          {"[TBL] CommonMoneyType line 2 column 0: 'x' is not an integer"}}},
        {"bad cell, list", Runner(), "1,0,9,1,0.5,0.9,1\n1,0,9,1,half,0.9,1\n",
         {std::nullopt, "AIRunnerConditionTBL(1)",
          {"[TBL] AIRunnerCondition line 2 column 4: 'half' is not a number"}}},
        {"bad cell, rule vector empties", Rule(), "0.5\n0.5\nx\n",
         {std::nullopt, "AddBatterTBL(0)", {"[TBL] AddBatter line 3 column 0: 'x' is not a number"}}},
        {"bad cell, fixed array goes on", Defense(), "0.5,x,0.7",
         {true, "AIDefenseConstTBL(128)",
          {"[TBL] AIDefenseConstTBL(128) : data(Worst_Reaction_Time_Infielder) value 'x' is not a number!"}}},
        {"bad cell, grouped", Grouped(), "1,0,1,0\nx,0,1,0\n",
         {std::nullopt, "SkillConditionTBL(1)", {"[TBL] SkillCondition line 2 column 0: 'x' is not an integer"}}},
        {"bad cell, slots", Slots(), "1,x,3",
         {std::nullopt, "GameCommonTBL(10)", {"[TBL] GameCommon line 1 column 1: 'x' is not an integer"}}},
        {"bad cell, fixed constants", Consts(), "0,a,0.5\n1,b,x\n",
         {std::nullopt, "OffenseConstTBL", {"[TBL] OffenseConstTBL line 2 column 2: 'x' is not a number"}}},
        // The file is not there: the open line, false, the table untouched.
        {"missing file, keyed", Money(), std::nullopt,
         {false, "CommonMoneyTypeTBL(0)", {"Table open falied! >> file : TBL/CommonMoneyType"}}},
        {"missing file, list", Runner(), std::nullopt,
         {false, "AIRunnerConditionTBL(0)", {"Table open falied! >> file : TBL/AIRunnerCondition"}}},
        {"missing file, rule vector", Rule(), std::nullopt,
         {false, "AddBatterTBL(0)", {"Table open falied! >> file : TBL/AddBatter"}}},
        {"missing file, grouped", Grouped(), std::nullopt,
         {false, "SkillConditionTBL(0)", {"Table open falied! >> file : TBL/SkillCondition"}}},
        {"missing file, slots", Slots(), std::nullopt,
         {false, "GameCommonTBL(10)", {"Table open falied! >> file : TBL/GameCommon"}}},
        {"missing file, fixed constants", LoggedConsts(), std::nullopt,
         {false, "RunnerMotionConstTBL(14)", {"Table open falied! >> file : TBL/RunnerMotionConstTBL"}}},
        // A second row under a key the table holds.
        {"duplicate key ends the load", Money(), "1,10,a,b\n1,11,c,d\n",
         {std::nullopt, "CommonMoneyTypeTBL(1)",
          {"[TBL] CommonMoneyType line 2: the key Cash is already in the table"}}},
        {"duplicate key logged, first kept", Sound(), "1,50\n1,70\n2,30\n",
         {true, "SoundGroupTBL(2)", {"[TBL] SoundGroupTBL(1) : data(BGM) add failed!"}}},
        {"duplicate rows are a list's rows", Runner(), "1,0,9,1,0.5,0.9,1\n1,0,9,1,0.5,0.9,1\n",
         {true, "AIRunnerConditionTBL(2)", {}}},
        {"repeated keys join their group", Grouped(), "1,0,1,0\n2,0,1,0\n1,0,2,0\n",
         {true, "SkillConditionTBL(2)", {}}},
        // More values than the shape holds.
        {"surplus line fails a rule vector's count", Rule(), RuleLines(AddBatterTBL::Count + 1),
         {false, "AddBatterTBL(0)", {}}},
        {"exact count fills it", Rule(), RuleLines(AddBatterTBL::Count),
         {true, "AddBatterTBL(" + ruleCount + ")", {}}},
        {"surplus cells of a fixed array are logged", Defense(), Numbers(130),
         {true, "AIDefenseConstTBL(128)",
          {"[TBL] AIDefenseConstTBL(128) : data(Max) add failed!", "[TBL] AIDefenseConstTBL(128) : data(129) add failed!"}}},
        {"surplus cells of slots are logged", Slots(), Numbers(11),
         {true, "GameCommonTBL(10)", {"[TBL] GameCommonTBL(10) : data(Max) add failed!"}}},
        {"a bad surplus cell of slots read still ends the load", Slots(), Numbers(10) + ",x",
         {std::nullopt, "GameCommonTBL(10)", {"[TBL] GameCommon line 1 column 10: 'x' is not an integer"}}},
        {"a surplus cell of slots left unread is only logged", UnreadSlots(), "1,x",
         {true, "ConditionCommonDefineTBL(1)", {"[TBL] ConditionCommonDefineTBL(1) : data(Max) add failed!"}}},
        {"the lines after the slots' first are not read", Slots(), Numbers(10) + "\nx,y\n",
         {true, "GameCommonTBL(10)", {}}},
        {"a surplus line fails fixed constants", Consts(), ConstLines(static_cast<int>(OffenseConstTBL::Count) + 1),
         {false, "OffenseConstTBL", {}}},
        {"surplus lines of fixed constants logged where their policy says", LoggedConsts(),
         ConstLines(static_cast<int>(RunnerMotionConstTBL::Count) + 2),
         {true, "RunnerMotionConstTBL(14)",
          {"[TBL] RunnerMotionConstTBL(14) : data(Max) add failed!",
           "[TBL] RunnerMotionConstTBL(14) : data(15) add failed!"}}},
        {"a bad surplus line of logged constants still ends the load", LoggedConsts(),
         ConstLines(static_cast<int>(RunnerMotionConstTBL::Count)) + "14,label,x\n",
         {std::nullopt, "RunnerMotionConstTBL(14)",
          {"[TBL] RunnerMotionConstTBL line 15 column 2: 'x' is not a number"}}},
        // Fewer cells than the columns read.
        {"short row, keyed", Money(), "0,10,a,b\n1,11\n",
         {std::nullopt, "CommonMoneyTypeTBL(1)",
          {"[TBL] CommonMoneyType line 2: column 2 is missing: the row has 2 cells"}}},
        {"short row, list", Runner(), "1,0,9\n",
         {std::nullopt, "AIRunnerConditionTBL(0)",
          {"[TBL] AIRunnerCondition line 1: column 3 is missing: the row has 3 cells"}}},
        {"short row, keyed with a logged repeat", Sound(), "1\n",
         {std::nullopt, "SoundGroupTBL(0)", {"[TBL] SoundGroup line 1: column 1 is missing: the row has 1 cells"}}},
        {"short row, grouped", Grouped(), "1,0\n",
         {std::nullopt, "SkillConditionTBL(0)", {"[TBL] SkillCondition line 1: column 2 is missing: the row has 2 cells"}}},
        {"short row, fixed constants", Consts(), "0,a\n",
         {std::nullopt, "OffenseConstTBL", {"[TBL] OffenseConstTBL line 1: column 2 is missing: the row has 2 cells"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both resets matter, because cases share tables. Text left from an earlier case would
        // turn a missing file into a loaded one, and rows left in a keyed table would change the
        // counts and collide with new keys.
        AssetLoader::UnLoadResc();
        c.kind.table.Destroy();
        const Outcome got = Load(c.kind, c.text);
        // These do not stop the test on failure, so one run reports every case that differs, each
        // under its name.
        EXPECT_EQ(got.loaded, c.expected.loaded);
        EXPECT_EQ(got.described, c.expected.described);
        EXPECT_EQ(got.log, c.expected.log);
    }
}

}  // namespace

}  // namespace TableLoadPolicyTestLocal
