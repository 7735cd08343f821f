#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace DevServer {

// The players a club sends out in the local server's season games: nine batters in batting
// order and the pitcher who throws the whole game (player table ids).
struct SeasonLineup {
    int teamID = 0;
    std::array<int, 9> batters{};
    int pitcher = 0;
};

// The figures of every player of a season game by club and player id, in the order of the season
// record's 18 values: a batter's BatterRecord counters, a pitcher's PitcherRecord counters.
using SeasonLines = std::map<std::pair<int, int>, std::array<std::int32_t, 18>>;

// The local server's own game: a seeded sequence of plate appearances, half-inning by
// half-inning, with the box score of every player who played.
class SeasonGame {
public:
    struct Side {
        int teamID = 0;
        int runs = 0;
        int batter = 0;
        int pitches = 0;
    };
    struct HalfScore {
        int inning = 0;
        int half = 0;
        int runs = 0;
    };

    SeasonGame(std::uint64_t seed, const SeasonLineup& away, const SeasonLineup& home);

    // Plays the game; `turn` sees the state after every plate appearance.
    template <class Turn>
    void Play(const Turn& turn) {
        for (inning_ = 1; inning_ <= 9; ++inning_) {
            for (half_ = 0; half_ < 2; ++half_) {
                if (inning_ == 9 && half_ == 1 && sides_[1].runs > sides_[0].runs) return Finish();
                BeginHalf();
                while (HalfGoesOn()) {
                    PlayAppearance();
                    turn(*this);
                }
            }
        }
        Finish();
    }

    const std::array<Side, 2>& sides() const { return sides_; }
    const std::vector<HalfScore>& scores() const { return scores_; }
    // The runners on first, second and third base (0: empty).
    const std::array<int, 3>& bases() const { return bases_; }
    int fieldingPitcher() const { return lineups_[1 - half_].pitcher; }
    int pitcherOf(int side) const { return lineups_[side].pitcher; }
    int inning() const { return inning_; }
    int half() const { return half_; }
    int outs() const { return outs_; }
    int strikes() const { return strikes_; }
    int balls() const { return balls_; }
    int turns() const { return turns_; }
    // Every player who played; complete once the game has been played.
    const SeasonLines& lines() const { return lines_; }

private:
    int Roll(int n);
    void BeginHalf();
    bool HalfGoesOn() const;
    void PlayAppearance();
    void Score(int runner);
    void Advance(int bases, int batterID);
    void Walk(int batterID);
    int SideRuns(int half) const;
    void SetHalf();
    std::int32_t& Figure(int side, int playerID, int index);
    void Finish();

    std::uint64_t state_;
    std::array<SeasonLineup, 2> lineups_;
    std::array<Side, 2> sides_{};
    std::vector<HalfScore> scores_;
    std::array<int, 3> bases_{};
    SeasonLines lines_;
    int halfRuns_ = 0;
    int halfAppearances_ = 0;
    int inning_ = 1;
    int half_ = 0;
    int outs_ = 0;
    int strikes_ = 0;
    int balls_ = 0;
    int turns_ = 0;
};

}  // namespace DevServer
