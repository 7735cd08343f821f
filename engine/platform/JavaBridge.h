#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// A Java object handed through the bridge; headless only its class name is known.
struct JavaObject {
    std::string className;

    bool operator==(const JavaObject&) const = default;
};

// One boxed argument: a Java string, integer, boolean or object.
using JavaValue = std::variant<std::string, int, bool, JavaObject>;

// The value as text: a flag as "True" or "False", an object as its class name.
std::string JavaValueText(const JavaValue& value);

// The boxed argument list of a bridge call.
class JavaArgs {
public:
    JavaArgs() = default;
    JavaArgs(std::initializer_list<JavaValue> values) : values_(values) {}

    const std::vector<JavaValue>& values() const { return values_; }
    std::size_t size() const { return values_.size(); }
    // The list's own text form, as the original runtime prints an object array: its type, not its elements.
    static std::string_view TypeText() { return "System.Object[]"; }

private:
    std::vector<JavaValue> values_;
};

enum class JavaCallForm { Instance, Static, StaticString, StaticBool, StaticInt, StaticField };

// One call as the in-process SDK received it.
struct JavaCall {
    JavaCallForm form = JavaCallForm::Static;
    std::string className;
    std::string method;  // the field name for a static field read
    std::vector<JavaValue> args;

    bool operator==(const JavaCall&) const = default;
};

// A handle to a Java class by name. There is no Java here: every call reaches the
// in-process SDK, which records it and answers.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }

    void Call(std::string_view method, const JavaArgs& args = {}) const;
    void CallStatic(std::string_view method, const JavaArgs& args = {}) const;
    std::string CallStaticString(std::string_view method, const JavaArgs& args = {}) const;
    bool CallStaticBool(std::string_view method, const JavaArgs& args = {}) const;
    int CallStaticInt(std::string_view method, const JavaArgs& args = {}) const;
    JavaObject GetStaticObject(std::string_view field) const;

private:
    JavaValue Send(JavaCallForm form, std::string_view method, const JavaArgs& args) const;

    std::string className_;
};

// The platform SDK of this build: it records every bridge call, answers the returning
// forms with what tests set (empty text, false and 0 otherwise), and plays the plugin's
// callbacks by calling a named method of a scene object. Callable from any thread except
// Callback, which runs scene code (main thread).
class InProcessSdk {
public:
    // The engine's Java player class and its static field holding the current activity.
    static constexpr std::string_view PlayerClass = "com.vesk.engine.PlayerActivity";
    static constexpr std::string_view CurrentActivityField = "currentActivity";
    static constexpr std::string_view ActivityClass = "android.app.Activity";
    // The record keeps the latest calls only: logs go through the bridge for the whole run.
    static constexpr std::size_t RecordLimit = 4096;

    static std::vector<JavaCall> Calls();
    static std::vector<JavaCall> CallsOf(std::string_view className);
    static void ClearCalls();

    static void SetAnswer(std::string_view className, std::string_view method, JavaValue answer);

    // The plugin calling `method` of the scene object `objectName` with one text. False, with a
    // warning, when the scene has no such object.
    static bool Callback(std::string_view objectName, std::string_view method, std::string_view text = {});

    // No answers, no record.
    static void Reset();

private:
    friend class AndroidJavaClass;
    static JavaValue Serve(JavaCall call);
};

}  // namespace Engine
