/*
 * Tests developer aids: the frames-per-second window and its on-screen counter, the exception text
 * builder, the dev-log host and the client database's test record. The frame tests set a target
 * rate of four and step the engine by hand, so counts can be compared exactly. Much of the tested
 * state is static, so the fixtures reset it around each test. The database tests that change the
 * shared record take it through Record(), which saves a copy that TearDown writes back.
 */
#include "base/FPSDisplay.h"
#include "boot/db/ClientDBManager.h"
#include "boot/db/TestDB.h"
#include "core/app/ExceptionParser.h"
#include "core/dev/DevLogManager.h"
#include "core/dev/FPS.h"
#include "engine/log/Exception.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

#include "tests/core/dev/ConsoleFixture.h"

#include <string>
#include <vector>

namespace DiagnosticsTestLocal {

namespace {

class FPSDisplayTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        // Quarter-second frames: the window edges fall on exact clock values.
        Engine::Application::SetTargetFrameRate(4);
        // The time table is static, so totals added by an earlier test would otherwise be counted
        // here too.
        FPSDisplay::updateTime.reset();
    }
    void TearDown() override {
        FPSDisplay::updateTime.reset();
        // The counter pointer is static as well; it is dropped here so that a later test does not
        // start with this test's counter.
        FPS::fpsUI = nullptr;
        Engine::Application::SetTargetFrameRate(-1);
        ConsoleFixture::TearDown();
    }
};

TEST_F(FPSDisplayTest, AWindowCountsItsFramesAndTheOneThatClosesIt) {
    FPSDisplay display;
    // OnUpdate answers false until Init has run; inside the loop below it must answer true on each
    // frame.
    EXPECT_FALSE(display.OnUpdate());
    std::vector<std::string> shown;
    display.Init();
    display.onLog = [&](const std::string& text) { shown.push_back(text); };
    // Times given under one name are summed, not replaced: 0.25 + 0.5 = 0.75.
    FPSDisplay::AddTime("ball", 0.25f);
    FPSDisplay::AddTime("ball", 0.5f);
    EXPECT_FLOAT_EQ(FPSDisplay::updateTime->at("ball"), 0.75f);
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Application::RunFrame();
        EXPECT_TRUE(display.OnUpdate());
    }
    // Frames at 0.25 .. 1.0 count, 1.25 closes the first window; 1.5 .. 2.25, then 2.5 closes.
    EXPECT_EQ(shown, (std::vector<std::string>{"5 fps", "5 fps"}));
    EXPECT_EQ(display.lastFPS, 5);
    // The summed times do not outlive the windows: "ball" is gone once the ten frames have run.
    EXPECT_TRUE(FPSDisplay::updateTime->empty());
}

TEST_F(FPSDisplayTest, TheCounterOpensOnceStaticAndShowsTheCount) {
    FPS::Active();
    // The first counter is remembered so that the second Active can be shown to reuse it.
    FPS* counter = FPS::fpsUI.get();
    ASSERT_NE(counter, nullptr);
    FPS::Active();
    EXPECT_EQ(FPS::fpsUI.get(), counter);
    EXPECT_TRUE(counter->isStatic);
    EXPECT_EQ(MainUI::GetUI<FPS>(UI::FPS), counter);
    ASSERT_TRUE(counter->label_Log);
    // 1.5 seconds are six quarter-second frames: enough to close one window, too few for a second,
    // so the label holds the first count.
    Engine::Application::RunFor(1.5);
    EXPECT_EQ(counter->label_Log->text(), "5 fps");
    EXPECT_TRUE(counter->label_Log->gameObject()->activeSelf());
}

TEST(ExceptionParser, KeepsTheMethodPartOfTheFirstElevenLinesWithIn) {
    std::string trace;
    for (int i = 0; i < 13; ++i) trace += "  at Game.Step" + std::to_string(i) + " (System.Int32 x) [0x0] in <a>:0\n";
    // The first line has no " in " and the second has nothing before it, so neither adds text, yet
    // both use up part of the limit.
    trace = "no marker here\n in front\nA.B in x\n" + trace;
    const std::string text = ExceptionParser("boom", "System.InvalidOperationException", trace).ToString();
    std::string expected = "Exception Message : boom\nException Type : System.InvalidOperationException\nA.B";
    // Three leading lines and Step0 to Step7 make the eleven lines read; Step8 onwards is cut. A
    // method part ends before its parameter bracket, which is why the space after the name stays.
    for (int i = 0; i < 8; ++i) expected += "\n  at Game.Step" + std::to_string(i) + " ";
    EXPECT_EQ(text, expected);
}

TEST(ExceptionParser, AnEngineExceptionWithoutInGivesTheTwoHeaderLines) {
    try {
        throw Engine::ArgumentException("bad value");
    } catch (const Engine::Exception& e) {
        // With no method part to add, the text ends right after the type, without a closing line
        // break.
        EXPECT_EQ(ExceptionParser(e).ToString(),
                  "Exception Message : bad value\nException Type : System.ArgumentException");
    }
}

TEST_F(FPSDisplayTest, DevLogHostIsMadeOnceUnderItsParent) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    DevLogManager::Active(parent);
    DevLogManager::Active(parent);
    ASSERT_TRUE(DevLogManager::logTool);
    // One child after two calls shows that the second Active found the existing host.
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(DevLogManager::logTool->transform()->parent(), parent->transform());
}

// The client database's record is process-wide: what a test applies to it is put back after.
class TestDBTest : public ConsoleFixture {
protected:
    void TearDown() override {
        // Nothing is written back unless Record() found the record.
        if (changed_) changed_->data.Set(saved_);
        ConsoleFixture::TearDown();
    }
    // The record, kept to be put back.
    TestDB* Record() {
        // Call this before changing anything, and once per test: every call overwrites the saved
        // copy with the record's present values.
        changed_ = dynamic_cast<TestDB*>(ClientDBManager::Inst().record(0));
        if (changed_) saved_.Set(changed_->data);
        return changed_;
    }

private:
    TestDB* changed_ = nullptr;
    TestDBData saved_;
};

TEST_F(TestDBTest, LoadSaveClearAndApply) {
    ASSERT_NE(ClientDBManager::Inst().record(0), nullptr);
    TestDB* db = Record();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->data.testValue_I.key, "TestDB_index");
    EXPECT_EQ(db->data.testValue_F.key, "TestDB_value");
    EXPECT_EQ(ClientDBManager::Inst().record(1), nullptr);

    db->Load(false);
    EXPECT_EQ(db->data.testValue_I.value, 0);
    EXPECT_EQ(db->data.testValue_F.value, 0.0f);

    TestDB other("Other", &ClientDBManager::GenerateKey);
    other.data.testValue_I.value = 4;
    other.data.testValue_F.value = 2.5f;
    // Apply takes over the keys along with the values, so the Save below writes to "Other_index"
    // and "Other_value".
    db->Apply(&other.data, false);
    db->Save(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Other_index"), 4);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("Other_value"), 2.5f);

    db->Clear(false);
    // Loading again after Clear gives zeros rather than 4 and 2.5, so the stored values went too,
    // not just those in memory.
    db->Load(false);
    EXPECT_EQ(db->data.testValue_I.value, 0);
    EXPECT_EQ(db->data.testValue_F.value, 0.0f);

    // Another record kind is not a test pair.
    DBBase stranger;
    db->Apply(&stranger, false);
    db->Apply(nullptr, false);
    // The key is still the one from the first Apply, so neither the foreign record nor null
    // changed anything.
    EXPECT_EQ(db->data.testValue_I.key, "Other_index");
}

TEST_F(TestDBTest, TheLastGeneratorMakesTheKeys) {
    TestDB db("T", &ClientDBManager::GenerateKey);
    // The newest generator wins over the one given at construction; once its token is removed, the
    // earlier one makes the keys again.
    const int token = db.AddGenKey([](const std::string& u, const std::string& f) { return f + "@" + u; });
    EXPECT_EQ(db.GenKey("index"), "index@T");
    db.RemoveGenKey(token);
    EXPECT_EQ(db.GenKey("index"), "T_index");
}

}  // namespace

}  // namespace DiagnosticsTestLocal
