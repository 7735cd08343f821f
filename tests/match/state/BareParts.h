#pragma once

#include "match/hub/MatchParts.h"
#include "match/hub/Module.h"
#include "match/skills/ISkillMatchLink.h"
#include "tests/mechanism/HubParts.h"

#include <utility>

namespace MatchTest {

// Parts for a match manager that builds none of its own: no players, sound, resources, action
// sink, skill link, play modules, late team work or mechanism managers, so a test sees only what
// it gives. The given parts stay as they are.
inline Match::MatchParts Bare(Match::MatchParts parts = {}) {
    auto none = [](auto& factory, auto made) {
        if (!factory) factory = made;
    };
    none(parts.playerMgr, [](Match::GameManager*) { return std::unique_ptr<Match::IPlayerManager>(); });
    none(parts.sound, [] { return std::unique_ptr<Match::IGameSound>(); });
    none(parts.rescCaching, [] { return std::unique_ptr<Match::IMatchResources>(); });
    none(parts.actionSink,
         [](Match::GameManager*) { return std::unique_ptr<Vesk::Mechanism::CallBackManager::Action>(); });
    none(parts.skillLink, [](Match::GameManager*) { return std::unique_ptr<Match::ISkillMatchLink>(); });
    none(parts.module, [](Match::PlayModuleType, Match::GameManager&) { return std::unique_ptr<Match::Module>(); });
    none(parts.teamLateUpdate, [](Match::Team&) {});
    parts.mechanism = MechanismTest::OnlyGiven(std::move(parts.mechanism));
    return parts;
}

}  // namespace MatchTest
