/*
 * Wraps the engine's Java bridge: each call form takes a class name, a method name and an optional
 * argument list. The void forms write their console line after the call, the returning forms
 * before it and only when a list was given. OrEmpty lets them all pass a reference on to the
 * bridge.
 */
#include "boot/sdk/JavaCallForms.h"

#include "engine/log/Debug.h"

namespace Vesk::Platform {

namespace {

void Line(std::string_view tag, std::string_view className, std::string_view method, const Engine::JavaArgs* args) {
    std::string line(tag);
    line += className;
    line += " method : ";
    line += method;
    line += " args : ";
    // TypeText is static and sees no particular list, so the line cannot show the values that were
    // sent.
    if (args) line += Engine::JavaArgs::TypeText();
    Engine::Debug::Log(line);
}

const Engine::JavaArgs& OrEmpty(const Engine::JavaArgs* args) {
    // Static because a reference is returned: a local list would be gone before the bridge read
    // it.
    static const Engine::JavaArgs empty;
    return args ? *args : empty;
}

}  // namespace

void JavaCallForms::javaCall(std::string_view className, std::string_view method, const Engine::JavaArgs* args) {
    // Uses Call where the other forms use the CallStatic family. The line below appears only once
    // the call has come back.
    Engine::AndroidJavaClass(std::string(className)).Call(method, OrEmpty(args));
    Line("[javaCall] : ", className, method, args);
}

void JavaCallForms::javaCallStatic(std::string_view className, std::string_view method, const Engine::JavaArgs* args) {
    Engine::AndroidJavaClass(std::string(className)).CallStatic(method, OrEmpty(args));
    Line("[javaCallStatic] : ", className, method, args);
}

std::string JavaCallForms::javaCallStaticRet(std::string_view className, std::string_view method,
                                             const Engine::JavaArgs* args) {
    // Shares its tag with javaCallStatic, so the tag alone does not tell the two forms apart.
    if (args) Line("[javaCallStatic] : ", className, method, args);
    return Engine::AndroidJavaClass(std::string(className)).CallStaticString(method, OrEmpty(args));
}

bool JavaCallForms::javaCallStaticRetBool(std::string_view className, std::string_view method,
                                          const Engine::JavaArgs* args) {
    if (args) Line("[javaCallStaticRetBool] : ", className, method, args);
    return Engine::AndroidJavaClass(std::string(className)).CallStaticBool(method, OrEmpty(args));
}

int JavaCallForms::javaCallStaticRetInt(std::string_view className, std::string_view method,
                                        const Engine::JavaArgs* args) {
    if (args) Line("[javaCallStaticRetInt] : ", className, method, args);
    return Engine::AndroidJavaClass(std::string(className)).CallStaticInt(method, OrEmpty(args));
}

void JavaCallForms::messageByNative(std::string_view message) {
    Engine::Debug::Log("[messageByNative] message : " + std::string(message));
}

Engine::JavaObject JavaCallForms::CurrentActivity() {
    return Engine::AndroidJavaClass(std::string(Engine::InProcessSdk::PlayerClass))
        .GetStaticObject(Engine::InProcessSdk::CurrentActivityField);
}

}  // namespace Vesk::Platform
