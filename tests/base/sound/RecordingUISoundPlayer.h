#pragma once

#include "base/sound/UISoundPlayer.h"

#include <vector>

// The screens' sound player of a test: bound while it lives, it keeps the UI sounds asked for
// (by number) and counts the music stops.
class RecordingUISoundPlayer : public IUISoundPlayer {
public:
    RecordingUISoundPlayer() { UISound::Bind(this); }
    ~RecordingUISoundPlayer() override {
        if (UISound::Bound() == this) UISound::Bind(nullptr);
    }
    RecordingUISoundPlayer(const RecordingUISoundPlayer&) = delete;
    RecordingUISoundPlayer& operator=(const RecordingUISoundPlayer&) = delete;

    void PlayUISound(UIEffectSound type, bool, float, float) override { sounds.push_back(static_cast<int>(type)); }
    void StopBGMSound() override { ++musicStops; }

    std::vector<int> sounds;
    int musicStops = 0;
};
