#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Progress of long work (a scene load, a bundle load, a download), shared between the
// engine code that advances it and the game code that polls or awaits it.
// Held as std::shared_ptr so either side may outlive the other.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }

    // Scene loads stop at 0.9 until this is true; other operations ignore it.
    bool allowSceneActivation = true;
    int priority = 0;

    // Called once when the operation finishes; a handler added after that is called at once.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

    // The frame in which it finished; tasks awaiting it resume in a later frame.
    int completedFrame() const { return completedFrame_; }

    // For the engine code that advances the operation.
    void SetProgress(float value) { progress_ = value; }
    void Finish();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    int completedFrame_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace Engine
