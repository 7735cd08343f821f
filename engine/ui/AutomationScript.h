#pragma once

#include "engine/log/Debug.h"
#include "engine/math/Vector2.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// A script of UI steps the headless client follows between frames, one step per line:
//   wait-path PATH [SECONDS]      until an active object of that path or name exists
//   wait-log TEXT...              until a logged line holds the text (since the last step)
//   press PATH                    waits for the object, then presses it
//   press-if PATH SECONDS         presses the object if it comes within the seconds; goes on
//                                 without it once the seconds pass or a later step's object shows
//   drag PATH DX DY [FRAMES]      waits for the object, then drags from its centre (at most
//                                 MaxDragFrames frames, which the drag runs in one go)
//   type PATH TEXT...             waits for the input field, then types and submits
//   read PATH                     waits for the object, then logs its shown texts in tree order
//                                 ("[Automation] read PATH : text | text")
//   wait SECONDS                  lets that much wall time pass
//   timeout SECONDS               the wait of the following steps (default 30)
//   dump                          logs every visible object (to write the next steps by)
//   quit                          ends the script
// Blank lines and lines starting with '#' are skipped. Waits count wall time: the network does.
// Numbers are finite, so every wait ends.
class AutomationScript {
public:
    enum class Kind { WaitPath, WaitLog, Press, PressIf, Drag, Type, Read, Wait, Timeout, Dump, Quit };
    static constexpr int MaxDragFrames = 600;
    // The texts shown at and below the object, in tree order, joined by " | ".
    static std::string ShownTexts(const GameObject& object);
    struct Step {
        Kind kind = Kind::Quit;
        std::string target;
        std::string text;
        Vector2 delta;
        int frames = 10;
        double seconds = 0.0;
        int line = 0;
    };

    // Nothing, with the problem named (line and what is wrong), when a line cannot be read.
    static std::optional<std::vector<Step>> Parse(std::string_view text, std::string& problem);
    static std::optional<std::vector<Step>> Load(const std::filesystem::path& file, std::string& problem);

    explicit AutomationScript(std::vector<Step> steps);
    ~AutomationScript();
    AutomationScript(const AutomationScript&) = delete;
    AutomationScript& operator=(const AutomationScript&) = delete;

    // Runs what can run now; call once between frames. Presses and drags run frames themselves.
    void Update();
    bool finished() const { return next_ >= steps_.size() || failed_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

private:
    using Clock = std::chrono::steady_clock;
    bool Run(const Step& step);
    void Fail(const Step& step, const std::string& why);
    bool LogSeen(std::string_view text);
    bool NextTargetShown() const;

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool failed_ = false;
    std::string failure_;
    double timeout_ = 30.0;
    std::optional<Clock::time_point> stepStart_;
    // Lines logged since the last step ended; the listener may run on any thread.
    struct Lines {
        std::mutex mutex;
        std::deque<std::string> lines;
    };
    std::shared_ptr<Lines> lines_;
    LogListenerToken token_ = 0;
};

}  // namespace Engine
