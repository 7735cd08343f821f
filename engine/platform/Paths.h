#pragma once

#include <string>

namespace Engine {

// The application's folders. Each has a default and a setter (an empty text restores the
// default). The persistent and cache folders are created, owner-only (0700), when first asked
// for. Callable from any thread.
class Paths {
public:
    // $XDG_DATA_HOME/vesk, else ~/.local/share/vesk: preferences, the game log, saved ids.
    static std::string persistentDataPath();
    // The content folder the build was configured with (the checkout's data/ by default), so it
    // does not depend on where the executable or the working folder are.
    static std::string dataPath();
    // dataPath()/StreamingAssets.
    static std::string streamingAssetsPath();
    // $XDG_CACHE_HOME/vesk, else ~/.cache/vesk.
    static std::string temporaryCachePath();
    // $XDG_DATA_HOME/name, else ~/.local/share/name: the data folder of another program of the
    // project (the local server's store). Not created here.
    static std::string userDataPath(const std::string& name);

    static void SetPersistentDataPath(std::string path);
    static void SetDataPath(std::string path);
    static void SetStreamingAssetsPath(std::string path);
    static void SetTemporaryCachePath(std::string path);

    // Every folder back to its default.
    static void Reset();
};

}  // namespace Engine
