#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/platform/JavaBridge.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {

namespace JavaBridgeTestLocal {

namespace {

using Engine::AndroidJavaClass;
using Engine::InProcessSdk;
using Engine::JavaArgs;
using Engine::JavaCall;
using Engine::JavaCallForm;
using Engine::JavaObject;

// InProcessSdk is reset after the engine is set up and before it is torn down, so it is cleared
// while the engine fixture is still in place.
class JavaBridge : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InProcessSdk::Reset();
    }
    void TearDown() override {
        InProcessSdk::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(JavaBridge, RecordsEveryFormWithItsBoxedArguments) {
    const AndroidJavaClass plugin("com.example.Plugin");
    plugin.Call("inst", {1});
    plugin.CallStatic("stat", {std::string("a"), 2, true, JavaObject{"x.Y"}});
    // With no answer set, the typed calls return the empty value of their kind: "", false or 0.
    EXPECT_EQ(plugin.CallStaticString("text"), "");
    EXPECT_FALSE(plugin.CallStaticBool("flag"));
    EXPECT_EQ(plugin.CallStaticInt("number"), 0);
    // The currentActivity field yields an activity object although no answer was set for it.
    EXPECT_EQ(AndroidJavaClass("x.Player").GetStaticObject("currentActivity"),
              JavaObject{std::string(InProcessSdk::ActivityClass)});

    const std::vector<JavaCall> expected{
        {JavaCallForm::Instance, "com.example.Plugin", "inst", {1}},
        {JavaCallForm::Static, "com.example.Plugin", "stat", {std::string("a"), 2, true, JavaObject{"x.Y"}}},
        {JavaCallForm::StaticString, "com.example.Plugin", "text", {}},
        {JavaCallForm::StaticBool, "com.example.Plugin", "flag", {}},
        {JavaCallForm::StaticInt, "com.example.Plugin", "number", {}},
        {JavaCallForm::StaticField, "x.Player", "currentActivity", {}},
    };
    // Compares form, class, method, arguments and order, so reading a static field must be
    // recorded like a call.
    EXPECT_EQ(InProcessSdk::Calls(), expected);
    EXPECT_EQ(InProcessSdk::CallsOf("x.Player").size(), 1u);
}

TEST_F(JavaBridge, AnswersWhatWasSetAndTheDefaultForAWrongKind) {
    const AndroidJavaClass plugin("p.Q");
    InProcessSdk::SetAnswer("p.Q", "text", std::string("real"));
    InProcessSdk::SetAnswer("p.Q", "number", 7);
    // A string set for a method that is read as a bool: the call falls back to false and does not
    // convert the text.
    InProcessSdk::SetAnswer("p.Q", "flag", std::string("not a flag"));
    EXPECT_EQ(plugin.CallStaticString("text"), "real");
    EXPECT_EQ(plugin.CallStaticInt("number"), 7);
    EXPECT_FALSE(plugin.CallStaticBool("flag"));
    // Answers are kept per class as well as per method, so the 7 set for "p.Q" does not reach
    // another class.
    EXPECT_EQ(AndroidJavaClass("other.Class").CallStaticInt("number"), 0);
}

TEST_F(JavaBridge, KeepsOnlyTheLatestCalls) {
    const AndroidJavaClass plugin("p.Q");
    for (std::size_t i = 0; i < InProcessSdk::RecordLimit + 3; ++i) plugin.CallStatic("log", {static_cast<int>(i)});
    const auto calls = InProcessSdk::Calls();
    ASSERT_EQ(calls.size(), InProcessSdk::RecordLimit);
    // The arguments run from 0 to RecordLimit + 2, so the three oldest calls, 0, 1 and 2, are
    // dropped and 3 comes first.
    EXPECT_EQ(calls.front().args, (std::vector<Engine::JavaValue>{3}));
}

class Receiver : public Engine::MonoBehaviour {
public:
    // Callbacks find a method by its text name, so the name has to be registered before one
    // arrives; creating the component does that.
    Receiver() { Engine::Methods<Receiver>::Register("didSomething", &Receiver::didSomething); }
    void didSomething(const std::string& text) { Note("didSomething(" + text + ")"); }
};

TEST_F(JavaBridge, CallbackReachesANamedMethodOfTheSceneObject) {
    Engine::GameObject::Create("Listener")->AddComponent<Receiver>();
    EXPECT_TRUE(InProcessSdk::Callback("Listener", "didSomething", "-4"));
    // The argument arrives as text, so "-4" is not turned into a number.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"didSomething(-4)"}));

    Engine::LogCapture log;
    // A callback to an object that does not exist returns false and logs a warning with the name.
    EXPECT_FALSE(InProcessSdk::Callback("Nobody", "didSomething"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Nobody"));
}

TEST(JavaValueText, WritesFlagsAsTheRuntimeDoes) {
    // Flags are written with a capital letter, unlike Java's own "true" and "false".
    EXPECT_EQ(Engine::JavaValueText(true), "True");
    EXPECT_EQ(Engine::JavaValueText(false), "False");
    EXPECT_EQ(Engine::JavaValueText(-6), "-6");
    EXPECT_EQ(Engine::JavaValueText(JavaObject{"a.B"}), "a.B");
    EXPECT_EQ(JavaArgs::TypeText(), "System.Object[]");
}

}  // namespace

}  // namespace JavaBridgeTestLocal

}  // namespace EngineTest
