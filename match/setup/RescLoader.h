#pragma once

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "match/setup/GameResc.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Match {

// The list of load steps of a match, run all at once. Shared between the load scene that makes
// it and the match facade that keeps it as the current match's loader; steps are owned here.
class RescLoader : public std::enable_shared_from_this<RescLoader> {
public:
    RescLoader() { rescList_.reserve(5); }
    virtual ~RescLoader() = default;
    RescLoader(const RescLoader&) = delete;
    RescLoader& operator=(const RescLoader&) = delete;

    // Nothing for a missing step.
    virtual void AddResc(std::shared_ptr<IGameResc> resc);
    // Runs every step in order, steps added meanwhile included; a failed step does not stop the
    // run. True.
    virtual bool Loading();
    virtual void Break() { rescList_.clear(); }

    bool isDone() const { return isDone_; }
    int loadCount() const { return loadCount_; }
    int rescCount() const { return static_cast<int>(rescList_.size()); }
    // (steps done + 1) / (steps + 1), clamped to 0..1.
    float calcRatio() const;
    // Half the stadium scene's progress, half the steps'.
    float loadRatio() const { return (loadStaidum + calcRatio()) * 0.5f; }

    // Adds to the current match's loader; dropped when there is none.
    static void ADD(std::shared_ptr<IGameResc> gResc);
    static void ADD(RescType rcType, std::function<bool()> rcLoad);
    template <class... Args>
    static void LOG(std::string_view format, const Args&... args) {
        Engine::Debug::Log(Text::Format(format, args...));
    }
    // Local time as "mm:ss.fff".
    static std::string Now();

    // The stadium scene's load progress, 0 to 1; the load scene writes it.
    float loadStaidum = 0.0f;

protected:
    static void LogStep(std::string_view tag, int count, RescType type, bool ok);

    bool isDone_ = false;
    std::vector<std::shared_ptr<IGameResc>> rescList_;
    int loadCount_ = 0;
};

}  // namespace Match
