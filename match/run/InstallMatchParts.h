#pragma once

namespace Match {

class DataManager;

// Binds every production part of a match in one place: the mechanism's managers and the
// fielding and running components of its actors, the runner timelines, the play modules, the
// match flow's parts, the campaign's hand-over of match data, the commentary's view of the match
// and the queries the mechanism makes of the match. Safe to call more than once: the second call
// finds everything bound and changes nothing.
void InstallMatchParts();
// Unbinds what InstallMatchParts bound; tests use it to leave no production parts behind.
void RemoveMatchParts();
bool MatchPartsInstalled();

// The match data the last campaign stage start handed over, or null; taking it clears the slot.
// The data stays owned by whoever built it (the campaign manager).
DataManager* TakeHandedMatchData();

}  // namespace Match
