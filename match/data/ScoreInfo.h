#pragma once

#include <optional>
#include <vector>

namespace Match {

// Runs per inning of one side, one entry per inning that has one, in the order made.
class ScoreInfo {
public:
    struct InningScore {
        int inning = 0;
        int score = 0;
        bool operator==(const InningScore&) const = default;
    };

    explicit ScoreInfo(int capacity = 1);

    const InningScore* FindScoreInfo(int inning) const;
    void SetInningScore(int inning, int score);
    void AddInningScore(int inning, int score);
    int GetInningScore(int inning) const;
    int GetTotalScore() const;
    ScoreInfo Clone() const { return *this; }

    std::vector<InningScore> scores;

private:
    InningScore* Find(int inning);
};

}  // namespace Match
