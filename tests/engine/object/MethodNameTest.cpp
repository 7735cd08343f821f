#include "engine/object/Methods.h"
#include "engine/object/MonoBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MethodNameTestLocal {

namespace {

using Engine::MethodName;
using Engine::MethodTable;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Registered by the tests themselves, under names no other test uses, so that each test
// sees a lookup made before its registration.
class Knob : public Engine::MonoBehaviour {
public:
    void Turn() { Calls().push_back("Knob.Turn"); }
};
class BigKnob : public Knob {
public:
    void Turn() { Calls().push_back("BigKnob.Turn"); }
};
class Lever : public Engine::MonoBehaviour {
public:
    void Turn() { Calls().push_back("Lever.Turn"); }
};

// Methods are never unregistered: each run of a test registers under a name of its own.
std::string FreshName(const std::string& base) {
    static int runs = 0;
    return base + "#" + std::to_string(++runs);
}

// Calls what `name` finds on each object, or notes the miss.
std::vector<std::string> CallAll(const MethodName& name, std::initializer_list<Engine::Object*> objects) {
    Calls().clear();
    for (Engine::Object* o : objects) {
        if (const Engine::MethodEntry* e = MethodTable::Find(*o, name)) {
            MethodTable::Call(*o, *e, name.str(), Engine::MessageArg());
        } else {
            Calls().push_back("none");
        }
    }
    return Calls();
}

TEST(MethodName, SeesAMethodRegisteredAfterItWasFirstLookedUp) {
    const std::string text = FreshName("MethodNameTest.LateTurn");
    const MethodName name(text);
    Knob knob;
    EXPECT_FALSE(MethodTable::AnyHas(name));
    EXPECT_EQ(CallAll(name, {&knob}), (std::vector<std::string>{"none"}));
    Engine::Methods<Knob>::Register(text, &Knob::Turn);
    EXPECT_TRUE(MethodTable::AnyHas(name));
    EXPECT_EQ(CallAll(name, {&knob}), (std::vector<std::string>{"Knob.Turn"}));
}

TEST(MethodName, EachClassKeepsItsOwnAnswerAsClassesRegister) {
    static std::string text;
    text = FreshName("MethodNameTest.Turn");
    const MethodName name(text);
    Knob knob;
    BigKnob big;
    Lever lever;
    struct Step {
        void (*registration)();
        std::vector<std::string> calls;  // for knob, big, lever
    };
    const Step steps[] = {
        {nullptr, {"none", "none", "none"}},
        // A derived class answers with its base's method until it has its own.
        {[] { Engine::Methods<Knob>::Register(text, &Knob::Turn); }, {"Knob.Turn", "Knob.Turn", "none"}},
        {[] { Engine::Methods<BigKnob>::Register(text, &BigKnob::Turn); },
         {"Knob.Turn", "BigKnob.Turn", "none"}},
        {[] { Engine::Methods<Lever>::Register(text, &Lever::Turn); },
         {"Knob.Turn", "BigKnob.Turn", "Lever.Turn"}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].registration) steps[i].registration();
        EXPECT_EQ(CallAll(name, {&knob, &big, &lever}), steps[i].calls);
        // A lookup by plain name gives the same answers.
        for (Engine::Object* o : {static_cast<Engine::Object*>(&knob), static_cast<Engine::Object*>(&big),
                                  static_cast<Engine::Object*>(&lever)}) {
            EXPECT_EQ(MethodTable::Find(*o, name.str()), MethodTable::Find(*o, name));
        }
    }
}

}  // namespace

}  // namespace MethodNameTestLocal
