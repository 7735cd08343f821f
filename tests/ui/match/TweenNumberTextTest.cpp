/*
 * Checks how a number label counts from one value to another, frame by frame, and how values are
 * turned into text. The fixture puts a recording text and the tween on one object and fixes the
 * frame rate, so the exact list of written texts can be compared. The static helpers ToText and
 * Lerp are tested without a running count.
 */
#include "ui/match/TweenNumberText.h"

#include "MatchUIFixture.h"
#include "engine/loop/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TweenNumberTextTestLocal {

namespace {

using MatchUITest::RecText;
using Format = TweenNumberText::Format;

class TweenNumberTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // Frames of 0.25 s.
        Engine::Application::SetTargetFrameRate(4);
        Engine::GameObject* go = Engine::GameObject::Create("Number");
        label = go->AddComponent<RecText>();
        tween = go->AddComponent<TweenNumberText>();
    }
    void TearDown() override { Engine::Application::Reset(); }

    RecText* label = nullptr;
    TweenNumberText* tween = nullptr;
};

TEST_F(TweenNumberTextTest, CountsOneStepAFrameAndEndsOnTheTarget) {
    std::vector<double> played;
    tween->onPlay = [&](double v) { played.push_back(v); };
    Engine::Application::RunFrame();
    tween->Play(0, 100, Format::N0);
    // Each frame covers a quarter of the count, so 0 to 100 goes 25, 50, 75, 100. The two spare
    // frames prove that nothing is written after the target.
    Engine::Application::RunFrames(6);
    EXPECT_EQ(label->written, (std::vector<std::string>{"0", "25", "50", "75", "100"}));
    // The callback hears the start and the steps between, but not the final 100.
    EXPECT_EQ(played, (std::vector<double>{0, 25, 50, 75}));
}

TEST_F(TweenNumberTextTest, EqualEndsWriteAtOnceAndStartNothing) {
    tween->onPlay = [](double) { FAIL() << "no count runs"; };
    tween->Play(5, 5, Format::N0);
    Engine::Application::RunFrames(3);
    EXPECT_EQ(label->written, (std::vector<std::string>{"5"}));
    EXPECT_EQ(tween->from, 5.0);
    EXPECT_EQ(tween->to, 5.0);
}

TEST_F(TweenNumberTextTest, ZeroDurationWritesTheTargetOnly) {
    tween->duration = 0.0f;
    tween->Play(1, 2, Format::N1);
    Engine::Application::RunFrames(2);
    // The start value 1 is not written, although the ends differ.
    EXPECT_EQ(label->written, (std::vector<std::string>{"2.0"}));
}

TEST_F(TweenNumberTextTest, FormatsWithGroupsAndFixedDecimals) {
    struct Case {
        double value;
        Format format;
        const char* text;
    };
    // The value 1234.5 is an exact half and goes up to 1,235; rounding halves to even would give
    // 1,234. The sign stays in front of the first group.
    const Case cases[] = {{1234.5, Format::N0, "1,235"},       {1234.5678, Format::N2, "1,234.57"},
                          {0.26, Format::N1, "0.3"},          {-1234567.0, Format::N3, "-1,234,567.000"},
                          {999.0, Format::N0, "999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TweenNumberText::ToText(c.value, c.format), c.text);
    }
    // The fraction is clamped to 0..1: unclamped, 1.5 would give 25 and -1 would give 0.
    EXPECT_EQ(TweenNumberText::Lerp(10, 20, 1.5f), 20.0);
    EXPECT_EQ(TweenNumberText::Lerp(10, 20, -1.0f), 10.0);
}

}  // namespace

}  // namespace TweenNumberTextTestLocal
