/*
 * Gives tests the fielders' and runners' animator controllers, loaded from the resources, and
 * helpers to look into their graphs. SetUp points the resource root at the source tree, loads both
 * and counts what was logged; a missing controller is a fatal failure there, so the test body does
 * not run and Graph can dereference without a null check.
 */
#pragma once

#include "appearance/ResourcePathConfig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerGraph.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "tests/tables/MatchTableFixture.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

// The fielders' and the runners' controllers of the built-in resources, loaded as the players'
// resource loader loads them, with the sample motion tables on request.
class PlayerControllerFixture : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        // Opened after the base setup, so the count covers just the two loads. Errors and warnings
        // are added into one number that a test can require to be zero.
        Engine::LogCapture log;
        defender = Load(ResourcePathConfig::g_AniCtrlDefender);
        attacker = Load(ResourcePathConfig::g_AniCtrlOffense);
        loadProblems = log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning);
        ASSERT_NE(defender, nullptr);
        ASSERT_NE(attacker, nullptr);
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previousRoot_);
        MatchTableFixture::TearDown();
    }

public:
    // Returns null for an unknown name. The pointer leads into the parameter list of g and is good
    // just as long as that graph. It is public because free functions outside the fixture call it
    // too.
    static const Engine::AnimatorControllerParameter* Parameter(const Engine::ControllerGraph& g,
                                                                std::string_view name) {
        const int i = g.FindParameter(Engine::Animator::StringToHash(name));
        return i < 0 ? nullptr : &g.parameters[static_cast<std::size_t>(i)];
    }

protected:
    static std::shared_ptr<Engine::AnimatorController> Load(std::string_view path) {
        return Engine::AnimatorController::FromAsset(Engine::Resources::Load<Engine::ControllerAsset>(std::string(path)));
    }

    // The reference leads into the controller, so the controller has to outlive its use.
    static const Engine::ControllerGraph& Graph(const std::shared_ptr<Engine::AnimatorController>& c) {
        return *c->graph();
    }
    // Full paths such as ATTACKER.RUNNER.WAIT.wait and ATTACKER.BATTER.WAIT.wait keep states of
    // equal name apart.
    static std::set<std::string> StatePaths(const Engine::ControllerGraph& g) {
        std::set<std::string> out;
        for (const auto& s : g.states) out.insert(s.fullPath);
        return out;
    }
    static std::set<std::string> MachinePaths(const Engine::ControllerGraph& g) {
        std::set<std::string> out;
        for (const auto& m : g.machines) out.insert(m.fullPath);
        return out;
    }
    std::shared_ptr<Engine::AnimatorController> defender;
    std::shared_ptr<Engine::AnimatorController> attacker;
    std::size_t loadProblems = 0;

private:
    std::filesystem::path previousRoot_;
};
