#pragma once

#include "match/direction/DirectionStage.h"
#include "match/presentation/GameDirection.h"
#include "match/presentation/PresentationRandom.h"

namespace Match {

// Holds the stage ahead of the direction that plays on it, so the stage is built first and
// goes last.
struct DirectionStageHolder {
    explicit DirectionStageHolder(DirectionStage::Parts parts) : stage(parts) {}
    DirectionStage stage;
};

// The in-game direction of a running match: the cut-scenes played on a stage over that match.
// Made by the match's owner through the direction slot; owned by the match manager.
class MatchDirection : private DirectionStageHolder, public GameDirection {
public:
    explicit MatchDirection(DirectionStage::Parts parts)
        : DirectionStageHolder(parts), GameDirection(&stage, PresentationRandomRange(), parts.watcher) {}
};

}  // namespace Match
