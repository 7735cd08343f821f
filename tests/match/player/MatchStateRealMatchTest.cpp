#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "match/data/TeamInfo.h"
#include "match/flow/Instance.h"
#include "match/game/GameManager.h"
#include "match/player/Player.h"
#include "match/player/PlayerAttribute.h"
#include "match/run/MatchRunner.h"
#include "match/setup/DataManager.h"
#include "match/setup/TeamManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/Instance.h"
#include "tables/DefaultPitcherTBL.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Match::GameStateType;
using Vesk::Mechanism::ActorAttributeType;
using Vesk::Mechanism::DPlayer;

// One pitch as the pitch act wrote it, with the pitcher's stamina left when it was resolved.
struct Pitch {
    int pitcherTID = 0;
    int pitchTID = 0;
    bool badRelease = false;
    float movement = 0.0f;
    float reachTime = 0.0f;
    float staminaLeft = 0.0f;
};

// A fielder whose statistics differ from his actor's attribute table at a pitch.
struct StaleFielder {
    int cardTID = 0;
    std::string what;
};

struct Observed {
    std::vector<Pitch> pitches;
    std::vector<StaleFielder> stale;
    int fielderChecks = 0;
    // Times a fielder's table changed under an existing fielder between two pitches.
    int tableChanges = 0;
};

// Looks at the match after every frame's updates: the pitch record at each throw, and every
// fielder's statistics against his actor's table.
class MatchProbe : public Engine::Behaviour {
public:
    void LateUpdate() override {
        Match::GameManager* mgr = Match::Instance::gameMgr();
        if (!mgr || !out) return;
        const GameStateType state = mgr->GetGameState();
        if (state == GameStateType::Throw && last_ != GameStateType::Throw) OnThrow(*mgr);
        last_ = state;
    }

    Observed* out = nullptr;

private:
    void OnThrow(Match::GameManager& mgr) {
        const Match::Team* fielding = mgr.defenseTeam();
        const Match::Player* pitcher = fielding ? fielding->pitcher() : nullptr;
        if (pitcher && mgr.gameInfo()) {
            const auto& record = mgr.gameInfo()->pitchInfo();
            const float max = DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value);
            // The record was resolved before the throw charged this pitch's stamina.
            const auto it = staminaAfterThrow_.find(pitcher);
            const float usedBefore = it == staminaAfterThrow_.end()
                                         ? static_cast<float>(pitcher->playerBase()->useStamina)
                                         : it->second;
            out->pitches.push_back({pitcher->cardTID(), record.pitchTID, record.pitchRelease == Match::PitchRelease::Bad,
                                    record.ballMovement, record.ballReachTime, max - usedBefore});
            staminaAfterThrow_[pitcher] = pitcher->useStaminaTotal;
        }
        for (int i = 0; i < 9; ++i) CheckFielder(dynamic_cast<DPlayer*>(Vesk::Mechanism::Instance::GetDPlayer(i)));
    }

    void CheckFielder(const DPlayer* fielder) {
        const Vesk::Mechanism::Actor* actor = fielder ? fielder->GetActor() : nullptr;
        if (!actor) return;
        using T = ActorAttributeType;
        const auto& table = actor->actorAttrib;
        const std::tuple<const char*, float, float> values[] = {
            {"Safe_Zone_Speed", fielder->Safe_Zone_Speed, table.GetAttrib(T::Safe_Zone_Speed)},
            {"Tough_Zone_Chance", fielder->Tough_Zone_Chance(), table.GetAttrib(T::Tough_Zone_Chance)},
            {"Base_Throw_Speed_KPH", fielder->Base_Throw_Speed_KPH(), table.GetAttrib(T::Base_Throw_Speed_KPH)},
            {"Throw_Wide_Probability", fielder->Throw_Wide_Probability(), table.GetAttrib(T::Throw_Wide_Probability)},
            {"EasyCatch_Fumble_Probability", fielder->EasyCatch_Fumble_Probability(),
             table.GetAttrib(T::EasyCatch_Fumble_Probability)},
            {"Catcher_Block_Probability", fielder->Catcher_Block_Probability(),
             table.GetAttrib(T::Catcher_Block_Probability)},
        };
        ++out->fielderChecks;
        std::vector<float> now;
        for (const auto& [name, held, inTable] : values) {
            now.push_back(inTable);
            if (held != inTable) out->stale.push_back({actor->cardTID, name});
        }
        auto [it, added] = tables_.try_emplace(fielder, now);
        if (!added && it->second != now) ++out->tableChanges;
        it->second = now;
    }

    GameStateType last_ = GameStateType::None;
    std::map<const Match::Player*, float> staminaAfterThrow_;
    std::map<const DPlayer*, std::vector<float>> tables_;
};

// Everything a screen reads of a card's statistics.
struct CardStats {
    std::vector<int> stats;
    std::vector<int> pitchStats;
    int overall = 0;
    std::vector<int> categories;
    unsigned statusFlag = 0;
    unsigned overallFlag = 0;
    bool operator==(const CardStats&) const = default;
};

CardStats Snapshot(const PlayerBase& card) {
    CardStats s;
    for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) s.stats.push_back(card.GetStat(static_cast<PlayerStat>(i)));
    for (int slot = 0; slot < static_cast<int>(PitchType::Max); ++slot) {
        for (int t = 0; t < static_cast<int>(PitchStatType::Max); ++t) {
            s.pitchStats.push_back(card.GetPitchStat(static_cast<PitchType>(slot), static_cast<PitchStatType>(t)));
        }
    }
    s.overall = card.overall();
    if (const PlayerBase::Status* status = card.playerStatus()) {
        for (const auto& [key, unit] : status->dicStatus) s.categories.push_back(key);
        s.statusFlag = status->statusFlag().value;
        s.overallFlag = status->overallFlag().value;
    }
    return s;
}

class MatchStateRealMatch : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        ASSERT_TRUE(Match::MatchRunner::PrepareContent(std::string(VESK_SOURCE_DIR) + "/data"));
    }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    // Plays the seeded match of the sample clubs with the probe watching; the cards stay with
    // the match data, which outlives the match.
    Match::MatchRecord Play(int seed, Observed& observed) {
        Engine::Application::Reset();
        Engine::Random::InitState(seed);
        Match::MatchOptions options;
        options.seed = seed;
        data = Match::MatchRunner::BuildMatchData(options);
        if (!data) return {};
        for (const auto& team : data->teamMgr().gameTeams()) {
            for (const auto& card : team->players) {
                if (card) cards.push_back(card);
            }
        }
        Engine::GameObject* go = Engine::GameObject::Create("MatchProbe");
        Engine::Object::DontDestroyOnLoad(go);
        go->AddComponent<MatchProbe>()->out = &observed;
        Match::MatchRunner runner(options);
        Match::MatchRecord record = runner.Play(*data);
        EXPECT_EQ(runner.startError(), "");
        return record;
    }

    Match::DataManager* data = nullptr;
    std::vector<std::shared_ptr<PlayerBase>> cards;
};

TEST_F(MatchStateRealMatch, Explore) {
    Observed observed;
    const Match::MatchRecord record = Play(1, observed);
    EXPECT_TRUE(record.ended);
    std::printf("pitches %zu checks %d stale %zu tableChanges %d\n", observed.pitches.size(), observed.fielderChecks,
                observed.stale.size(), observed.tableChanges);
    for (const auto& s : observed.stale) std::printf("stale %d %s\n", s.cardTID, s.what.c_str());
    for (const auto& p : observed.pitches)
        std::printf("p %d %d bad%d mov %.4f reach %.4f left %.2f\n", p.pitcherTID, p.pitchTID, p.badRelease, p.movement,
                    p.reachTime, p.staminaLeft);
}

}  // namespace
