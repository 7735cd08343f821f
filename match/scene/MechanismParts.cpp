/*
 * Connects the match to the mechanism layer by registering factories and callbacks in the
 * mechanism's static and shared objects. InstallMechanismParts first sets what builds the managers
 * and actor parts, then binds the delayed hit calls and the score source. RemoveMechanismParts
 * clears the same places, so a binding added to one needs its counterpart in the other.
 */
#include "match/scene/MechanismParts.h"

#include "engine/log/Debug.h"
#include "match/flow/Instance.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DNextPlayActions.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/defense/DefenseRunTagPlays.h"
#include "mechanism/field/FieldQueries.h"
#include "mechanism/formation/DFieldFormationManager.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/OffenseFunctions.h"
#include "mechanism/offense/OffenseManager.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerTimelines.h"
#include "mechanism/umpire/JudgeManager.h"

#include <memory>
#include <string>

namespace Match {

namespace {

namespace M = Vesk::Mechanism;

void InstallMechanism() {
    M::DefenseManager::Parts defense;
    // The other sub-managers are built in by the defence manager when no factory replaces them.
    defense.fieldFormation = M::DFieldFormationManager::Factory();
    M::DefenseManager::SetParts(std::move(defense));

    // These are recipes, not managers: each lambda makes a new manager when called and hands its
    // ownership to the caller.
    M::Instance::ManagerFactories managers;
    managers.defense = [] {
        // Kept as the concrete type until the throw receiver is linked, then moved into the
        // interface pointer. The link is made only if both sub-managers exist.
        auto dm = std::make_unique<M::DefenseManager>();
        // Received throws for a fielder who holds the ball are played by the next-play actions.
        if (dm->LATER_PLAYS() && dm->NEXT_PLAY_ACTIONS()) dm->LATER_PLAYS()->SetThrowReceiver(dm->NEXT_PLAY_ACTIONS());
        return std::unique_ptr<M::IDefenseManager>(std::move(dm));
    };
    managers.ball = [] { return std::unique_ptr<M::IBallManager>(std::make_unique<M::BallManager>()); };
    managers.offense = [] { return std::unique_ptr<M::IOffenseManager>(std::make_unique<M::OffenseManager>()); };
    managers.judge = [] { return std::unique_ptr<M::IJudgeManager>(std::make_unique<M::JudgeManager>()); };
    M::Instance::SetFactories(std::move(managers));

    // Each call makes a fresh part, so actors do not share a DPlayer or a RunnerAI.
    M::Actor::SetPartFactories({[](M::Actor&) { return std::shared_ptr<M::IDPlayer>(std::make_shared<M::DPlayer>()); },
                                [](M::Actor&) { return std::shared_ptr<M::IRunnerAI>(std::make_shared<M::RunnerAI>()); }});
    M::InstallRunnerTimelines();
}

// The batter's hit steps name the offence's calls; they run on the defence clock.
void BindMechanismQueries() {
    M::FieldQueries::Get().invoke = [](const char* name, float delay) {
        const std::string key = name ? name : "";
        M::InvokeFunc call;
        if (key == "offense_OnHit") {
            // The manager is looked up when the delayed call runs, not when it is queued, so the
            // call does nothing if there is no offence manager by then.
            call = [] {
                if (M::IOffenseManager* offense = M::Instance::OFFENSE_MANAGER()) offense->OnHit();
            };
        } else if (key == "offense_OnRun") {
            call = [] {
                if (M::IOffenseManager* offense = M::Instance::OFFENSE_MANAGER()) offense->OnRun();
            };
        } else {
            // An unknown or null name ends here, before Invoke, because no function has been
            // chosen for it to run.
            Engine::Debug::LogWarning("[Match] no delayed call is named " + key);
            return;
        }
        M::DInvokeManager::Invoke(key, std::move(call), delay);
    };
    // Functions are handed over instead of numbers, so a score is read from the match at the
    // moment it is asked for.
    M::OffenseFunctions::Default().SetScoreSource([] { return Instance::MatchInfo::homeScore(); },
                                                  [] { return Instance::MatchInfo::awayScore(); });
}

}  // namespace

void InstallMechanismParts() {
    InstallMechanism();
    BindMechanismQueries();
}

void RemoveMechanismParts() {
    M::DefenseManager::SetParts({});
    M::Instance::SetFactories({});
    M::Actor::SetPartFactories({});
    M::RunnerAI::SetTimelineFactories({});
    // The lambda is dropped, so code that calls invoke has to test it first once the parts are
    // removed.
    M::FieldQueries::Get().invoke = nullptr;
    M::OffenseFunctions::Default().SetScoreSource(nullptr, nullptr);
}

}  // namespace Match
