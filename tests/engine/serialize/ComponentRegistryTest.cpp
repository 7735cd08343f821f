#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tests/engine/serialize/SerializeFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
    EXPECT_EQ(registry.Find(longer.substr(0, 20)), registry.Find<Runner>());
    EXPECT_EQ(registry.Find(longer.substr(14, 6)), registry.Find<Runner>());
    EXPECT_EQ(registry.Find("Transform"), registry.Find<Engine::Transform>());
    EXPECT_EQ(registry.Find("SerializeTestA.Twin"), registry.Find<TwinA>());
    EXPECT_EQ(registry.Find("Twin"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "'Twin' is ambiguous (SerializeTestA.Twin, SerializeTestB.Twin)"));
    EXPECT_EQ(registry.Find("SerializeTest.Nobody"), nullptr);
}

TEST_F(Registry, RefusesASecondRegistrationOfANameOrAClass) {
    Engine::LogCapture log;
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

struct Base {
    virtual ~Base() = default;
    int depth = 0;
};
struct Derived : Base {
    int width = 0;
};

}  // namespace LateBase

// Registration order across files is not fixed: a base that registers after its class was
// first looked at must still be found.
TEST_F(Registry, ABaseRegisteredAfterItsClassWasReadIsFoundThen) {
    const bool added = registry.AddType<LateBase::Derived, LateBase::Base>(
        "LateBase.Derived", [](Engine::FieldList<LateBase::Derived>& f) { f.Field("width", &LateBase::Derived::width); });
    ASSERT_TRUE(added);
    const Engine::TypeInfo& derived = *registry.Find("LateBase.Derived");
    EXPECT_EQ(registry.FieldNames(derived), (std::vector<std::string>{"width"}));
    ASSERT_TRUE(registry.AddType<LateBase::Base>(
        "LateBase.Base", [](Engine::FieldList<LateBase::Base>& f) { f.Field("depth", &LateBase::Base::depth); }));
    EXPECT_EQ(registry.FieldNames(derived), (std::vector<std::string>{"depth", "width"}));
    EXPECT_TRUE(registry.IsA(derived, *registry.Find("LateBase.Base")));
    LateBase::Derived made;
    Engine::ReadContext ctx("late base");
    EXPECT_TRUE(registry.Read(made, Json::parse(R"({"depth": 2, "width": 5})"), ctx));
    EXPECT_EQ(ctx.errorCount(), 0);
    EXPECT_EQ(made.depth, 2);
    EXPECT_EQ(made.width, 5);
}

TEST_F(Registry, MakesPlainTypesByNameAndReadsThemThroughTheirBase) {
    Engine::LogCapture log;
    Engine::FieldLocation where("controller 'Batter'");
    std::unique_ptr<Step> step = registry.Create<Step>("SerializeTest.Jump", where);
    ASSERT_NE(step, nullptr);
    Engine::ReadContext ctx("controller 'Batter'");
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
    const Case refused[] = {
        {"SerializeTest.Step", "'SerializeTest.Step' cannot be made (abstract, or no default constructor)"},
        {"SerializeTest.Sample", "'SerializeTest.Sample' is not a SerializeTest.Step"},
        {"SerializeTest.Nobody", "unknown type 'SerializeTest.Nobody'"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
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
    template <class C>
    static std::uint32_t ReplacedHooks() {
        return (VESK_REPLACES(C, Hooked, Tick) ? 1u : 0u) | (VESK_REPLACES(C, Hooked, Tock) ? 2u : 0u);
    }
};
class Plain : public Hooked {};
class Ticks : public Hooked {
public:
    void Tick() override {}
};
class TicksBelow : public Ticks {};
class TocksPrivately : public Hooked {
private:
    void Tock() override {}
};
class Unnumbered {
public:
    virtual ~Unnumbered() = default;
};

}  // namespace HookTest

TEST_F(Registry, RecordsWhichHooksOfItsBaseAClassReplaces) {
    const struct {
        const char* name;
        bool added;
        std::uint32_t hooks;
    } cases[] = {
        {"HookTest.Plain", registry.AddType<HookTest::Plain>("HookTest.Plain", nullptr), 0u},
        {"HookTest.Ticks", registry.AddType<HookTest::Ticks>("HookTest.Ticks", nullptr), 1u},
        {"HookTest.TicksBelow", registry.AddType<HookTest::TicksBelow>("HookTest.TicksBelow", nullptr), 1u},
        {"HookTest.TocksPrivately", registry.AddType<HookTest::TocksPrivately>("HookTest.TocksPrivately", nullptr), 2u},
        // A base that numbers nothing: every hook counts as replaced, so none is skipped.
        {"HookTest.Unnumbered", registry.AddType<HookTest::Unnumbered>("HookTest.Unnumbered", nullptr), ~0u},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.added) << c.name;
        EXPECT_EQ(registry.Find(c.name)->replacedHooks, c.hooks) << c.name;
    }
}
