#pragma once

#include "match/camera/CameraData.h"
#include "tables/presentation/CommentarySituation.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"
#include "tables/presentation/IngameDirectionType.h"

#include "match/hub/GameStateType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Match {

// What the match screen shows at a moment: the score, the inning, the count, the runners on
// base and the hit-result panel (empty while it is hidden).
struct MatchScreenTexts {
    std::string score;
    std::string inning;
    std::string count;
    std::string runners;
    std::string hitResult;

    bool operator==(const MatchScreenTexts&) const = default;
};

// Hears what a watching player sees and hears of a match, as it happens: each cut-scene with its
// rows and length, each shot a cut-scene takes, each commentary file and each sound cue. The
// headless show prints it; a match without a watcher tells nobody. Not owned by the match.
class IPresentationWatcher {
public:
    virtual ~IPresentationWatcher() = default;
    virtual void OnDirection(IngameDirectionType type, const std::vector<const IngameDirectionConditionData*>& rows,
                             float seconds) = 0;
    // The target is the name of the object the shot aims at, empty for none.
    virtual void OnCameraShot(CameraType type, std::string_view target) = 0;
    virtual void OnCommentary(CommentarySituation situation, std::string_view file) = 0;
    virtual void OnSound(std::string_view cue) = 0;
    // A state of the match begins, with what the screen shows then.
    virtual void OnScreen(GameStateType state, const MatchScreenTexts& texts) = 0;
};

}  // namespace Match
