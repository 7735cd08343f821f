#pragma once

namespace Match {

// The mechanism's managers, actor parts, runner timelines and the batter's named calls, bound
// for the matches the game-play scene builds. Binding again changes nothing; the removal leaves
// the mechanism's own defaults.
void InstallMechanismParts();
void RemoveMechanismParts();

}  // namespace Match
