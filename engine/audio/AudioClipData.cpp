/*
 * Tracks released clips in one list shared by the whole program: UnloadAudioData puts a clip on it
 * and LoadAudioData takes it off. No samples are moved or freed here.
 */
#include "engine/audio/AudioClipData.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// The clips whose data was released; weak, so a released clip that nobody holds drops out.
std::vector<std::weak_ptr<AudioClip>>& Released() {
    static std::vector<std::weak_ptr<AudioClip>> released;
    return released;
}

// Expired entries are purged on each search, so the list needs no cleanup when clips die. The
// purge can shift elements, which invalidates iterators from an earlier search.
auto FindReleased(const std::shared_ptr<AudioClip>& clip) {
    auto& released = Released();
    std::erase_if(released, [](const std::weak_ptr<AudioClip>& w) { return w.expired(); });
    return std::find_if(released.begin(), released.end(),
                        [&](const std::weak_ptr<AudioClip>& w) { return w.lock() == clip; });
}

}  // namespace

bool AudioClipData::LoadAudioData(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return false;
    // The search has its own statement, so end() is taken after the purge.
    const auto it = FindReleased(clip);
    if (it != Released().end()) Released().erase(it);
    return true;
}

bool AudioClipData::UnloadAudioData(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return false;
    if (FindReleased(clip) == Released().end()) Released().push_back(clip);
    return true;
}

bool AudioClipData::IsLoaded(const std::shared_ptr<AudioClip>& clip) {
    return clip && FindReleased(clip) == Released().end();
}

}  // namespace Engine
