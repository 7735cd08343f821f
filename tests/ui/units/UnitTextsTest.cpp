/*
 * Pins the texts that small unit views and a lookup helper produce: a list of captions, a score
 * board row and the short names of play results. A set-up builds a string table in memory with
 * recognisable texts such as R0 or HR2, so an expected value tells which table row was used. The
 * tests then call the views directly and compare the text their widgets hold. Much of the checking
 * is on the edges: indexes outside the list, a null view, widgets that are not set and enum values
 * out of range.
 */
#include "ui/units/UnitScoreBoardUI.h"
#include "ui/units/UnitStringUI.h"
#include "ui/units/Utility.h"

#include "base/EnumNames.h"
#include "base/settings/GameSetting.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "tables/texts/StringTBL.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UnitTextsTestLocal {

namespace {

using Match::GameSituationType;
using Match::InningType;

// The string table holds short texts for the captions and every play result.
class UnitTextsTest : public ::testing::Test {
protected:
    // The string table reads its rows through the asset loader, so the text must be registered
    // under its resource name before Initialize is called. Destroying the table first drops the
    // rows of an earlier test.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
        std::string file = "500,Title,\n501,Count {0} of {1},\n";
        // The ids run from 1111001 to 1111020 in the order of the play results, with the text
        // numbered from zero: i = 3 gives the row "1111004,R3,".
        for (int i = 0; i <= 19; ++i) file += std::to_string(1111001 + i) + ",R" + std::to_string(i) + ",\n";
        // Row 1111021 is the format for an extra number, and the four after it are separate texts
        // for home runs worth one to four runs.
        file += "1111021,+{0},\n1111022,HR1,\n1111023,HR2,\n1111024,HR3,\n1111025,HR4,\n";
        AssetLoader::resc().AddResc("TBL/String", std::make_shared<Engine::TextAsset>("String", file));
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        AssetLoader::Destroy();
        Engine::Application::Reset();
    }

    static Engine::Text* MakeText(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::Text>();
    }
};

TEST_F(UnitTextsTest, StringListSetsOnlyEntriesInsideTheList) {
    auto* view = Engine::GameObject::Create("Captions")->AddComponent<Unit::UnitStringUI>();
    // Id 0 has no row in the table. Such an entry shows the id itself, so the second label reads
    // "0" rather than staying blank.
    view->mStrings = {{MakeText("A"), 500}, {MakeText("B"), 0}};
    view->Apply();
    EXPECT_EQ(view->strings()[0].txtStrings->text(), "Title");
    EXPECT_EQ(view->strings()[1].txtStrings->text(), "0");

    // The call replaces the entry's id 0 by 501 as well as its text; 3 and 9 fill the two places
    // of "Count {0} of {1}".
    Unit::UnitStringUI::Set(view, 1, 501, 3, 9);
    EXPECT_EQ(view->strings()[1].stringID, 501);
    EXPECT_EQ(view->strings()[1].txtStrings->text(), "Count 3 of 9");

    // A format of the caller's keeps the entry's id.
    Unit::UnitStringUI::Set(view, 1, std::string_view("{0}/{1}"), 4, 9);
    EXPECT_EQ(view->strings()[1].stringID, 501);
    EXPECT_EQ(view->strings()[1].txtStrings->text(), "4/9");

    // The list has two entries, so 2 is just past the end and -1 just before the start. Both forms
    // of the call must leave the list alone, which the checks after the loop confirm for ids and
    // texts.
    for (int index : {2, -1}) {
        Unit::UnitStringUI::Set(view, index, 500);
        Unit::UnitStringUI::Set(view, index, std::string_view("x"));
    }
    // A null view is accepted and does nothing, so callers need no check of their own.
    Unit::UnitStringUI::Set(nullptr, 0, 500);
    EXPECT_EQ(view->strings()[0].stringID, 500);
    EXPECT_EQ(view->strings()[0].txtStrings->text(), "Title");
    EXPECT_EQ(view->strings()[1].stringID, 501);
    EXPECT_EQ(view->strings()[1].txtStrings->text(), "4/9");
}

TEST_F(UnitTextsTest, ScoreBoardRowWritesTheHalfItIsGiven) {
    Unit::UnitScoreBoardUI row;
    row.text_Label = MakeText("Label");
    row.text_Away = MakeText("Away");
    row.text_Home = MakeText("Home");
    // The label and both numbers are written in one call; ToString reads them back from the
    // widgets' names and texts.
    row.Apply("R", 1, 2);
    EXPECT_EQ(row.ToString(), "[ScoreUI] Label : R, Away : 1, Home : 2");

    struct Case {
        InningType half;
        const char* after;
    };
    // Top is the away side's half and Bottom the home side's, so the 3 lands in one column and the
    // other keeps its number. Max is neither half and changes nothing.
    const Case cases[] = {{InningType::Top, "[ScoreUI] Label : R, Away : 3, Home : 2"},
                          {InningType::Bottom, "[ScoreUI] Label : R, Away : 1, Home : 3"},
                          {InningType::Max, "[ScoreUI] Label : R, Away : 1, Home : 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.half));
        // Both numbers are put back before each form is tried. Without this the text form would
        // find the 3 already written by the number form and could pass without doing anything.
        row.Apply(1, 2);
        row.Apply(c.half, 3);
        EXPECT_EQ(row.ToString(), c.after);
        row.Apply(1, 2);
        row.Apply(c.half, std::string_view("3"));
        EXPECT_EQ(row.ToString(), c.after);
    }

    // Reset also empties the label, which the two-number form of Apply leaves as it was.
    row.Reset();
    EXPECT_EQ(row.ToString(), "[ScoreUI] Label : , Away : , Home : ");
    // A row without widgets takes Apply quietly, and ToString prints empty fields for it.
    Unit::UnitScoreBoardUI bare;
    bare.Apply("R", 1, 2);
    EXPECT_EQ(bare.ToString(), "[ScoreUI] Label : , Away : , Home : ");
}

TEST_F(UnitTextsTest, PlayResultTextsForEveryValue) {
    using S = GameSituationType;
    struct Case {
        S result;
        std::string plain;
        std::string withNone;  // extra 0
        std::string withTwo;   // extra 2
    };
    // Results that accept an extra number keep the separating space even when the number is 0,
    // giving "R0 " with nothing after it; 2 gives "R0 +2" through the "+{0}" row. Results with
    // three equal columns ignore the extra. HR is the exception: 2 picks its own text HR2, and 0
    // falls back to the plain R3. Values outside the enum's results give "-".
    const std::vector<Case> cases = {
        {S::HIT, "R0", "R0 ", "R0 +2"},       {S::HIT_2B, "R1", "R1 ", "R1 +2"},
        {S::HIT_3B, "R2", "R2 ", "R2 +2"},     {S::HR, "R3", "R3", "HR2"},
        {S::BB, "R4", "R4 ", "R4 +2"},         {S::HBP, "R5", "R5 ", "R5 +2"},
        {S::SF, "R6", "R6 ", "R6 +2"},         {S::SAC, "R7", "R7 ", "R7 +2"},
        {S::E, "R8", "R8", "R8"},              {S::SB, "R9", "R9", "R9"},
        {S::CS, "R10", "R10", "R10"},          {S::OOB, "R11", "R11", "R11"},
        {S::PKO, "R12", "R12", "R12"},         {S::SO, "R13", "R13", "R13"},
        {S::GO, "R14", "R14 ", "R14 +2"},      {S::AO, "R15", "R15", "R15"},
        {S::GDP, "R16", "R16", "R16"},         {S::TP, "R17", "R17", "R17"},
        {S::CHANGE_IN, "R18", "R18", "R18"},   {S::CHANGE_OUT, "R19", "R19", "R19"},
        {S::Max, "-", "-", "-"},               {static_cast<S>(-1), "-", "-", "-"},
        {static_cast<S>(42), "-", "-", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(Unit::Utility::GetResultFromSituationType(c.result), c.plain);
        EXPECT_EQ(Unit::Utility::GetResultFromSituationType(c.result, 0), c.withNone);
        EXPECT_EQ(Unit::Utility::GetResultFromSituationType(c.result, 2), c.withTwo);
    }

    struct Homer {
        int runs;
        const char* text;
    };
    // Only 1 to 4 runs have texts of their own. Both 5 and -1 fall back to the plain home run
    // text, so neither reaches a neighbouring table row.
    for (const Homer& h : {Homer{1, "HR1"}, Homer{2, "HR2"}, Homer{3, "HR3"}, Homer{4, "HR4"}, Homer{5, "R3"},
                           Homer{-1, "R3"}}) {
        SCOPED_TRACE(h.runs);
        EXPECT_EQ(Unit::Utility::GetResultFromSituationType(S::HR, h.runs), h.text);
    }
}

}  // namespace

}  // namespace UnitTextsTestLocal
