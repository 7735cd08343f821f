/*
 * Checks three small helpers: turning seconds into a date, logging a failure before throwing it,
 * and finding or making the one component of a type in the scene. The fixture resets the
 * application before and after a test, so components placed by one test cannot turn up in
 * another's lookup.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "match/sim/ConvertTime.h"
#include "match/sim/SceneSingleton.h"
#include "match/sim/Utility_Exception.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace SimCompanionsTestLocal {

namespace {

// Two empty types, because the lookup goes by type: boards are placed by the test, while a Lone is
// never placed and so has to be made by Instance.
class Board : public Engine::MonoBehaviour {};
class Lone : public Engine::MonoBehaviour {};

class SimCompanionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
    }
    void TearDown() override { Engine::Application::Reset(); }
};

}  // namespace

TEST_F(SimCompanionsTest, ConvertTimeCountsSecondsFromTheEpochWithoutAZone) {
    struct Case { double seconds; int year, month, day, hour, minute; };
    // 86400 + 3660 is one day, one hour and one minute, hence 2 January 01:01.
    const Case cases[] = {{0, 1970, 1, 1, 0, 0}, {86400 + 3660, 1970, 1, 2, 1, 1}, {1767225600, 2026, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Engine::DateTime date = Vesk::Zorb3::Time::ConvertTime::Convert(c.seconds);
        EXPECT_EQ(std::vector<int>({date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute()}),
                  std::vector<int>({c.year, c.month, c.day, c.hour, c.minute}));
        EXPECT_EQ(date.Kind(), Engine::DateTimeKind::Unspecified);
    }
}

TEST_F(SimCompanionsTest, UtilityExceptionLogsAndThrows) {
    using Vesk::Zorb3::Utility::Utility_Exception;
    Engine::LogCapture capture;
    EXPECT_THROW(Utility_Exception::Throw(std::string("bad turn")), Engine::Exception);

    const std::runtime_error outer("wrapped");
    try {
        // The two failures part ways here: the outer text goes to the log, the inner exception is
        // what the caller catches. "inner" is therefore absent from the messages compared at the
        // end.
        Utility_Exception::Throw(outer, std::make_exception_ptr(std::invalid_argument("inner")));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "inner");
    }
    // Without an inner failure the exception itself is thrown, never a null.
    EXPECT_THROW(Utility_Exception::Throw(outer), std::runtime_error);
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"bad turn", "wrapped", "wrapped"}));
}

TEST_F(SimCompanionsTest, SceneSingletonFindsMakesAndRefusesDuplicates) {
    using Vesk::Zorb3::SceneSingleton;
    Board* placed = Engine::GameObject::Create("Placed")->AddComponent<Board>();
    EXPECT_EQ(SceneSingleton<Board>::Instance(), placed);
    EXPECT_EQ(SceneSingleton<Board>::Instance(), placed);

    Lone* made = SceneSingleton<Lone>::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), Engine::TypeNameOf(typeid(Lone)));

    // The board already handed out is destroyed at once, so the next Instance call has to search
    // again and meets two candidates.
    Engine::Object::DestroyImmediate(placed->gameObject());
    Board* first = Engine::GameObject::Create("A")->AddComponent<Board>();
    Engine::GameObject::Create("B")->AddComponent<Board>();
    EXPECT_THROW(SceneSingleton<Board>::Instance(), Engine::Exception);
    EXPECT_EQ(SceneSingleton<Board>::Instance(), first);  // the first was taken before the failure
}

}  // namespace SimCompanionsTestLocal
