/*
 * Prints a match record as plain text and cross-checks its numbers, only reading the record and
 * keeping no state between calls. Rows are joined from Cell, which measures text in terminal
 * columns, and Printf, which sets the short fixed-width fields. Totals serves both halves of the
 * job: it gives the last batting row of a printed section and the sums that CheckSide compares.
 * CheckConsistency gathers faults side by side first, then adds the inning and out rules for a
 * match that ended.
 */
#include "match/run/BoxScore.h"

#include "base/Format.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>

namespace Match::BoxScore {

namespace {

// The result is cut at 255 bytes, so names of unknown length go through Cell and are joined on
// outside. Nothing converts the arguments: a std::string has to be passed as c_str(), and each
// type must match its format field.
std::string Printf(const char* format, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Hangul and the other wide scripts take two columns of a terminal.
int Columns(char32_t c) {
    // Whatever lies outside these ranges counts as one column, including combining marks and
    // characters above U+FFFF.
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
    return wide ? 2 : 1;
}

// The text left-aligned in a cell of the given columns, cut at a whole character when too long.
std::string Cell(std::string_view text, int width) {
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length, so the text is expected to be
        // UTF-8.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the first byte, and each following byte adds six
        // bits. For EA B0 80 the length is 3 and the mask 0x0F: 0xA, then 0x2B0, then 0xAC00, a
        // Hangul syllable two columns wide.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const int columns = Columns(c);
        // Tested before appending, so used never passes width and the padding count below cannot
        // go negative. With width 5, two Hangul syllables fill four columns, a third would need
        // six, and the cell ends in one space.
        if (used + columns > width) break;
        out.append(text.substr(i, std::min(length, text.size() - i)));
        used += columns;
        i += length;
    }
    out.append(static_cast<std::size_t>(width - used), ' ');
    return out;
}

std::string Half(const PlayLine& play) { return Text::Format(play.top ? "Top {0}" : "Bot {0}", play.inning); }

// Adds the first count innings. A count beyond the list is clamped to its length, and the -1 of an
// unplayed half adds nothing: {0, 2, -1} with count 3 gives 2.
int SumRuns(const std::vector<int>& innings, std::size_t count) {
    int sum = 0;
    for (std::size_t i = 0; i < std::min(count, innings.size()); ++i) sum += std::max(innings[i], 0);
    return sum;
}

// Sums the batting lines into one that prints like any batter's. Its position stays empty, which
// BattingRow pads to a blank column.
BattingLine Totals(const std::vector<BattingLine>& lines) {
    BattingLine t;
    t.name = "Totals";
    for (const BattingLine& l : lines) {
        t.plateAppearances += l.plateAppearances;
        t.atBats += l.atBats;
        t.runs += l.runs;
        t.singles += l.singles;
        t.doubles += l.doubles;
        t.triples += l.triples;
        t.homeRuns += l.homeRuns;
        t.rbi += l.rbi;
        t.walks += l.walks;
        t.hitByPitch += l.hitByPitch;
        t.sacrifices += l.sacrifices;
        t.strikeOuts += l.strikeOuts;
        t.steals += l.steals;
    }
    return t;
}

// The order and widths of the numbers must match the "Batting" heading in TeamSection. The name
// goes through Cell because %-22s pads by bytes and would shift the columns after a Hangul name.
std::string BattingRow(const BattingLine& l) {
    return "  " + Cell(l.name, 22) + Printf(" %-3s %3d %3d %3d %3d %3d %3d %3d %3d\n", l.position.c_str(), l.atBats,
                  l.runs, l.hits(), l.homeRuns, l.rbi, l.walks, l.strikeOuts, l.plateAppearances);
}

// Follows the "Pitching" heading in TeamSection, column for column. Innings come from the outs, so
// 20 outs print as 6.2.
std::string PitchingRow(const PitchingLine& l) {
    return "  " + Cell(l.name, 22) + Printf(" %5s %3d %3d %3d %3d %3d %4d  %s\n", InningsPitched(l.outs).c_str(), l.hits,
                  l.earnedRuns, l.walks, l.strikeOuts, l.homeRuns, l.pitches, l.decision.c_str());
}

std::string TeamSection(const TeamBox& team) {
    std::string out = team.name + "\n";
    out += Printf("  %-22s %-3s %3s %3s %3s %3s %3s %3s %3s %3s\n", "Batting", "Pos", "AB", "R", "H", "HR", "RBI", "BB",
                  "SO", "PA");
    for (const BattingLine& l : team.batting) out += BattingRow(l);
    out += BattingRow(Totals(team.batting));
    out += Printf("  %-22s %5s %3s %3s %3s %3s %3s %4s  %s\n", "Pitching", "IP", "H", "ER", "BB", "SO", "HR", "NP",
                  "Dec");
    for (const PitchingLine& l : team.pitching) out += PitchingRow(l);
    return out;
}

// The side's own faults: its runs, hits and plate appearances against its lines and plays.
void CheckSide(const MatchRecord& record, const TeamBox& team, bool top, std::vector<std::string>& faults) {
    // The runs are held against two independent sources, the line score and the batters' own runs,
    // so each mismatch gets its own text.
    const BattingLine totals = Totals(team.batting);
    const int lineRuns = SumRuns(team.inningRuns, team.inningRuns.size());
    if (lineRuns != team.runs)
        faults.push_back(Text::Format("{0}: {1} runs but the line score adds to {2}", team.name, team.runs, lineRuns));
    if (totals.runs != team.runs)
        faults.push_back(Text::Format("{0}: {1} runs but the batters scored {2}", team.name, team.runs, totals.runs));
    if (totals.hits() != team.hits)
        faults.push_back(Text::Format("{0}: {1} hits but the batters have {2}", team.name, team.hits, totals.hits()));
    // Checked batter by batter, since in the totals one batter's surplus could cancel another's
    // shortage. Four at-bats and a walk must make five plate appearances.
    for (const BattingLine& l : team.batting) {
        const int accounted = l.atBats + l.walks + l.hitByPitch + l.sacrifices;
        if (accounted != l.plateAppearances)
            faults.push_back(Text::Format("{0}: {1} has {2} plate appearances but {3} at-bats, walks, hit-by-pitch "
                                          "and sacrifices",
                                          team.name, l.name, l.plateAppearances, accounted));
    }
    // Steals, pick-offs and substitutions are also in the plays, so only lines marked as plate
    // appearances count. The away side bats in the top half, which is why CheckConsistency passes
    // true for it.
    const auto played = std::count_if(record.plays.begin(), record.plays.end(),
                                      [top](const PlayLine& p) { return p.plateAppearance && p.top == top; });
    if (played != totals.plateAppearances)
        faults.push_back(Text::Format("{0}: {1} plate appearances in the play-by-play but {2} in the box score",
                                      team.name, played, totals.plateAppearances));
}

int PitchedOuts(const TeamBox& team) {
    return std::accumulate(team.pitching.begin(), team.pitching.end(), 0,
                           [](int sum, const PitchingLine& l) { return sum + l.outs; });
}

// Three outs in every half but a deciding last one, and no half after the game was decided.
void CheckFinishedGame(const MatchRecord& record, std::vector<std::string>& faults) {
    const TeamBox& away = record.away;
    const TeamBox& home = record.home;
    // The away side bats in every inning, so the length of its list is the number of innings. Each
    // side's outs are recorded by the other side's batting halves: home pitchers work the tops,
    // away pitchers the bottoms.
    const int innings = static_cast<int>(away.inningRuns.size());
    int topHalves = innings;
    int bottomHalves = 0;
    bool walkOff = false;
    for (int i = 0; i < static_cast<int>(home.inningRuns.size()); ++i) {
        if (home.inningRuns[i] < 0) continue;
        ++bottomHalves;
        const std::size_t through = static_cast<std::size_t>(i) + 1;
        const int awayThrough = SumRuns(away.inningRuns, through);
        // The home side was level or behind before this half and ahead after it. Trailing 2 to 3
        // and scoring two in the ninth gives 2 <= 3 and 4 > 3, so the half was won while batting.
        const bool wonInTheHalf = SumRuns(home.inningRuns, static_cast<std::size_t>(i)) <= awayThrough &&
                                  SumRuns(home.inningRuns, through) > awayThrough;
        // Taking the lead ends a game only in the last inning played, and not before the scheduled
        // length. A lead taken in the fifth leaves that half at its full three outs.
        if (i + 1 >= record.scheduledInnings && i + 1 == innings && wonInTheHalf) walkOff = true;
    }
    const int homeOuts = PitchedOuts(home);
    if (homeOuts != 3 * topHalves)
        faults.push_back(Text::Format("{0} pitched {1} outs in {2} top halves", home.name, homeOuts, topHalves));
    const int awayOuts = PitchedOuts(away);
    const int fullBottoms = walkOff ? bottomHalves - 1 : bottomHalves;
    // A walk-off half stops with none, one or two out. With nine bottoms the away pitchers then
    // need 24 to 26 outs, otherwise exactly 27; if the ninth bottom was not played, eight halves
    // need exactly 24.
    if (walkOff ? (awayOuts < 3 * fullBottoms || awayOuts > 3 * fullBottoms + 2) : awayOuts != 3 * fullBottoms)
        faults.push_back(Text::Format("{0} pitched {1} outs in {2} bottom halves", away.name, awayOuts, bottomHalves));
    for (int i = 0; i < innings; ++i) {
        const bool last = i + 1 == innings;
        const std::size_t through = static_cast<std::size_t>(i) + 1;
        const int awayThrough = SumRuns(away.inningRuns, through);
        const int homeBefore = SumRuns(home.inningRuns, static_cast<std::size_t>(i));
        const bool bottomPlayed = i < static_cast<int>(home.inningRuns.size()) && home.inningRuns[i] >= 0;
        // From the scheduled inning on, a home side that leads once the top half is over does not
        // bat again.
        if (i + 1 >= record.scheduledInnings && homeBefore > awayThrough && bottomPlayed)
            faults.push_back(Text::Format("{0} batted in inning {1} already leading", home.name, i + 1));
        // Another inning needs a tie after this one. The text names the inning that followed:
        // unequal scores after the ninth, index 8, report inning 10.
        if (!last && i + 1 >= record.scheduledInnings && SumRuns(home.inningRuns, through) != awayThrough)
            faults.push_back(Text::Format("inning {0} was played after the game was decided", i + 2));
    }
}

}  // namespace

std::string InningsPitched(int outs) { return Text::Format("{0}.{1}", outs / 3, outs % 3); }

std::string FormatPlay(const PlayLine& play) {
    std::string line = Half(play) + "  ";
    if (play.plateAppearance) {
        line += Cell(play.batter, 22) + Printf(" %2d P  %-4s", play.pitches, play.result.c_str());
    } else {
        // Seven blanks replace the pitch count of the other branch, so the result column lines up
        // for plays between plate appearances.
        line += Cell(play.batter, 22) + Printf("       %-4s", play.result.c_str());
    }
    line += Text::Format(play.outs == 1 ? "  bases {0}  {1} out" : "  bases {0}  {1} outs", play.runners, play.outs);
    if (play.runs > 0) line += Text::Format(play.runs == 1 ? "  {0} run scores" : "  {0} runs score", play.runs);
    return line;
}

std::string FormatLineScore(const MatchRecord& record) {
    // The longer list sets the width, so a side with fewer entries still gets an X in each
    // remaining column.
    const std::size_t innings = std::max(record.away.inningRuns.size(), record.home.inningRuns.size());
    std::string out = Printf("%-16s", "");
    for (std::size_t i = 0; i < innings; ++i) out += Printf("%3zu", i + 1);
    out += "    R  H  E\n";
    for (const TeamBox* team : {&record.away, &record.home}) {
        out += Cell(team->name, 16);
        for (std::size_t i = 0; i < innings; ++i) {
            const bool played = i < team->inningRuns.size() && team->inningRuns[i] >= 0;
            // Three characters wide like the inning numbers above it; a different width would push
            // R, H and E out from under their headings.
            out += played ? Printf("%3d", team->inningRuns[i]) : std::string("  X");
        }
        out += Printf(" %4d%3d%3d\n", team->runs, team->hits, team->errors);
    }
    return out;
}

std::string FormatBoxScore(const MatchRecord& record) { return TeamSection(record.away) + "\n" + TeamSection(record.home); }

std::vector<std::string> CheckConsistency(const MatchRecord& record) {
    std::vector<std::string> faults;
    CheckSide(record, record.away, true, faults);
    CheckSide(record, record.home, false, faults);
    if (record.ended) CheckFinishedGame(record, faults);
    return faults;
}

}  // namespace Match::BoxScore
