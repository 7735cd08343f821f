#pragma once

#include "engine/log/Debug.h"
#include "match/run/MatchRunner.h"

#include <string>

namespace MatchTest {

// Loads the content afresh and lets it go again, so the tests neither lean on nor leave behind
// the tables and match parts of other tests in the same process.
class FreshContent {
public:
    FreshContent() {
        Engine::Debug::SetConsoleEnabled(false);
        Match::MatchRunner::ReleaseContent();
        ready = Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data");
    }
    ~FreshContent() {
        Match::MatchRunner::ReleaseContent();
        Engine::Debug::SetConsoleEnabled(true);
    }
    FreshContent(const FreshContent&) = delete;
    FreshContent& operator=(const FreshContent&) = delete;

    bool ready = false;
};

}  // namespace MatchTest
