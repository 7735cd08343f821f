#pragma once

#include "engine/asset/AudioClip.h"

#include <memory>

namespace Engine {

// Whether a clip's samples are in memory. A clip is loaded until its data is released; a
// source that plays it loads it again, as the platform's decoder would.
class AudioClipData {
public:
    // True when the clip exists (its data is then loaded).
    static bool LoadAudioData(const std::shared_ptr<AudioClip>& clip);
    // True when the clip exists (its data is then released).
    static bool UnloadAudioData(const std::shared_ptr<AudioClip>& clip);
    static bool IsLoaded(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace Engine
