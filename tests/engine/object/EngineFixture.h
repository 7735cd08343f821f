#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

// What the recorders saw, in order, as "object.Call" lines.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

inline void Note(std::string line) { Journal().push_back(std::move(line)); }

inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> out = std::move(Journal());
    Journal().clear();
    return out;
}

// A behaviour that writes every life-cycle call it gets to the journal and runs an optional
// action on some of them.
class Recorder : public Engine::MonoBehaviour {
public:
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    bool recordFixed = true;

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override {
        if (recordFixed) Log("FixedUpdate");
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Log(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Log("Quit"); }

    void Log(const std::string& call) { Note(gameObject()->name() + "." + call); }
};

// Every test starts from an empty engine and leaves one behind; the console stays quiet.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        TakeJournal();
    }
    void TearDown() override {
        Engine::Application::Reset();
        TakeJournal();
        Engine::Debug::SetConsoleEnabled(true);
    }

    // A frame, marked in the journal so sequences show where frames begin.
    static void Frame() {
        Note("|");
        Engine::Application::RunFrame();
    }

    static Recorder* Make(const std::string& name, Engine::Transform* parent = nullptr);
};

inline Recorder* EngineFixture::Make(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go->AddComponent<Recorder>();
}

}  // namespace EngineTest
