/*
 * Checks the static UISound calls, which pass the screens' sounds on to whichever player is bound.
 * The bound player is a process-wide pointer that UISound does not own, so the fixture clears it
 * on both sides of a test. A recorder turns each call into a line of text, which lets one
 * comparison cover the arguments and the order of the calls.
 */
#include "base/sound/UISoundPlayer.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UISoundPlayerTestLocal {

namespace {

constexpr const char* Unbound = "[UISound] no UI sound player is bound (UISound::Bind)";

// Keeps each call whole, to see how the screens' calls arrive.
class CallRecorder : public IUISoundPlayer {
public:
    void PlayUISound(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime) override {
        calls.push_back(Text(type, forcePlay, fadeTime, delayTime));
    }
    void StopBGMSound() override { calls.push_back("stop music"); }

    // Used by the recorder and by the expectations alike, so the number format of to_string cannot
    // make them differ.
    static std::string Text(UIEffectSound type, bool forcePlay, float fadeTime, float delayTime) {
        return std::string(EnumName(type)) + (forcePlay ? " forced" : "") + " fade " + std::to_string(fadeTime) +
               " delay " + std::to_string(delayTime);
    }
    std::vector<std::string> calls;
};

class UISoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        UISound::Bind(nullptr);
    }
    void TearDown() override {
        // A player local to the test has been destroyed by now, so its pointer must not stay bound
        // for the tests that follow.
        UISound::Bind(nullptr);
        Engine::Debug::SetConsoleEnabled(true);
    }
};

TEST_F(UISoundTest, ABoundPlayerGetsForcedSoundsWithoutFadeOrDelayAndTheMusicStop) {
    CallRecorder player;
    UISound::Bind(&player);
    Engine::LogCapture log;
    UISound::Play(UIEffectSound::Cancel);
    UISound::StopMusic();
    UISound::Play(UIEffectSound::Ok);
    // Play takes just the sound; the forced flag and the two zeros are filled in on the way to the
    // player.
    EXPECT_EQ(player.calls, (std::vector<std::string>{CallRecorder::Text(UIEffectSound::Cancel, true, 0.0f, 0.0f),
                                                      "stop music",
                                                      CallRecorder::Text(UIEffectSound::Ok, true, 0.0f, 0.0f)}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UISoundTest, UnboundEachCallPlaysNothingAndTheMissingPlayerIsLoggedOnceUntilTheNextBind) {
    CallRecorder player;
    Engine::LogCapture log;
    UISound::Play(UIEffectSound::Ok);
    UISound::StopMusic();
    // Two calls missed a player, yet there is one message: the first miss is reported and the
    // second stays quiet.
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{Unbound});

    // A player that comes and goes: its calls reach it, and the next miss is told again.
    UISound::Bind(&player);
    UISound::Play(UIEffectSound::Ok);
    UISound::Bind(nullptr);
    UISound::Play(UIEffectSound::Cancel);
    EXPECT_EQ(player.calls.size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{Unbound, Unbound}));
}

}  // namespace

}  // namespace UISoundPlayerTestLocal
