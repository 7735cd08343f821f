#pragma once

#include "ui/framework/ScreenAnswers.h"

#include <any>
#include <functional>
#include <memory>

namespace Bench {

// The boxes' answers come from no server in a benchmark: the frames measured are the boxes' own.
class NoAnswers : public IAnswerSource {
public:
    void On(UI, Net::PROTOCOL_TYPE, std::function<void(const std::any&)>) override {}
    void Clear(UI) override {}

    static ScreenAnswers For(UI screen) { return ScreenAnswers(std::make_shared<NoAnswers>(), screen); }
};

}  // namespace Bench
