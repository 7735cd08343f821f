/*
 * Checks the simulated screen and the quality levels, both held in static state that is reset
 * around each test. The screen tests send sizes and resolution requests and read back the
 * resulting size, safe area and request log. The quality test switches levels and looks at the
 * shadow setting each one brings.
 */
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScreenQualityTestLocal {

using Engine::QualitySettings;
using Engine::Rect;
using Engine::ResolutionRequest;
using Engine::Screen;
using Engine::ShadowQuality;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

}  // namespace

TEST_F(ScreenTest, ResolutionRequestsAreRecordedAndApplied) {
    Engine::LogCapture capture;
    const bool console = Engine::Debug::ConsoleEnabled();
    // The refused request below logs a warning; the console is silenced while the capture still
    // counts it.
    Engine::Debug::SetConsoleEnabled(false);
    Screen::SetSize(2400, 1080);
    Screen::SetResolution(1600, 720, true);
    Screen::SetResolution(0, 0, false);  // refused: the size stays
    Engine::Debug::SetConsoleEnabled(console);

    // A refused request is recorded too, and its full-screen flag takes effect although its size
    // doesn't: the flag ends up false while the size stays 1600x720.
    EXPECT_EQ(Screen::resolutionRequests(),
              (std::vector<ResolutionRequest>{{1600, 720, true}, {0, 0, false}}));
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(capture.Count(Engine::LogType::Warning), 1u);
}

TEST_F(ScreenTest, SafeAreaCoversTheScreenUnlessSetAndScalesWithIt) {
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
    Screen::SetSize(2400, 1080);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080));
    Screen::SetSafeArea(Rect(120, 0, 2160, 1080));
    EXPECT_EQ(Screen::safeArea(), Rect(120, 0, 2160, 1080));
    Screen::SetResolution(1600, 720, true);
    // The area shrinks with the screen by 1600/2400 = 2/3, so 120 becomes 80, 2160 becomes 1440
    // and 1080 becomes 720.
    EXPECT_EQ(Screen::safeArea(), Rect(80, 0, 1440, 720));
}

TEST(QualitySettings, LevelPresetsApplyAndSettingsMayBeChangedAfter) {
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::names(),
              (std::vector<std::string>{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}));
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    QualitySettings::SetShadows(ShadowQuality::HardOnly);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    QualitySettings::SetQualityLevel(3);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::All);  // the new level's preset
    // Levels outside the six names are clamped to the nearest end: 42 gives 5 and -1 gives 0.
    QualitySettings::SetQualityLevel(42);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(Engine::ToString(ShadowQuality::HardOnly), "HardOnly");
    QualitySettings::Reset();
}

}  // namespace ScreenQualityTestLocal
