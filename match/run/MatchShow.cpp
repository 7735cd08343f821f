/*
 * Turns what a watched match presents into text lines and passes each one to the sink given at
 * construction. The event methods build their lines, with the two static formatters doing the
 * longer ones, and Write is the one way out. The only state kept between events is the last screen
 * texts, which decide whether the next screen is printed.
 */
#include "match/run/MatchShow.h"

#include "base/EnumNames.h"
#include "base/Format.h"

namespace Match {

void MatchShow::Write(const std::string& line) const {
    // A show made without a sink drops its lines here; calling an empty std::function would throw.
    if (out_) out_(line);
}

std::string MatchShow::FormatRow(const IngameDirectionConditionData& row) {
    // A camera type of one character or none is shown as "-".
    std::string text = Text::Format("row {0}/{1} {2}s", row.directionLink, row.camType.size() > 1 ? row.camType : "-",
                                    Text::Format("{0:0.0#}", row.directionTime));
    if (!row.motion.empty()) text += Text::Format(" motion {0} by {1}", row.motion, row.motionPlayer);
    if (row.SetAllDeactive) text += " clears the field";
    if (row.nextDirection != IngameDirectionType::None) text += " then " + EnumName(row.nextDirection);
    return text;
}

void MatchShow::OnDirection(IngameDirectionType type, const std::vector<const IngameDirectionConditionData*>& rows,
                            float seconds) {
    Write(Text::Format("  + cut-scene {0} ({1}s)", EnumName(type), Text::Format("{0:0.0#}", seconds)));
    for (const IngameDirectionConditionData* row : rows) {
        // A null row is skipped, and the rows after it are still written.
        if (row) Write("  +   " + FormatRow(*row));
    }
}

void MatchShow::OnCameraShot(CameraType type, std::string_view target) {
    Write("  +   shot " + EnumName(type) + (target.empty() ? std::string() : " on " + std::string(target)));
}

void MatchShow::OnCommentary(CommentarySituation situation, std::string_view file) {
    Write("  + commentary " + EnumName(situation) + ": " + std::string(file));
}

void MatchShow::OnSound(std::string_view cue) { Write("  + sound " + std::string(cue)); }

std::string MatchShow::FormatScreen(GameStateType state, const MatchScreenTexts& texts) {
    std::string line = Text::Format("  + screen [{0}] {1} | {2} | {3} | bases {4}", EnumName(state), texts.score,
                                    texts.inning, texts.count, texts.runners);
    if (!texts.hitResult.empty()) line += " | " + texts.hitResult;
    return line;
}

void MatchShow::OnScreen(GameStateType state, const MatchScreenTexts& texts) {
    // The screen is printed when it changes: most states leave it as it was.
    if (anyShown_ && texts == shown_) return;
    // The flag lets the first screen through even if its texts equal those of a freshly made
    // MatchScreenTexts. The state is not part of the comparison, so a new state with the same
    // texts prints nothing.
    anyShown_ = true;
    shown_ = texts;
    Write(FormatScreen(state, texts));
}

}  // namespace Match
