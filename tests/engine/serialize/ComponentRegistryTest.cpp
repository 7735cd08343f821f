/*
 * Checks how the component registry finds types by name, orders inherited fields, creates objects
 * and records replaced hooks. The registry is one instance for the whole process and its types are
 * never removed, so the fixture resets nothing but console output. Tests that register types at
 * run time therefore go through RunNext, which hands a new set of template instances to each
 * repeat of the test. Expected refusals are read from a LogCapture, which works with the console
 * turned off.
 */
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tests/engine/serialize/SerializeFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>

using namespace SerializeTest;
using Engine::ComponentRegistry;
using Engine::Json;

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    ComponentRegistry& registry = ComponentRegistry::Inst();
};

TEST_F(Registry, FindsTypesByFullNameAndByAnUnsharedShortName) {
    Engine::LogCapture log;
    EXPECT_EQ(registry.Find("SerializeTest.Runner"), registry.Find<Runner>());
    EXPECT_EQ(registry.Find("Runner"), registry.Find<Runner>());
    // A view into a longer text names only what it shows.
    const std::string_view longer = "SerializeTest.Runner.Mover";
    // The first 20 characters are "SerializeTest.Runner" and the 6 from position 14 are "Runner".
    // The text behind the view goes on with ".Mover", so a lookup that ignored the view's length
    // would miss.
    EXPECT_EQ(registry.Find(longer.substr(0, 20)), registry.Find<Runner>());
    EXPECT_EQ(registry.Find(longer.substr(14, 6)), registry.Find<Runner>());
    EXPECT_EQ(registry.Find("Transform"), registry.Find<Engine::Transform>());
    EXPECT_EQ(registry.Find("SerializeTestA.Twin"), registry.Find<TwinA>());
    // Two namespaces have a Twin, so the short name gives null and a warning naming both, where
    // the full name above still works.
    EXPECT_EQ(registry.Find("Twin"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "'Twin' is ambiguous (SerializeTestA.Twin, SerializeTestB.Twin)"));
    EXPECT_EQ(registry.Find("SerializeTest.Nobody"), nullptr);
}

TEST_F(Registry, RefusesASecondRegistrationOfANameOrAClass) {
    Engine::LogCapture log;
    // TwinA already has a name, and "SerializeTest.Sample" already belongs to another class. Both
    // calls must leave the registry as it was: neither the new name nor Vector3 can be found
    // afterwards.
    EXPECT_FALSE(registry.AddType<TwinA>("SerializeTest.Other", nullptr));
    EXPECT_FALSE(registry.AddType<Engine::Vector3>("SerializeTest.Sample", nullptr));
    EXPECT_EQ(registry.Find("SerializeTest.Other"), nullptr);
    EXPECT_EQ(registry.Find<Engine::Vector3>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(Registry, ADerivedTypeHasItsBasesFieldsFirst) {
    EXPECT_EQ(registry.FieldNames(*registry.Find<Runner>()), (std::vector<std::string>{"enabled", "speed", "laps"}));
    EXPECT_TRUE(registry.IsA(*registry.Find<Runner>(), *registry.Find<Engine::Behaviour>()));
    EXPECT_FALSE(registry.IsA(*registry.Find<Mover>(), *registry.Find<Runner>()));
}

namespace LateBase {

// Types are never unregistered, so each run of a test that registers types at run time
// registers types of its own: one instance of these templates per run.
template <int Run>
struct Base {
    virtual ~Base() = default;
    int depth = 0;
};
// Does not redeclare depth, so that field can reach Derived's list only through the registered
// base.
template <int Run>
struct Derived : Base<Run> {
    int width = 0;
};

template <int Run>
void CheckABaseRegisteredLate(ComponentRegistry& registry) {
    using Base = LateBase::Base<Run>;
    using Derived = LateBase::Derived<Run>;
    const std::string run = std::to_string(Run);
    // The result goes into a variable because the comma in AddType<Derived, Base> would split the
    // argument of the ASSERT_TRUE macro.
    const bool added = registry.AddType<Derived, Base>(
        "LateBase.Derived" + run, [](Engine::FieldList<Derived>& f) { f.Field("width", &Derived::width); });
    ASSERT_TRUE(added);
    const Engine::TypeInfo& derived = *registry.Find("LateBase.Derived" + run);
    // While the base is unknown, the list holds Derived's own field alone. Asking for it here
    // matters: it makes the registry look at the class before the base arrives, so a list kept
    // from this call would be wrong below.
    EXPECT_EQ(registry.FieldNames(derived), (std::vector<std::string>{"width"}));
    ASSERT_TRUE(registry.AddType<Base>(
        "LateBase.Base" + run, [](Engine::FieldList<Base>& f) { f.Field("depth", &Base::depth); }));
    // The same TypeInfo now gives the base's field as well, and in front.
    EXPECT_EQ(registry.FieldNames(derived), (std::vector<std::string>{"depth", "width"}));
    EXPECT_TRUE(registry.IsA(derived, *registry.Find("LateBase.Base" + run)));
    Derived made;
    Engine::ReadContext ctx("late base");
    // Reading must use the completed list too: depth lands in the base part, and an unknown field
    // would count as an error.
    EXPECT_TRUE(registry.Read(made, Json::parse(R"({"depth": 2, "width": 5})"), ctx));
    EXPECT_EQ(ctx.errorCount(), 0);
    EXPECT_EQ(made.depth, 2);
    EXPECT_EQ(made.width, 5);
}

}  // namespace LateBase

// Runs `checks` in turn, one per run of the calling test.
template <size_t N>
void RunNext(std::array<void (*)(ComponentRegistry&), N> checks, int& runs, ComponentRegistry& registry) {
    // Checked before indexing, so a fifth run with four sets fails with a message instead of
    // reading past the array. The counter goes up before the check is called, so a set counts as
    // used even if its check fails.
    ASSERT_LT(runs, static_cast<int>(N)) << "more runs than sets of test types";
    checks[runs++](registry);
}

// Registration order across files is not fixed: a base that registers after its class was
// first looked at must still be found.
TEST_F(Registry, ABaseRegisteredAfterItsClassWasReadIsFoundThen) {
    // Static because the test object is made anew for each repeat, while the registered types
    // stay.
    static int runs = 0;
    RunNext(std::array{&LateBase::CheckABaseRegisteredLate<0>, &LateBase::CheckABaseRegisteredLate<1>,
                       &LateBase::CheckABaseRegisteredLate<2>, &LateBase::CheckABaseRegisteredLate<3>},
            runs, registry);
}

TEST_F(Registry, MakesPlainTypesByNameAndReadsThemThroughTheirBase) {
    Engine::LogCapture log;
    Engine::FieldLocation where("controller 'Batter'");
    std::unique_ptr<Step> step = registry.Create<Step>("SerializeTest.Jump", where);
    ASSERT_NE(step, nullptr);
    Engine::ReadContext ctx("controller 'Batter'");
    // Read gets a Step reference and has to work from the object's real type. The cast below shows
    // that it is a Jump and that both values arrived.
    EXPECT_TRUE(registry.Read(*step, Json::parse(R"({"weight": 0.5, "height": 3})"), ctx));
    auto* jump = dynamic_cast<Jump*>(step.get());
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->weight, 0.5f);
    EXPECT_EQ(jump->height, 3);

    Json out;
    Engine::WriteContext write;
    EXPECT_TRUE(registry.Write(*step, out, write));
    EXPECT_EQ(out, Json::parse(R"({"weight": 0.5, "height": 3})"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    struct Case {
        const char* name;
        const char* error;
    };
    // Three reasons to refuse: a type that cannot be constructed, one that is not a Step, and a
    // name nobody registered.
    const Case refused[] = {
        {"SerializeTest.Step", "'SerializeTest.Step' cannot be made (abstract, or no default constructor)"},
        {"SerializeTest.Sample", "'SerializeTest.Sample' is not a SerializeTest.Step"},
        {"SerializeTest.Nobody", "unknown type 'SerializeTest.Nobody'"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // The capture spans the whole test, so it is emptied to leave one message per case.
        log.Clear();
        EXPECT_EQ(registry.Create<Step>(c.name, where), nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"controller 'Batter': " + std::string(c.error)});
    }
}

}  // namespace

namespace HookTest {

// A base that numbers two hooks, and classes that replace them in the ways a subclass can.
class Hooked {
public:
    virtual ~Hooked() = default;
    virtual void Tick() {}
    virtual void Tock() {}
    // Sets bit 0 if C replaces Tick and bit 1 if it replaces Tock: Ticks gives 1, TocksPrivately
    // 2, and a class replacing both would give 3.
    template <class C>
    static std::uint32_t ReplacedHooks() {
        return (VESK_REPLACES(C, Hooked, Tick) ? 1u : 0u) | (VESK_REPLACES(C, Hooked, Tock) ? 2u : 0u);
    }
};
// One instance of each per run of the test, as types are never unregistered.
template <int Run>
class Plain : public Hooked {};
template <int Run>
class Ticks : public Hooked {
public:
    void Tick() override {}
};
// Replaces nothing itself but inherits the Tick of Ticks, so it must still report 1.
template <int Run>
class TicksBelow : public Ticks<Run> {};
// The override is private, which does not stop a virtual call through Hooked, so it has to be
// counted.
template <int Run>
class TocksPrivately : public Hooked {
private:
    void Tock() override {}
};
template <int Run>
class Unnumbered {
public:
    virtual ~Unnumbered() = default;
};

template <int Run>
void CheckReplacedHooks(ComponentRegistry& registry) {
    const std::string run = std::to_string(Run);
    // Building the table does the registering: the AddType calls run in the order written, and all
    // are done before the loop looks at the first result.
    const struct {
        std::string name;
        bool added;
        std::uint32_t hooks;
    } cases[] = {
        {"HookTest.Plain" + run, registry.AddType<Plain<Run>>("HookTest.Plain" + run, nullptr), 0u},
        {"HookTest.Ticks" + run, registry.AddType<Ticks<Run>>("HookTest.Ticks" + run, nullptr), 1u},
        {"HookTest.TicksBelow" + run, registry.AddType<TicksBelow<Run>>("HookTest.TicksBelow" + run, nullptr), 1u},
        {"HookTest.TocksPrivately" + run,
         registry.AddType<TocksPrivately<Run>>("HookTest.TocksPrivately" + run, nullptr), 2u},
        // A base that numbers nothing: every hook counts as replaced, so none is skipped.
        {"HookTest.Unnumbered" + run, registry.AddType<Unnumbered<Run>>("HookTest.Unnumbered" + run, nullptr), ~0u},
    };
    for (const auto& c : cases) {
        // Must stop the test on failure, since the next line dereferences what Find returns.
        ASSERT_TRUE(c.added) << c.name;
        EXPECT_EQ(registry.Find(c.name)->replacedHooks, c.hooks) << c.name;
    }
}

}  // namespace HookTest

TEST_F(Registry, RecordsWhichHooksOfItsBaseAClassReplaces) {
    static int runs = 0;
    RunNext(std::array{&HookTest::CheckReplacedHooks<0>, &HookTest::CheckReplacedHooks<1>,
                       &HookTest::CheckReplacedHooks<2>, &HookTest::CheckReplacedHooks<3>},
            runs, registry);
}
