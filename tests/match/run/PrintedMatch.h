#pragma once

#include "boot/scenes/MatchRunner.h"
#include "match/run/BoxScore.h"

#include <string>

namespace MatchTest {

// What `vesk match` prints for these options: the play-by-play, the line score and the box score.
inline std::string PrintedMatch(const Match::MatchOptions& options) {
    Match::MatchRunner runner(options);
    std::string text;
    const Match::MatchRecord record =
        runner.Play([&](const Match::PlayLine& play) { text += Match::BoxScore::FormatPlay(play) + "\n"; });
    return text + Match::BoxScore::FormatLineScore(record) + Match::BoxScore::FormatBoxScore(record);
}

}  // namespace MatchTest
