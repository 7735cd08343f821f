/*
 * Turns play results into short display texts by computing string ids from the enum's numeric
 * value. GetResultStringID does the range check and the arithmetic, the one-argument text function
 * adds the fallback of "-", and the two-argument one builds on that text and adds a count or the
 * runs of a home run.
 */
#include "ui/units/Utility.h"

#include "base/Format.h"
#include "tables/Utility.h"

namespace Unit {

namespace {

constexpr int firstResultText = 1111001;
constexpr int extraValueText = 1111021;
// Solo, two-run, three-run and grand slam.
constexpr int homerunByRunsText = 1111022;

}  // namespace

std::optional<int> Utility::GetResultStringID(Match::GameSituationType result) {
    const int value = static_cast<int>(result);
    // Every result from HIT to CHANGE_OUT takes the id of its place, the home run included.
    if (value < 0 || value > static_cast<int>(Match::GameSituationType::CHANGE_OUT)) return std::nullopt;
    // The string table must follow the enum's order without gaps: value 0 gives 1111001 and value
    // 3 gives 1111004. Inserting an enum value in the middle shifts the text of each later result.
    return firstResultText + value;
}

std::string Utility::GetResultFromSituationType(Match::GameSituationType result) {
    const std::optional<int> id = GetResultStringID(result);
    return id ? Manage::Utility::GetString(*id) : std::string("-");
}

std::string Utility::GetResultFromSituationType(Match::GameSituationType result, int extra) {
    using S = Match::GameSituationType;
    const std::string plain = GetResultFromSituationType(result);
    const std::string extraText = extra >= 1 ? Manage::Utility::GetStringFormat(extraValueText, extra) : std::string();
    // The first group ignores extra, and the second appends the formatted count after a space.
    switch (result) {
        case S::E:
        case S::SB:
        case S::CS:
        case S::OOB:
        case S::PKO:
        case S::SO:
        case S::AO:
        case S::GDP:
        case S::TP:
        case S::CHANGE_IN:
        case S::CHANGE_OUT:
            return plain;
        case S::HIT:
        case S::HIT_2B:
        case S::HIT_3B:
        case S::BB:
        case S::HBP:
        case S::SF:
        case S::SAC:
        case S::GO:
            return Text::Format("{0} {1}", plain, extraText);
        case S::HR:
            // One run gives 1111022 and four give 1111025. Counts outside 1 to 4 have no id here
            // and fall back to the plain home run text.
            if (extra >= 1 && extra <= 4) return Manage::Utility::GetString(homerunByRunsText + extra - 1);
            return plain;
        default:
            return "-";
    }
}

}  // namespace Unit
