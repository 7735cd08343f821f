#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "match/presentation/stadium/EnvSetter.h"
#include "match/presentation/stadium/Graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EnvTest {

// The messages of the environment graphics at one level, without the time prefix.
inline std::vector<std::string> Lines(const Engine::LogCapture& log, Engine::LogType type) {
    std::vector<std::string> out;
    const std::string marker = "[M.GRPC] : ";
    for (const std::string& m : log.Messages(type)) {
        const auto at = m.find(marker);
        if (at != std::string::npos) out.push_back(m.substr(at + marker.size()));
    }
    return out;
}

// Records what the environment setting asks of it.
class RecordingSetter : public Vesk::Models::Graphics::EnvSetter {
public:
    struct Call {
        int key = 0;
        float lerp = 0.0f;
        float change = 0.0f;
        bool operator==(const Call&) const = default;
    };

    void Setting(int key) override { immediate.push_back(key); }
    void Setting(int key, float lerp, float changeTime) override { calls.push_back({key, lerp, changeTime}); }
    void Changing(float deltaTime) override { changed.push_back(deltaTime); }
    bool drawsOnly() const override { return drawing; }

    bool drawing = false;
    std::vector<int> immediate;
    std::vector<Call> calls;
    std::vector<float> changed;
};

class EnvFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Vesk::Models::Graphics::Remove();
        Vesk::Models::Graphics::SetQuality(0);
        Vesk::Models::Graphics::SetWeather(0);
    }
    void TearDown() override {
        Vesk::Models::Graphics::Remove();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
};

}  // namespace EnvTest
