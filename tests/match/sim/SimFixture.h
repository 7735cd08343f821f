#pragma once

#include "engine/math/Random.h"
#include "match/hub/MatchParts.h"
#include "match/sim/AISimulationDataTBL.h"
#include "match/sim/Simulator.h"
#include "tests/match/data/RecordFixture.h"
#include "tests/mechanism/HubParts.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The players a test puts on base, as the match's player manager reports them.
class TestBases : public Match::IPlayerManager {
public:
    using E = Vesk::Mechanism::E_PLAYER_POSITION;
    void Initialize(bool) override {}
    void Update() override {}
    void Destroy() override {}
    Match::Player* GetPlayer(E role) const override {
        const auto it = onBase.find(role);
        return it == onBase.end() ? nullptr : it->second;
    }
    void CreateBatter() override { ++creations; }
    void CreatePitcher() override { ++creations; }
    void CreateDefender() override { ++creations; }
    void CreateRunner(E, int) override {}

    std::map<E, Match::Player*> onBase;
    int creations = 0;
};

// A simulator whose orders to the mechanism's runners are recorded instead of carried out.
class RecordingSimulator : public Vesk::Zorb3::Simulator {
public:
    using Simulator::Simulator;
    void OnRunnerAdvance(E_PLAYER_POSITION role, MBaseType base) override { orders.emplace_back(role, base); }
    std::vector<std::pair<E_PLAYER_POSITION, MBaseType>> orders;
};

// The record fixture's match with an "AutoPlayManager" table made of given values (the gap
// range 0 to 100, everything else 0 unless set) and the test's bases as its player manager.
class SimFixture : public RecordFixture {
protected:
    using T = Vesk::Zorb3::AISimulationDataType;
    using E = Vesk::Mechanism::E_PLAYER_POSITION;
    using B = Vesk::Mechanism::MBaseType;
    using R = Vesk::Zorb3::SimulationResult;

    void SetUp() override {
        RecordFixture::SetUp();
        parts.playerMgr = [this](Match::GameManager*) {
            auto bases = std::make_unique<TestBases>();
            bases_ = bases.get();
            return std::unique_ptr<Match::IPlayerManager>(std::move(bases));
        };
        Table({});
        Engine::Random::InitState(7);
    }
    void TearDown() override {
        RecordFixture::TearDown();
    }

    // Every pair of a listed type gets the value at both ends.
    void Table(const std::map<T, float>& values) {
        std::vector<float> cells(54, 0.0f);
        cells[0] = 0.0f;
        cells[1] = 100.0f;
        for (const auto& [type, value] : values) {
            const int n = static_cast<int>(type);
            cells[static_cast<std::size_t>(n)] = value;
            if (n >= 2) cells[static_cast<std::size_t>(n + 1)] = value;
        }
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + std::to_string(cells[i]);
        if (auto earlier = AssetLoader::resc().FindResc("TBL/AutoPlayManager")) earlier->MarkDestroyed();
        Provide("AutoPlayManager", line + "\n");
        Load(Vesk::Zorb3::AISimulationDataTBL::Inst());
    }

    // The attacking side's batters in slots 4, 5, 6 stand on first, second and third.
    void OnBase(bool first, bool second, bool third) {
        const bool home = info().inningType() == Match::InningType::Bottom;
        sim->runner1B = first ? Batter(home, 4) : nullptr;
        sim->runner2B = second ? Batter(home, 5) : nullptr;
        sim->runner3B = third ? Batter(home, 6) : nullptr;
        bases_->onBase = {{E::ePP_RUNNER_1B, sim->runner1B}, {E::ePP_RUNNER_2B, sim->runner2B},
                          {E::ePP_RUNNER_3B, sim->runner3B}};
    }

    void NewSim(bool homeIsUser = false) {
        StartMatch(homeIsUser, true);
        sim = std::make_unique<RecordingSimulator>(mgr.get());
    }

    std::unique_ptr<RecordingSimulator> sim;
    TestBases* bases_ = nullptr;
};
