#pragma once

#include "boot/scenes/GameData.h"
#include "boot/scenes/MatchRunner.h"
#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace MatchTest {

// The sample content as `vesk match` loads it, held for one test: loaded when made, and when it
// goes the content, the prepared match, the scene stack a match's end moved on and the engine are
// released, so the next test of the process starts from none of them. The console stays quiet
// meanwhile.
class SampleContent {
public:
    SampleContent() {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        ready = Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data");
    }
    ~SampleContent() {
        GameData::matchDataMgr(nullptr);
        Match::MatchRunner::ReleaseContent();
        AppScene::Inst().Destroy();
        AppScene::Inst().Initialize();
        Engine::Application::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }
    SampleContent(const SampleContent&) = delete;
    SampleContent& operator=(const SampleContent&) = delete;

    bool ready = false;
};

// A fixture over the sample content. A fixture that adds its own tear-down releases what it made
// first and calls this TearDown last.
class SampleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_.emplace();
        ASSERT_TRUE(content_->ready);
    }
    void TearDown() override { content_.reset(); }

private:
    std::optional<SampleContent> content_;
};

}  // namespace MatchTest
