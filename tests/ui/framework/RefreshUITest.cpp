/*
 * Exercises a bus reached through static calls, on which callbacks are registered under a string
 * key and a RefreshType and later raised by type. The fixture creates the bus before each test and
 * destroys it afterwards, so no entry passes from one test to the next. Callbacks append text to a
 * shared vector, and comparing that vector whole pins down both which entries ran and in what
 * order. Where the effect is on the stored entries and not on the callbacks, the tests look at the
 * entry list through main().
 */
#include "ui/framework/RefreshUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RefreshUITestLocal {

namespace {

class RefreshUITest : public ::testing::Test {
protected:
    // The bus is static state and the callbacks capture the fixture by reference, so it has to be
    // renewed around each test. An entry that outlived its fixture would write into a destroyed
    // vector.
    void SetUp() override { RefreshUI::Initialize(); }
    void TearDown() override { RefreshUI::Destroy(); }

    std::vector<std::string> seen;
};

// Equal registrations are not merged: the first and the last call use the same key and type, and
// "plain" is expected twice.
TEST_F(RefreshUITest, UntypedRaiseRunsEveryValidKindOfTheTypeInRegistrationOrder) {
    RefreshUI::Register("name", RefreshType::RefrashUserName, [&] { seen.push_back("plain"); });
    // The trailing 7 is stored with the entry and handed to the callback by an untyped raise,
    // which gives "one 7".
    RefreshUI::Register<int>(
        "name", RefreshType::RefrashUserName, [&](int v) { seen.push_back("one " + std::to_string(v)); }, 7);
    RefreshUI::Register("emblem", RefreshType::Emblem_Takeon, [&] { seen.push_back("other type"); });
    RefreshUI::Register<std::string, int>(
        "box", RefreshType::RefrashUserName,
        [&](const std::string& s, int v) { seen.push_back("two " + s + std::to_string(v)); }, "a", 2);
    RefreshUI::Register("name", RefreshType::RefrashUserName, [&] { seen.push_back("plain"); });

    RefreshUI::Action(RefreshType::RefrashUserName);
    // Nothing is registered for this type, so the raise must add nothing to the list.
    RefreshUI::Action(RefreshType::ItemBox_Close);

    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "one 7", "two a2", "plain"}));
}

TEST_F(RefreshUITest, RunOnceActionRunsOnceAndIsDroppedByRemoveWithoutKey) {
    // The trailing true marks the entry as run-once. In the typed overload below it follows the
    // stored argument, so 1 is the value and true the flag.
    RefreshUI::Register("box", RefreshType::ItemBox_Show, [&] { seen.push_back("once"); }, true);
    RefreshUI::Register<int>(
        "box", RefreshType::ItemBox_Show, [&](int v) { seen.push_back(std::to_string(v)); }, 1, true);
    RefreshUI::Register("box", RefreshType::ItemBox_Show, [&] { seen.push_back("always"); });

    // The first raise runs all three entries and the second only the lasting one, which makes 3 +
    // 1 = 4 strings.
    RefreshUI::Action(RefreshType::ItemBox_Show);
    RefreshUI::Action(RefreshType::ItemBox_Show);
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "1", "always", "always"}));

    // Spent run-once entries stay in the list, invalid, until Remove() without a key sweeps them
    // out: three entries before, one after.
    ASSERT_EQ(RefreshUI::main()->entries().size(), 3u);
    RefreshUI::Remove();
    ASSERT_EQ(RefreshUI::main()->entries().size(), 1u);
    EXPECT_TRUE(RefreshUI::main()->entries().front().act->isValid());
}

// A typed raise must match both the RefreshType and the exact argument list. Of the five entries
// only the first does: the others take a float, nothing, two ints, or belong to another type.
TEST_F(RefreshUITest, TypedRaiseSetsTheArgumentOfMatchingOneArgumentEntriesOnly) {
    RefreshUI::Register<int>(
        "a", RefreshType::Emblem_Takeon, [&](int v) { seen.push_back("int " + std::to_string(v)); }, 1);
    RefreshUI::Register<float>("a", RefreshType::Emblem_Takeon, [&](float) { seen.push_back("float"); }, 1.0f);
    RefreshUI::Register("a", RefreshType::Emblem_Takeon, [&] { seen.push_back("plain"); });
    RefreshUI::Register<int, int>("a", RefreshType::Emblem_Takeon, [&](int, int) { seen.push_back("pair"); }, 1, 2);
    RefreshUI::Register<int>(
        "b", RefreshType::ItemBox_Show, [&](int v) { seen.push_back("show " + std::to_string(v)); }, 3);

    RefreshUI::main()->Action<int>(static_cast<int>(RefreshType::Emblem_Takeon), 42);
    EXPECT_EQ(seen, (std::vector<std::string>{"int 42"}));

    // The typed raise left its value behind for later untyped raises.
    seen.clear();
    RefreshUI::Action(RefreshType::Emblem_Takeon);
    // "show 3" proves that the 42 went only to entries of the raised type, as this one still has
    // the argument it was registered with.
    RefreshUI::Action(RefreshType::ItemBox_Show);
    EXPECT_EQ(seen, (std::vector<std::string>{"int 42", "float", "plain", "pair", "show 3"}));
}

TEST_F(RefreshUITest, RemovingAKeyRemovesAllItsEntriesAndAnUnknownKeyNothing) {
    RefreshUI::Register("RefrashUserName", RefreshType::RefrashUserName, [&] { seen.push_back("first"); });
    RefreshUI::Register("other", RefreshType::RefrashUserName, [&] { seen.push_back("other"); });
    RefreshUI::Register("RefrashUserName", RefreshType::RefrashUserName, [&] { seen.push_back("second"); });

    // An unknown key must leave the list alone. The next call then takes out both entries of its
    // key, though "other" was registered between them.
    RefreshUI::Remove("never registered");
    RefreshUI::Remove("RefrashUserName");
    RefreshUI::Action(RefreshType::RefrashUserName);

    EXPECT_EQ(seen, (std::vector<std::string>{"other"}));
}

TEST_F(RefreshUITest, WithoutABusEverythingIsLostQuietly) {
    // Undoes the fixture's Initialize, so the calls below run with main() being null.
    RefreshUI::Destroy();
    RefreshUI::Register("early", RefreshType::RefrashUserName, [&] { seen.push_back("early"); });
    RefreshUI::Register<int>("early", RefreshType::RefrashUserName, [&](int) { seen.push_back("early"); }, 1);
    RefreshUI::Action(RefreshType::RefrashUserName);
    RefreshUI::Remove("early");
    RefreshUI::Remove();
    RefreshUI::Clear();
    EXPECT_EQ(RefreshUI::main(), nullptr);

    // A new bus starts empty: registrations made without one are lost, not queued. It also gives
    // TearDown a bus to destroy.
    RefreshUI::Initialize();
    RefreshUI::Action(RefreshType::RefrashUserName);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(RefreshUI::main()->entries().empty());
}

TEST_F(RefreshUITest, EmptyCallbackIsAnInvalidEntryButAMissingActionIsRefused) {
    // A null callback is stored as an entry that is not valid, so the raise passes over it and the
    // keyless Remove() drops it.
    RefreshUI::Register("empty", RefreshType::RefrashUserName, nullptr);
    ASSERT_EQ(RefreshUI::main()->entries().size(), 1u);
    RefreshUI::Action(RefreshType::RefrashUserName);
    RefreshUI::Remove();
    EXPECT_TRUE(RefreshUI::main()->entries().empty());

    // The instance method takes the action object itself. Null is refused with false and no entry
    // is added.
    EXPECT_FALSE(RefreshUI::main()->Register(1, nullptr));
    EXPECT_TRUE(RefreshUI::main()->entries().empty());
}

// Pins down what a raise does while its own entry list changes. The first raise still reaches
// "next" after the removal but not "late", and the second runs "next" and then "late".
TEST_F(RefreshUITest, HandlerThatChangesTheBusDoesNotUpsetTheRaise) {
    RefreshUI::Register("self", RefreshType::RefrashUserName, [&] {
        seen.push_back("remover");
        // The callback goes on using its captures after its own entry is gone, so the raise must
        // keep the callable alive until it returns.
        RefreshUI::Remove("self");
        RefreshUI::Register("late", RefreshType::RefrashUserName, [&] { seen.push_back("late"); });
    });
    RefreshUI::Register("next", RefreshType::RefrashUserName, [&] { seen.push_back("next"); });

    RefreshUI::Action(RefreshType::RefrashUserName);
    RefreshUI::Action(RefreshType::RefrashUserName);

    EXPECT_EQ(seen, (std::vector<std::string>{"remover", "next", "next", "late"}));
}

}  // namespace

}  // namespace RefreshUITestLocal
