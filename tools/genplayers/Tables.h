#pragma once

#include "tools/genplayers/Cards.h"

#include <filesystem>

namespace GenPlayers {

// "Player" and its companion tables, the scouting reports, one row of each per card.
bool WritePlayerTables(const SampleSet& set, const std::filesystem::path& folder);
// The kinds, emblems, bands, ratings, positions, lineup slots, grades, pitches, conditions and
// the correction vectors.
bool WriteDefinitionTables(const std::filesystem::path& folder);
// Rows to add to the string tables "StringPlayer" and "String": the players' names and the
// texts the definition tables name by id.
bool WriteStringRows(const SampleSet& set, const std::filesystem::path& folder);

}  // namespace GenPlayers
