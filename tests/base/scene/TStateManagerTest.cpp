/*
 * Checks the order of Enter, Execute and Exit calls, the current and previous keys and the back
 * stack of TStateManager and TSceneManager. Recorder objects act as the states and write to a
 * journal shared within one test, so whole call sequences are compared and not just end states.
 * The two large tests are tables: a case lists steps, the loop plays them on a newly built manager
 * and then compares journal, keys and objects with the case. The shorter tests cover duplicate
 * keys, a custom comparer, a removed scene and Destroy.
 */
#include "base/scene/TStateManager.h"
#include "core/flow/TSceneManager.h"

#include "engine/log/Exception.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TStateManagerTestLocal {

namespace {

// A fresh manager reports Zero as both its current and its previous key. Unregistered is never
// passed to Add, so changing to it reaches a key that has no object behind it.
enum class Key { Zero = 0, A, B, C, D, R, S, Unregistered };

const char* KeyName(Key key) {
    switch (key) {
        case Key::Zero:
            return "Zero";
        case Key::A:
            return "A";
        case Key::B:
            return "B";
        case Key::C:
            return "C";
        case Key::D:
            return "D";
        case Key::R:
            return "R";
        case Key::S:
            return "S";
        case Key::Unregistered:
            return "Unregistered";
    }
    // Reached only by a value outside the enumeration, since the switch names every key.
    return "?";
}

using Scenes = TSceneManager<Key>;

// Writes every call into a shared journal.
class Recorder : public Scenes::IScene {
public:
    // The journal is held by reference and must outlive the recorder. With both flags left false
    // the scene is a plain one: entering it does not empty the back stack, and leaving it does not
    // put its key there.
    Recorder(Key key, std::vector<std::string>& journal, bool root = false, bool back = false)
        : key_(key), journal_(journal), root_(root), back_(back) {}
    void Enter() override { journal_.push_back(std::string("enter ") + KeyName(key_)); }
    void Execute() override { journal_.push_back(std::string("execute ") + KeyName(key_)); }
    void Exit() override { journal_.push_back(std::string("exit ") + KeyName(key_)); }
    bool isRootScene() const override { return root_; }
    bool isBackScene() const override { return back_; }

private:
    Key key_;
    std::vector<std::string>& journal_;
    bool root_;
    bool back_;
};

enum class Op { Change, Update, Destroy, Return };

// The defaults keep the tables short: {Op::Change, Key::A} is an unforced change to A that must
// return true. Update and Destroy steps use neither the key nor the result.
struct Step {
    Op op;
    Key key = Key::Zero;
    bool forced = false;
    bool result = true;
};

}  // namespace

TEST(TStateManager, ChangeRulesFollowTheCurrentKey) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> journal;
        Key current;
        Key previous;
        bool hasObject;
    };
    // Refusal depends on the current key and not on the object: a fresh manager has no object, yet
    // an unforced change to Zero returns false because Zero is already current. Forcing it gives
    // only "enter Zero", as there is nothing to exit. After A and then a forced A, the previous
    // key is A as well, so a re-entry counts as a full change.
    const Case cases[] = {
        {"fresh manager refuses its zero key",
         {{Op::Change, Key::Zero, false, false}},
         {},
         Key::Zero,
         Key::Zero,
         false},
        {"forced change to zero enters without an exit",
         {{Op::Change, Key::Zero, true, true}},
         {"enter Zero"},
         Key::Zero,
         Key::Zero,
         true},
        {"unforced change to the current key is refused",
         {{Op::Change, Key::A}, {Op::Change, Key::A, false, false}},
         {"enter A"},
         Key::A,
         Key::Zero,
         true},
        {"forced re-entry exits and enters the same object",
         {{Op::Change, Key::A}, {Op::Change, Key::A, true, true}},
         {"enter A", "exit A", "enter A"},
         Key::A,
         Key::A,
         true},
        {"moving on exits the old state before entering the new",
         {{Op::Change, Key::A}, {Op::Change, Key::B}},
         {"enter A", "exit A", "enter B"},
         Key::B,
         Key::A,
         true},
        {"an unregistered key is a change with no object",
         {{Op::Change, Key::A}, {Op::Change, Key::Unregistered}, {Op::Update}},
         {"enter A", "exit A"},
         Key::Unregistered,
         Key::A,
         false},
        {"update executes the current state",
         {{Op::Change, Key::A}, {Op::Update}, {Op::Update}},
         {"enter A", "execute A", "execute A"},
         Key::A,
         Key::Zero,
         true},
        {"destroy exits once and keeps the keys",
         {{Op::Change, Key::A}, {Op::Change, Key::B}, {Op::Destroy}, {Op::Update}, {Op::Destroy}},
         {"enter A", "exit A", "enter B", "exit B"},
         Key::B,
         Key::A,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The declaration order matters: destruction runs backwards, so the manager goes first,
        // then the recorders it was given as raw pointers, then the journal those recorders refer
        // to.
        std::vector<std::string> journal;
        std::map<Key, std::unique_ptr<Recorder>> states;
        TStateManager<Key> manager;
        for (Key key : {Key::Zero, Key::A, Key::B}) {
            states[key] = std::make_unique<Recorder>(key, journal);
            manager.Add(key, states[key].get());
        }
        for (const Step& step : c.steps) {
            // This loop acts on Change, Update and Destroy. A Return step would pass without
            // effect here; it belongs to the scene table below.
            if (step.op == Op::Change) {
                EXPECT_EQ(manager.ChangeState(step.key, step.forced), step.result);
            }
            if (step.op == Op::Update) manager.Update();
            if (step.op == Op::Destroy) manager.Destroy();
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(manager.currentState(), c.current);
        EXPECT_EQ(manager.previousState(), c.previous);
        EXPECT_EQ(manager.currentObject() != nullptr, c.hasObject);
        // The guard keeps operator[] from adding a null entry for a key that was never registered,
        // such as Unregistered.
        if (c.hasObject) {
            EXPECT_EQ(manager.currentObject(), states[c.current].get());
        }
    }
}

TEST(TStateManager, DuplicateAddFailsAndKeepsTheFirst) {
    std::vector<std::string> journal;
    Recorder first(Key::A, journal), second(Key::B, journal);
    TStateManager<Key> manager;
    manager.Add(Key::A, &first);
    // The rejected Add must leave the first entry in place, which the Find after it confirms.
    EXPECT_THROW(manager.Add(Key::A, &second), Engine::ArgumentException);
    EXPECT_EQ(manager.Find(Key::A), &first);
    manager.Remove(Key::A);
    // Removing a key that is already gone must pass without an exception.
    manager.Remove(Key::A);
    EXPECT_EQ(manager.Find(Key::A), nullptr);
}

TEST(TStateManager, KeysAreComparedWithTheGivenComparer) {
    // A and B count as one key.
    auto sameLetter = [](Key x, Key y) {
        // Maps B to A and leaves other keys alone, so A and B compare equal while C still differs
        // from both.
        auto fold = [](Key k) { return k == Key::B ? Key::A : k; };
        return fold(x) == fold(y);
    };
    std::vector<std::string> journal;
    Recorder a(Key::A, journal), b(Key::B, journal);
    // The comparer's type is part of the manager's type, and the lambda itself is handed to the
    // constructor.
    TStateManager<Key, decltype(sameLetter)> manager(sameLetter);
    manager.Add(Key::A, &a);
    EXPECT_THROW(manager.Add(Key::B, &b), Engine::ArgumentException);
    EXPECT_EQ(manager.Find(Key::B), &a);
    EXPECT_TRUE(manager.ChangeState(Key::A));
    EXPECT_TRUE(manager.IsState(Key::B));
    // The manager is in A, and the comparer makes B the same key, so this is an unforced change to
    // the current state and is refused.
    EXPECT_FALSE(manager.ChangeState(Key::B));
}

TEST(TSceneManager, BackStackRules) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Key> stack;
        Key current;
        std::vector<std::string> journal;  // empty: not checked
    };
    // Trace of A, D, B, D: leaving A gives {A}, leaving D gives {A, D}, leaving B adds nothing,
    // and entering D again takes D out, which ends at {A}. A forced re-entry differs: going from A
    // to A leaves A on the stack, so the next Return exits and enters A once more. Return takes
    // the key it goes to off the stack, so A, B, C, Return ends with an empty one.
    const Case cases[] = {
        {"a back scene is remembered, a plain one is not, and Return enters by force",
         {{Op::Change, Key::A}, {Op::Change, Key::B}, {Op::Change, Key::C}, {Op::Return}},
         {},
         Key::A,
         {"enter A", "exit A", "enter B", "exit B", "enter C", "exit C", "enter A"}},
        {"stack after A, B, C",
         {{Op::Change, Key::A}, {Op::Change, Key::B}, {Op::Change, Key::C}},
         {Key::A},
         Key::C,
         {}},
        {"a root scene empties the stack and the scene it replaces is not remembered",
         {{Op::Change, Key::A}, {Op::Change, Key::B}, {Op::Change, Key::R}},
         {},
         Key::R,
         {}},
        {"a root back scene is remembered when left",
         {{Op::Change, Key::R}, {Op::Change, Key::S}},
         {Key::R},
         Key::S,
         {}},
        {"returning forward to a root scene empties the stack again",
         {{Op::Change, Key::R}, {Op::Change, Key::S}, {Op::Change, Key::R}},
         {},
         Key::R,
         {}},
        {"a scene entered forward leaves the stack",
         {{Op::Change, Key::A}, {Op::Change, Key::D}, {Op::Change, Key::B}, {Op::Change, Key::D}},
         {Key::A},
         Key::D,
         {}},
        {"forced re-entry of a back scene stacks its own key",
         {{Op::Change, Key::A}, {Op::Change, Key::A, true, true}},
         {Key::A},
         Key::A,
         {"enter A", "exit A", "enter A"}},
        {"Return after forced re-entry enters the same scene",
         {{Op::Change, Key::A}, {Op::Change, Key::A, true, true}, {Op::Return}},
         {},
         Key::A,
         {"enter A", "exit A", "enter A", "exit A", "enter A"}},
        {"Return with an empty stack changes nothing",
         {{Op::Change, Key::B}, {Op::Return, Key::Zero, false, false}},
         {},
         Key::B,
         {"enter B"}},
        {"unforced change to the current scene is refused",
         {{Op::Change, Key::A}, {Op::Change, Key::A, false, false}},
         {},
         Key::A,
         {"enter A"}},
        {"an unregistered scene is refused but the machine has moved",
         {{Op::Change, Key::A}, {Op::Change, Key::B}, {Op::Change, Key::Unregistered, false, false}},
         {Key::A},
         Key::Unregistered,
         {"enter A", "exit A", "enter B", "exit B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        // The flags are root, then back. A and D are remembered when left, R is both root and
        // back, and B, C and S are plain.
        Recorder a(Key::A, journal, false, true), b(Key::B, journal), cc(Key::C, journal),
            d(Key::D, journal, false, true), r(Key::R, journal, true, true), s(Key::S, journal);
        Scenes scenes(8);
        scenes.Add(Key::A, &a);
        scenes.Add(Key::B, &b);
        scenes.Add(Key::C, &cc);
        scenes.Add(Key::D, &d);
        scenes.Add(Key::R, &r);
        scenes.Add(Key::S, &s);
        for (const Step& step : c.steps) {
            if (step.op == Op::Change) {
                EXPECT_EQ(scenes.Change(step.key, step.forced), step.result);
            }
            if (step.op == Op::Return) {
                EXPECT_EQ(scenes.Return(), step.result);
            }
        }
        EXPECT_EQ(scenes.sceneStack(), c.stack);
        EXPECT_EQ(scenes.stackCount(), static_cast<int>(c.stack.size()));
        EXPECT_EQ(scenes.currentScene(), c.current);
        // Cases that are only about the stack leave their journal empty, so their call order is
        // not compared.
        if (!c.journal.empty()) {
            EXPECT_EQ(journal, c.journal);
        }
    }
}

TEST(TSceneManager, ReturnToAKeyThatLostItsSceneFails) {
    std::vector<std::string> journal;
    Recorder a(Key::A, journal, false, true), b(Key::B, journal);
    Scenes scenes(8);
    scenes.Add(Key::A, &a);
    scenes.Add(Key::B, &b);
    scenes.Change(Key::A);
    scenes.Change(Key::B);
    // A is already on the back stack at this point. Remove drops the scene but leaves the
    // remembered key, so Return still finds A to go back to.
    scenes.Remove(Key::A);
    // Return reports failure, but the move has happened: B was exited, A was taken off the stack
    // and became the current key, and nothing was entered.
    EXPECT_FALSE(scenes.Return());
    EXPECT_EQ(scenes.currentScene(), Key::A);
    EXPECT_EQ(scenes.stackCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B"}));
}

TEST(TSceneManager, DestroyEmptiesStackAndExitsCurrent) {
    std::vector<std::string> journal;
    Recorder a(Key::A, journal, false, true), b(Key::B, journal);
    Scenes scenes(8);
    scenes.Add(Key::A, &a);
    scenes.Add(Key::B, &b);
    scenes.Change(Key::A);
    scenes.Change(Key::B);
    scenes.Destroy();
    EXPECT_EQ(scenes.stackCount(), 0);
    EXPECT_EQ(scenes.currentObject(), nullptr);
    // Destroy drops the object but keeps the key, so code that needs a live scene must look at
    // currentObject and not at currentScene.
    EXPECT_EQ(scenes.currentScene(), Key::B);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B"}));
}

}  // namespace TStateManagerTestLocal
