/*
 * Checks the packed environment key, the time-step setting that turns a step into such a key, the
 * global functions that hold one registered setting, and the component that registers its own. In
 * the fixture tests Search collects the RecordingSetter components of the scene, Apply sends them
 * a key, a lerp and a change time, and Update passes them a time; the setters record these in
 * calls and changed. Search has to come first, because Apply and Update fail without collected
 * setters. G::Search and G::Change go through the registered setting, while other tests call their
 * own setting directly.
 */
#include "EnvTestSupport.h"

#include "engine/object/GameObject.h"
#include "engine/ui/DrawingHold.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/environment/EnvSetting.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/Graphics_EnvSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace EnvironmentGraphicsTestLocal {

namespace G = Vesk::Models::Graphics;
using EnvTest::Lines;
using EnvTest::RecordingSetter;
using Engine::LogType;

namespace {

// A key holds quality from bit 24, weather from bit 16, period from bit 8 and time from bit 0. The
// first three keep four bits and time keeps six, so input out of range wraps instead of spilling
// into a neighbour: 17 becomes 1, -1 becomes 15, and 16 and 64 become 0.
TEST(EnvKey, PacksEachFieldMaskedToItsWidth) {
    struct Case {
        int q, w, p, t;
        int key;
        // Both strings show the same key: hex is the packed number, while ex prints the masked
        // fields in decimal, so time 63 reads 3F in one and 063 in the other.
        std::string hex, ex;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, "00000000", "00/00/00/000"},
        {2, 0, 1, 5, 0x02000105, "02000105", "02/00/01/005"},
        {1, 2, 3, 70, 0x01020306, "01020306", "01/02/03/006"},  // 70 keeps its six low bits
        {15, 15, 15, 63, 0x0F0F0F3F, "0F0F0F3F", "15/15/15/063"},
        {17, -1, 16, 64, 0x010F0000, "010F0000", "01/15/00/000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        const G::EnvKey k(c.q, c.w, c.p, c.t);
        EXPECT_EQ(k.key, c.key);
        EXPECT_EQ(G::EnvKey::MakeKey(c.q, c.w, c.p, c.t), c.key);
        EXPECT_EQ(k.keyString(), c.hex);
        EXPECT_EQ(k.keyStringEx(), c.ex);
        EXPECT_EQ(G::EnvKey(c.key).keyStringEx(), c.ex);
    }
    // The other direction: the accessors take the fields back out of a packed number, where 0x2D
    // in the lowest byte is time 45.
    const G::EnvKey whole(0x0A0B0C2D);
    EXPECT_EQ((std::vector<int>{whole.quality(), whole.weather(), whole.period(), whole.time()}),
              (std::vector<int>{10, 11, 12, 45}));
}

// A mask has the full width of each chosen field and zeros elsewhere. Built from a key, it chooses
// the fields that are not zero, so (1, 0, 2, 3) leaves weather out and gives 0x0F000F3F.
TEST(EnvKey, MaskKeyFromFlagsAndFromTheNonzeroFieldsOfAKey) {
    EXPECT_EQ(G::EnvKey::MaskKey(true, true, true, true), 0x0F0F0F3F);
    EXPECT_EQ(G::EnvKey::MaskKey(false, true, false, true), 0x000F003F);
    EXPECT_EQ(G::EnvKey::MaskKey(false, false, false, false), 0);
    EXPECT_EQ(G::EnvKey::MaskKey(G::EnvKey(1, 0, 2, 3)), 0x0F000F3F);
    EXPECT_EQ(G::EnvKey::MaskKey(G::EnvKey(0, 0, 0, 0)), 0);
}

TEST(EnvKey, FindTakesTheFirstExactKey) {
    // Key 5 stands twice, so comparing addresses shows that the first match is returned.
    std::vector<G::EnvKey> rows{G::EnvKey(5), G::EnvKey(7), G::EnvKey(5)};
    EXPECT_EQ(G::EnvKey::Find(5, &rows), &rows[0]);
    EXPECT_EQ(G::EnvKey::Find(G::EnvKey(7), &rows), &rows[1]);
    EXPECT_EQ(G::EnvKey::Find(6, &rows), nullptr);
    // The row type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(G::EnvKey::Find<G::EnvKey>(5, nullptr), nullptr);
}

// A row with a payload beside its key; the id tells a kept row from a newly made one.
struct Tagged : G::EnvKey {
    int id = 0;
};

// Each count gives the values of its field from 0 upwards, and a count of 0 leaves the field at 0.
// The result is the whole key space in ascending order with time changing fastest. Old rows are
// matched by key, and create is called for the gaps: ids 300 and 100 survive at 0x002 and 0x101,
// and the other four are numbered 1 to 4 in the order they were made.
TEST(EnvKey, BuildWalksQualityOutermostAndReusesExistingRows) {
    // counts (1, 0, 2, 3): one quality, weather ignored, two periods, three times
    std::vector<Tagged> rows(3);
    rows[0].key = G::EnvKey::MakeKey(0, 0, 1, 1);
    rows[0].id = 100;
    rows[1].key = G::EnvKey::MakeKey(0, 0, 0, 9);  // outside the key space: dropped
    rows[1].id = 200;
    rows[2].key = G::EnvKey::MakeKey(0, 0, 0, 2);
    rows[2].id = 300;
    int made = 0;
    const bool ok = G::EnvKey::Build<Tagged>(G::EnvKey(1, 0, 2, 3), rows, [&](int k) -> std::optional<Tagged> {
        Tagged t;
        t.key = k;
        t.id = ++made;
        return t;
    });
    EXPECT_TRUE(ok);
    std::vector<int> keys, ids;
    for (const Tagged& t : rows) {
        keys.push_back(t.key);
        ids.push_back(t.id);
    }
    EXPECT_EQ(keys, (std::vector<int>{0x000, 0x001, 0x002, 0x100, 0x101, 0x102}));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 300, 3, 100, 4}));
}

// The two failures leave different results. An empty function is refused with rows untouched,
// while a create that returns nothing leaves the list empty: 0x55 lies outside the key space, and
// neither 0x000 nor 0x001 could be made.
TEST(EnvKey, BuildWithoutRowsOrWithoutCreateFails) {
    std::vector<Tagged> rows(1);
    rows[0].key = 0x55;
    EXPECT_FALSE(G::EnvKey::Build<Tagged>(G::EnvKey(0, 0, 0, 2), rows, {}));
    EXPECT_EQ(rows.size(), 1u);  // untouched without a create function
    EXPECT_FALSE(G::EnvKey::Build<Tagged>(G::EnvKey(0, 0, 0, 2), rows,
                                          [](int) -> std::optional<Tagged> { return std::nullopt; }));
    EXPECT_TRUE(rows.empty());
}

// The whole part of the key time becomes the time field and the fraction becomes the lerp, so
// 18.25 gives 18 and 0.25.
TEST(TimeStep, SplitsKeyTimeIntoIndexAndLerp) {
    const G::EnvSetting::TimeStep step(18.25f, 3.0f, 1);
    EXPECT_EQ(step.timeKey(), 18);
    EXPECT_FLOAT_EQ(step.lerpValue(), 0.25f);
    EXPECT_EQ(G::EnvSetting::TimeStep(G::EnvSetting::TimeStep(step)).timeKey(), 18);
}

// A setting with two recording setters, one on an inactive object.
class EnvSettingTest : public EnvTest::EnvFixture {
protected:
    // The setting is neither searched nor registered here, so each test chooses that itself.
    void SetUp() override {
        EnvFixture::SetUp();
        auto* a = Engine::GameObject::Create("LightA");
        first = a->AddComponent<RecordingSetter>();
        auto* b = Engine::GameObject::Create("Hidden");
        second = b->AddComponent<RecordingSetter>();
        b->SetActive(false);
        // Each step starts with its key time, followed by its own change time. The fractions 0.25
        // and 0.5 are exact in binary, so recorded lerps can be compared directly.
        setting.timeSteps = {{10.0f, 2.0f, 0}, {18.25f, 4.0f, 1}, {20.5f, 6.0f, 2}};
    }

    G::EnvSetting setting;
    RecordingSetter* first = nullptr;
    RecordingSetter* second = nullptr;
};

// Registering copies the current quality and weather into the setting. The logged key is cfgKey,
// not those copied values, and the count is the number of time steps. A second setting replaces
// the first with a warning.
TEST_F(EnvSettingTest, RegistrationCopiesTheFacadeValuesAndRemovalLogs) {
    G::SetQuality(2);
    G::SetWeather(1);
    setting.cfgKey = G::EnvKey(1, 2, 3, 4);
    // Opened after SetQuality and SetWeather, which write Info lines of their own that would end
    // up in the expected list.
    Engine::LogCapture log;
    G::Register(&setting);
    EXPECT_EQ(setting.quality, 2);
    EXPECT_EQ(setting.weather, 1);
    G::EnvSetting other;
    G::Register(&other);
    G::Remove();
    // Removing again with nothing registered adds no log line, so the list below has a single
    // remove entry.
    G::Remove();
    EXPECT_EQ(G::setting(), nullptr);
    EXPECT_EQ(Lines(log, LogType::Info),
              (std::vector<std::string>{"Models.Grphics's Setting object register! : Key(01/02/03/004), Count(3)",
                                        "Models.Grphics's Setting object register! : Key(00/00/00/000), Count(0)",
                                        "Models.Grphics's Setting object remove! : Key(00/00/00/000), Count(0)"}));
    EXPECT_EQ(Lines(log, LogType::Warning),
              (std::vector<std::string>{"Models.Grphics's Registered Setting object exists. It is overwritten."}));
}

TEST_F(EnvSettingTest, QualityAndWeatherReachTheRegisteredSettingWithoutApplying) {
    G::Register(&setting);
    // With the setters already collected, the empty calls list below shows that a new quality or
    // weather is stored but not sent until a step is applied.
    G::Search();
    Engine::LogCapture log;
    G::SetQuality(1);
    G::SetWeather(3);
    EXPECT_EQ(setting.quality, 1);
    EXPECT_EQ(setting.weather, 3);
    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(Lines(log, LogType::Info), (std::vector<std::string>{"Models.Grphics's Quality setting! (0 > 1)",
                                                                   "Models.Grphics's Weather setting! (0 > 3)"}));
}

// Both calls log the same error and do nothing else; the period stays 0.
TEST_F(EnvSettingTest, WithoutARegisteredSettingSearchAndChangeLogTheError) {
    Engine::LogCapture log;
    G::Search();
    G::Change(0, 0.0f, true);
    EXPECT_EQ(Lines(log, LogType::Error), (std::vector<std::string>(2, "Models.Grphics's Setting object isn't exists.")));
    EXPECT_EQ(G::period(), 0);
}

// The key sent to the setters joins the copied quality 2 with the data of step 1: weather 0,
// period 1 and time 18. A change time of 0 is passed on as it is, and G::period follows the
// applied step.
TEST_F(EnvSettingTest, SearchFindsInactiveSettersAndApplyReachesEach) {
    G::SetQuality(2);
    G::Register(&setting);
    Engine::LogCapture log;
    G::Search();
    G::Change(1, 0.0f, true);
    const RecordingSetter::Call expected{G::EnvKey::MakeKey(2, 0, 1, 18), 0.25f, 0.0f};
    EXPECT_EQ(first->calls, (std::vector<RecordingSetter::Call>{expected}));
    EXPECT_EQ(second->calls, (std::vector<RecordingSetter::Call>{expected}));
    EXPECT_EQ(G::period(), 1);
    EXPECT_EQ(Lines(log, LogType::Info),
              (std::vector<std::string>{"Graphics setting : search setter count(2)",
                                        "Graphics setting : step(1), key(02/00/1/018), lerp(0.25), change(0), count(2)"}));
}

// The cases run in order on one setting, so each starts from the index the previous one left. Step
// -4 becomes 0 and step 9 becomes 2, the last of three. The comparison uses the limited index, and
// a refused step leaves it as it was. Three of the five cases succeed, hence three recorded calls.
TEST_F(EnvSettingTest, ApplyClampsAndRefusesARepeatedStepUnlessForced) {
    setting.Search();
    struct Case {
        int step;
        float change;
        bool force;
        bool ok;
        int index;
    };
    const Case cases[] = {
        {-4, 0.0f, true, true, 0},
        {0, 0.0f, false, false, 0},  // the same step without force
        {0, 0.0f, true, true, 0},
        {9, 0.0f, false, true, 2},  // beyond the last: the last
        {2, 0.0f, false, false, 2},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(setting.Apply(c.step, c.change, c.force), c.ok);
        EXPECT_EQ(setting.stepIndex, c.index);
    }
    EXPECT_EQ(first->calls.size(), 3u);
    EXPECT_EQ(Lines(log, LogType::Warning),
              (std::vector<std::string>{"Graphics setting : The steps are the same and can not be set! (0)",
                                        "Graphics setting : The steps are the same and can not be set! (2)"}));
}

// Steps 1 and 2 fall back to their own 4 and 6 seconds, while 1.5 is taken as given. NaN needs a
// case of its own because it compares false with everything, so a plain test for less than zero
// would let it through.
TEST_F(EnvSettingTest, NegativeOrNaNChangeTimeTakesTheStepsOwn) {
    setting.Search();
    setting.Apply(1, -1.0f, true);
    setting.Apply(2, std::numeric_limits<float>::quiet_NaN(), true);
    setting.Apply(0, 1.5f, true);
    std::vector<float> changes;
    for (const auto& c : first->calls) changes.push_back(c.change);
    EXPECT_EQ(changes, (std::vector<float>{4.0f, 6.0f, 1.5f}));
    EXPECT_FLOAT_EQ(first->calls[1].lerp, 0.5f);
}

TEST_F(EnvSettingTest, ApplyWithoutSettersOrStepsFailsWithTheErrors) {
    Engine::LogCapture log;
    EXPECT_FALSE(setting.Apply(0, 0.0f, true));  // no search yet
    G::EnvSetting empty;
    // This search finds the fixture's setters, so the failure that follows comes from the missing
    // steps. With none in the list, limiting step 3 to the last index gives -1.
    empty.Search();
    EXPECT_FALSE(empty.Apply(3, 0.0f, true));
    EXPECT_EQ(empty.stepIndex, -1);  // stored even though the step is missing
    EXPECT_EQ(Lines(log, LogType::Error),
              (std::vector<std::string>{"Graphics setting : The setter(s) to apply does not exist!",
                                        "Graphics setting : TimeStep object find failed! (-1/0)"}));
    EXPECT_TRUE(first->calls.empty());
}

// Search takes a snapshot. A setter destroyed later is passed over without making Apply or Update
// fail, and one created later gets nothing until Search runs again.
TEST_F(EnvSettingTest, DestroyedSettersAreSkippedAndNewOnesWaitForTheNextSearch) {
    setting.Search();
    Engine::Object::DestroyImmediate(second->gameObject());
    auto* late = Engine::GameObject::Create("Late")->AddComponent<RecordingSetter>();
    EXPECT_TRUE(setting.Apply(1, 0.0f, false));
    EXPECT_TRUE(setting.Update(0.5f));
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(first->changed, (std::vector<float>{0.5f}));
    EXPECT_TRUE(late->calls.empty());
    G::EnvSetting unsearched;
    EXPECT_FALSE(unsearched.Update(0.5f));
}

// While drawing is held (a match nobody watches), the setters that only change what is drawn are
// left out of the per-frame step; a time step still reaches every setter, and a new search keeps
// leaving them out.
TEST_F(EnvSettingTest, LeavingOutTheDrawingStepsOnlyTheOtherSettersAndApplyStillReachesEach) {
    second->drawing = true;
    setting.Search();
    // Each update uses a different time, so the changed lists show which setter took part in which
    // update.
    EXPECT_TRUE(setting.Update(0.5f));
    // The hold is a local object and covers the rest of the test, including the second search.
    const Engine::DrawingHold hold;
    EXPECT_TRUE(setting.Update(0.25f));
    EXPECT_TRUE(setting.Apply(1, 0.0f, false));
    auto* drawing = Engine::GameObject::Create("LateSky")->AddComponent<RecordingSetter>();
    drawing->drawing = true;
    auto* other = Engine::GameObject::Create("LateSwitch")->AddComponent<RecordingSetter>();
    setting.Search();
    EXPECT_TRUE(setting.Update(0.125f));
    EXPECT_EQ(first->changed, (std::vector<float>{0.5f, 0.25f, 0.125f}));
    EXPECT_EQ(second->changed, (std::vector<float>{0.5f}));
    EXPECT_TRUE(drawing->changed.empty());
    EXPECT_EQ(other->changed, (std::vector<float>{0.125f}));
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(EnvSettingTest, TheComponentRegistersOnStartAdvancesPerFrameAndRemovesOnDestroy) {
    auto* stadium = Engine::GameObject::Create("Stadium");
    auto* env = stadium->AddComponent<Graphics_EnvSetting>();
    // The component owns the setting that gets registered; the fixture's own one only lends its
    // steps here.
    env->setting.timeSteps = setting.timeSteps;
    Engine::Application::RunFrame();
    ASSERT_EQ(G::setting(), &env->setting);
    G::Search();
    G::Change(0, 0.0f, true);
    // Taken after the search and the change, so the difference below counts just the three frames,
    // one update in each.
    const size_t before = first->changed.size();
    Engine::Application::RunFrames(3);
    EXPECT_EQ(first->changed.size(), before + 3);
    Engine::Object::DestroyImmediate(stadium);
    EXPECT_EQ(G::setting(), nullptr);
}

// Unlike EnvSetting::Apply, which stops at the last step, the component starts over at step 0 when
// asked for step 5 of three. It does its own search and needs no registration, as no frame has
// run. Its changeTime of 1 reaches the setter.
TEST_F(EnvSettingTest, PreviewApplySearchesAndStartsOverPastTheLastStep) {
    auto* stadium = Engine::GameObject::Create("Stadium");
    auto* env = stadium->AddComponent<Graphics_EnvSetting>();
    env->setting.timeSteps = setting.timeSteps;
    env->changeTime = 1.0f;
    env->Apply(5, true);
    EXPECT_EQ(env->stepIndex, 0);
    ASSERT_EQ(first->calls.size(), 1u);
    EXPECT_FLOAT_EQ(first->calls[0].change, 1.0f);
    // The longer form stores the next time and the change time and sets the play time to 0; Break
    // then clears the next time.
    env->Apply(2, 4.0f, 3.0f, false);
    EXPECT_EQ((std::vector<float>{env->nextTime, env->changeTime, env->playTime}), (std::vector<float>{4.0f, 3.0f, 0.0f}));
    env->Break();
    EXPECT_EQ(env->nextTime, 0.0f);
}

}  // namespace

}  // namespace EnvironmentGraphicsTestLocal
