/*
 * Records bridge calls in memory and answers them from a table that tests fill. The methods of
 * AndroidJavaClass go through Send to InProcessSdk::Serve, which looks up the answer and stores
 * the call under one lock; the returning forms then unwrap the variant with AnswerAs. The record
 * and the answers live in one shared state. Callback runs the other way, into a scene object, and
 * takes no lock.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace Engine {

namespace {

// The mutex guards both containers. Answers are keyed by class and method without the call form,
// so one answer serves whichever form asks for that name.
struct SdkState {
    std::mutex mutex;
    std::deque<JavaCall> calls;
    std::map<std::pair<std::string, std::string>, JavaValue, std::less<>> answers;
};

SdkState& Sdk() {
    static SdkState state;
    return state;
}

// The alternative returned here must match the type the form's caller asks for: AnswerAs takes it
// with std::get, which throws on a mismatch. Instance and Static calls discard it.
JavaValue DefaultAnswer(JavaCallForm form) {
    switch (form) {
        case JavaCallForm::StaticString:
            return std::string();
        case JavaCallForm::StaticBool:
            return false;
        case JavaCallForm::StaticInt:
            return 0;
        case JavaCallForm::StaticField:
            return JavaObject{std::string(InProcessSdk::ActivityClass)};
        default:
            return std::string();
    }
}

// An answer of the wrong kind for the form reads as the form's default.
template <class T>
T AnswerAs(const JavaValue& value, JavaCallForm form) {
    // Kinds are not converted: an int 1 set for a method read with CallStaticBool fails this test
    // and reads as false.
    if (const T* v = std::get_if<T>(&value)) return *v;
    return std::get<T>(DefaultAnswer(form));
}

}  // namespace

std::string JavaValueText(const JavaValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const JavaObject& o) const { return o.className; }
    };
    return std::visit(Visitor{}, value);
}

JavaValue AndroidJavaClass::Send(JavaCallForm form, std::string_view method, const JavaArgs& args) const {
    // The record owns copies of the name and arguments, so it outlives the caller's views.
    return InProcessSdk::Serve({form, className_, std::string(method), args.values()});
}

void AndroidJavaClass::Call(std::string_view method, const JavaArgs& args) const {
    Send(JavaCallForm::Instance, method, args);
}

void AndroidJavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
    Send(JavaCallForm::Static, method, args);
}

std::string AndroidJavaClass::CallStaticString(std::string_view method, const JavaArgs& args) const {
    return AnswerAs<std::string>(Send(JavaCallForm::StaticString, method, args), JavaCallForm::StaticString);
}

bool AndroidJavaClass::CallStaticBool(std::string_view method, const JavaArgs& args) const {
    return AnswerAs<bool>(Send(JavaCallForm::StaticBool, method, args), JavaCallForm::StaticBool);
}

int AndroidJavaClass::CallStaticInt(std::string_view method, const JavaArgs& args) const {
    return AnswerAs<int>(Send(JavaCallForm::StaticInt, method, args), JavaCallForm::StaticInt);
}

JavaObject AndroidJavaClass::GetStaticObject(std::string_view field) const {
    return AnswerAs<JavaObject>(Send(JavaCallForm::StaticField, field, {}), JavaCallForm::StaticField);
}

JavaValue InProcessSdk::Serve(JavaCall call) {
    SdkState& s = Sdk();
    std::lock_guard lock(s.mutex);
    const JavaCallForm form = call.form;
    // The lookup reads the call's names, so it has to come before the call is moved into the
    // record.
    auto answer = s.answers.find(std::make_pair(call.className, call.method));
    JavaValue result = answer != s.answers.end() ? answer->second : DefaultAnswer(form);
    s.calls.push_back(std::move(call));
    // One call is added at a time, so one removal restores the limit: the 4097th call pushes out
    // the oldest.
    if (s.calls.size() > RecordLimit) s.calls.pop_front();
    return result;
}

std::vector<JavaCall> InProcessSdk::Calls() {
    SdkState& s = Sdk();
    std::lock_guard lock(s.mutex);
    return {s.calls.begin(), s.calls.end()};
}

std::vector<JavaCall> InProcessSdk::CallsOf(std::string_view className) {
    std::vector<JavaCall> out;
    // Calls() locks and hands back a copy. Taking the lock here as well would deadlock, as
    // std::mutex is not recursive, and moving out of the copy leaves the record intact.
    for (JavaCall& c : Calls()) {
        if (c.className == className) out.push_back(std::move(c));
    }
    return out;
}

void InProcessSdk::ClearCalls() {
    SdkState& s = Sdk();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
}

void InProcessSdk::SetAnswer(std::string_view className, std::string_view method, JavaValue answer) {
    SdkState& s = Sdk();
    std::lock_guard lock(s.mutex);
    s.answers[std::make_pair(std::string(className), std::string(method))] = std::move(answer);
}

// Runs without the SDK lock, so the receiving method may make bridge calls itself. True means the
// object was found; it says nothing about whether the method was handled.
bool InProcessSdk::Callback(std::string_view objectName, std::string_view method, std::string_view text) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("InProcessSdk: no object \"" + std::string(objectName) + "\" for the callback " +
                          std::string(method));
        return false;
    }
    target->SendMessage(method, MessageArg(std::string(text)));
    return true;
}

void InProcessSdk::Reset() {
    SdkState& s = Sdk();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
    s.answers.clear();
}

}  // namespace Engine
