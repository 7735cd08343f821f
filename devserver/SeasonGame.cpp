/*
 * Simulates a nine-inning game from a seed, one plate appearance at a time, while keeping the line
 * score and each player's figures. Play in the header drives it: BeginHalf clears the half,
 * PlayAppearance rolls an outcome and books it, and Finish adds the figures that depend on the
 * final score. half_ is also the index of the batting side, 0 away and 1 home, so 1 - half_ is the
 * side in the field. The same seed and lineups give the same game.
 */
#include "devserver/SeasonGame.h"

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"

namespace DevServer {

namespace {

using Bat = BatterRecord::Type;
using Pitch = PitcherRecord::Type;

constexpr int Index(Bat type) { return static_cast<int>(type); }
constexpr int Index(Pitch type) { return static_cast<int>(type); }

constexpr int MaxAppearances = 12;  // a half-inning ends after so many even without three outs
constexpr int QualityStartOuts = 18;
constexpr int QualityStartRuns = 3;

}  // namespace

SeasonGame::SeasonGame(std::uint64_t seed, const SeasonLineup& away, const SeasonLineup& home)
    : state_(seed * 2862933555777941757ULL + 3037000493ULL), lineups_{away, home} {
    sides_[0].teamID = away.teamID;
    sides_[1].teamID = home.teamID;
}

// A xorshift step, then the remainder: n must be above 0 and the result lies in 0 to n - 1. Every
// call moves the state on, so adding, dropping or reordering a roll changes the rest of the game
// for a given seed.
int SeasonGame::Roll(int n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
}

// The batting order is not reset here: Side::batter carries over, so a club's next half starts
// with the man after its last batter.
void SeasonGame::BeginHalf() {
    outs_ = 0;
    bases_ = {0, 0, 0};
    halfRuns_ = 0;
    halfAppearances_ = 0;
}

bool SeasonGame::HalfGoesOn() const { return outs_ < 3 && halfAppearances_ < MaxAppearances; }

std::int32_t& SeasonGame::Figure(int side, int playerID, int index) {
    // The first access creates a line of zeros, so a player needs no setup before his first
    // figure.
    return lines_[{lineups_[side].teamID, playerID}][static_cast<std::size_t>(index)];
}

// A runner home: his run, and one more the pitcher gave up.
void SeasonGame::Score(int runner) {
    ++halfRuns_;
    if (runner != 0) ++Figure(half_, runner, Index(Bat::Runs));
    ++Figure(1 - half_, fieldingPitcher(), Index(Pitch::ER));
}

void SeasonGame::Advance(int bases, int batterID) {
    // Moves everyone one base at a time. A double with a man on second takes him to third in the
    // first step and home in the second, while the batter goes to first and then second.
    for (int step = 0; step < bases; ++step) {
        if (bases_[2] != 0) Score(bases_[2]);
        bases_ = {step == 0 ? batterID : 0, bases_[0], bases_[1]};
    }
}

// A runner moves up only when the one behind him is forced.
void SeasonGame::Walk(int batterID) {
    // Works from third base back to first, so each runner has left his base before the next is
    // written onto it.
    if (bases_[0] != 0) {
        if (bases_[1] != 0) {
            if (bases_[2] != 0) Score(bases_[2]);
            bases_[2] = bases_[1];
        }
        bases_[1] = bases_[0];
    }
    bases_[0] = batterID;
}

void SeasonGame::PlayAppearance() {
    Side& bat = sides_[half_];
    Side& field = sides_[1 - half_];
    const int batter = lineups_[half_].batters[static_cast<std::size_t>(bat.batter)];
    const int pitcher = fieldingPitcher();
    const int fielding = 1 - half_;
    strikes_ = Roll(3);
    balls_ = Roll(4);
    field.pitches += 1 + strikes_ + balls_;
    const int before = halfRuns_;
    const int roll = Roll(100);
    ++Figure(fielding, pitcher, Index(Pitch::OpponentBat));
    // A walk, rolls 80 to 87, does not count in the batter's Bat figure.
    if (roll < 80 || roll >= 88) ++Figure(half_, batter, Index(Bat::Bat));
    if (roll < 64) {
        ++outs_;
        ++Figure(fielding, pitcher, Index(Pitch::Outs));
        if (strikes_ == 2) {
            ++Figure(half_, batter, Index(Bat::StrikeOut));
            ++Figure(fielding, pitcher, Index(Pitch::PStrikeOut));
        }
    } else if (roll < 80) {
        ++Figure(half_, batter, Index(Bat::Hit1));
        ++Figure(fielding, pitcher, Index(Pitch::PHit));
        Advance(1, batter);
    } else if (roll < 88) {
        ++Figure(half_, batter, Index(Bat::Balls));
        ++Figure(fielding, pitcher, Index(Pitch::Balls));
        Walk(batter);
    } else if (roll < 96) {
        ++Figure(half_, batter, Index(Bat::Hit2));
        ++Figure(fielding, pitcher, Index(Pitch::PHit));
        Advance(2, batter);
    } else {
        ++Figure(half_, batter, Index(Bat::Homerun));
        ++Figure(fielding, pitcher, Index(Pitch::PHit));
        ++Figure(fielding, pitcher, Index(Pitch::PHomerun));
        for (const int runner : bases_)
            if (runner != 0) Score(runner);
        Score(batter);
        bases_ = {0, 0, 0};
    }
    // The runs this appearance brought in: with a man on first, a home run lifts halfRuns_ by 2.
    Figure(half_, batter, Index(Bat::RBI)) += halfRuns_ - before;
    bat.batter = (bat.batter + 1) % 9;
    bat.runs = SideRuns(half_) + halfRuns_;
    ++halfAppearances_;
    ++turns_;
    SetHalf();
}

int SeasonGame::SideRuns(int half) const {
    // Leaves out the half being played, because SetHalf has stored it since its first appearance
    // and the caller adds halfRuns_ itself; counting both would double its runs.
    int total = 0;
    for (const HalfScore& s : scores_)
        if (s.half == half && !(s.inning == inning_ && s.half == half_)) total += s.runs;
    return total;
}

void SeasonGame::SetHalf() {
    for (HalfScore& s : scores_) {
        if (s.inning == inning_ && s.half == half_) {
            s.runs = halfRuns_;
            return;
        }
    }
    scores_.push_back({inning_, half_, halfRuns_});
}

// Every batter of both lineups played the game; each pitcher threw all of it.
void SeasonGame::Finish() {
    for (int side = 0; side < 2; ++side) {
        for (const int batter : lineups_[side].batters) Figure(side, batter, Index(Bat::Game)) = 1;
        const int pitcher = lineups_[side].pitcher;
        const int allowed = sides_[1 - side].runs;
        const int mine = sides_[side].runs;
        Figure(side, pitcher, Index(Pitch::Game)) = 1;
        Figure(side, pitcher, Index(Pitch::CG)) = 1;
        // A tie after nine innings gives neither pitcher a win or a loss.
        Figure(side, pitcher, Index(Pitch::Win)) = mine > allowed ? 1 : 0;
        Figure(side, pitcher, Index(Pitch::Lose)) = mine < allowed ? 1 : 0;
        Figure(side, pitcher, Index(Pitch::SHO)) = allowed == 0 ? 1 : 0;
        Figure(side, pitcher, Index(Pitch::QS)) =
            Figure(side, pitcher, Index(Pitch::Outs)) >= QualityStartOuts && allowed <= QualityStartRuns ? 1 : 0;
    }
}

}  // namespace DevServer
