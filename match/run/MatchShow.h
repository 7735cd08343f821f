#pragma once

#include "match/presentation/IPresentationWatcher.h"

#include <functional>
#include <string>

namespace Match {

// The headless show of a watched match: writes each cut-scene with its rows and shots, each
// commentary file, each sound cue and the match screen's texts whenever they change, one line
// each, as they happen, each line starting "  + " so it stands apart from the play-by-play. `vesk match --show` interleaves it with the play-by-play.
class MatchShow : public IPresentationWatcher {
public:
    using LineSink = std::function<void(const std::string&)>;

    explicit MatchShow(LineSink out) : out_(std::move(out)) {}

    void OnDirection(IngameDirectionType type, const std::vector<const IngameDirectionConditionData*>& rows,
                     float seconds) override;
    void OnCameraShot(CameraType type, std::string_view target) override;
    void OnCommentary(CommentarySituation situation, std::string_view file) override;
    void OnSound(std::string_view cue) override;
    void OnScreen(GameStateType state, const MatchScreenTexts& texts) override;

    static std::string FormatRow(const IngameDirectionConditionData& row);
    static std::string FormatScreen(GameStateType state, const MatchScreenTexts& texts);

private:
    void Write(const std::string& line) const;

    LineSink out_;
    MatchScreenTexts shown_;
    bool anyShown_ = false;
};

}  // namespace Match
