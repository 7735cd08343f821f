#include "boot/scenes/MatchRunner.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "club/roster/TeamInfo.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/loop/Application.h"
#include "engine/math/Random.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "match/acts/Change.h"
#include "match/acts/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "match/setup/TeamManager.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/Instance.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace MatchStateRealMatchTestLocal {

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
    // The away club's third baseman and two of his statistics at its last pitch in the field.
    const DPlayer* thirdBaseFielder = nullptr;
    int thirdBaseCard = 0;
    std::vector<float> thirdBaseValues;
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
        if (state == GameStateType::Ready2Hit && last_ != GameStateType::Ready2Hit && onBatterReady) onBatterReady(*mgr);
        last_ = state;
    }

    Observed* out = nullptr;
    // What the test does when a batter gets ready, as a user's command would.
    std::function<void(Match::GameManager&)> onBatterReady;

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
        const auto* third = dynamic_cast<DPlayer*>(Vesk::Mechanism::Instance::GetDPlayer(4));
        if (third && third->GetActor() && fielding && fielding->fieldType() == Match::FieldType::Away) {
            out->thirdBaseFielder = third;
            out->thirdBaseCard = third->GetActor()->cardTID;
            out->thirdBaseValues = {third->Safe_Zone_Speed, third->Throw_Wide_Probability()};
        }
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
        for (const auto& [name, held, inTable] : values) {
            if (held != inTable) out->stale.push_back({actor->cardTID, name});
        }
    }

    GameStateType last_ = GameStateType::None;
    std::map<const Match::Player*, float> staminaAfterThrow_;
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

class MatchStateRealMatch : public MatchTest::SampleContentTest {
protected:

    // Builds the seeded match of the sample clubs; the cards stay with the match data, which
    // outlives the match.
    bool Prepare(const Match::MatchOptions& options) {
        Engine::Application::Reset();
        Engine::Random::InitState(options.seed);
        data = Match::MatchRunner::BuildMatchData(options);
        if (!data) return false;
        for (const auto& team : data->teamMgr().gameTeams()) {
            for (const auto& card : team->players) {
                if (card) cards.push_back(card);
            }
        }
        return true;
    }

    Match::MatchRecord Play(const Match::MatchOptions& options, Observed& observed,
                            std::function<void(Match::GameManager&)> onBatterReady = {}) {
        Engine::GameObject* go = Engine::GameObject::Create("MatchProbe");
        Engine::Object::DontDestroyOnLoad(go);
        auto* probe = go->AddComponent<MatchProbe>();
        probe->out = &observed;
        probe->onBatterReady = std::move(onBatterReady);
        Match::MatchRunner runner(options);
        Match::MatchRecord record = runner.Play(*data);
        EXPECT_EQ(runner.startError(), "");
        return record;
    }

    // The pitch table again with every pitch's real speeds taken out: the pitchers' velocities
    // are then their statistics (the mean a statistic in the game's range, the stuff's value).
    static void DropRealSpeeds() {
        std::string text;
        for (const auto& [cardTID, row] : PlayerBallStatTBL::GetPlayerDataList()) {
            text += std::to_string(cardTID);
            for (const PlayerPitchStat& slot : row.ballStat) {
                const int mean = slot.isValid() ? slot.stuff() : 0;
                for (int cell : {slot.pitchTID, slot.control(), slot.stuff(), slot.movement(), 0, mean, 0}) {
                    text += "," + std::to_string(cell);
                }
            }
            text += "\n";
        }
        const std::string name = "PlayerBallStatWithoutSpeeds";
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
        PlayerBallStatTBL::Inst().Destroy();
        ASSERT_TRUE(PlayerBallStatTBL::Inst().LoadData("TBL", name));
        ASSERT_GT(PlayerBallStatTBL::GetCount(), 0);
    }

    Match::DataManager* data = nullptr;
    std::vector<std::shared_ptr<PlayerBase>> cards;
};

// Walks each pitcher's pitches of one kind in the order thrown, the careless ones left out:
// `freshness` (higher for a fresher pitch) never rises, since stamina only goes down within a
// match, and once the pitcher is past the first fatigue band it lies below his first pitch's.
// The number of pitches thrown past that band.
int ExpectTiring(const Observed& observed, float (*freshness)(const Pitch&)) {
    std::map<std::pair<int, int>, std::vector<const Pitch*>> byPitch;
    for (const Pitch& p : observed.pitches) {
        if (!p.badRelease) byPitch[{p.pitcherTID, p.pitchTID}].push_back(&p);
    }
    const float firstBand = DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_Panelty_1_Area) * 100.0f;
    int tired = 0;
    for (const auto& [key, pitches] : byPitch) {
        SCOPED_TRACE(std::to_string(key.first) + "/" + std::to_string(key.second));
        const Pitch& first = *pitches.front();
        for (std::size_t i = 1; i < pitches.size(); ++i) {
            EXPECT_LE(freshness(*pitches[i]), freshness(*pitches[i - 1]));
            if (first.staminaLeft > firstBand && pitches[i]->staminaLeft <= firstBand) {
                ++tired;
                EXPECT_LT(freshness(*pitches[i]), freshness(first));
            }
        }
    }
    return tired;
}

class TiredPitcher : public MatchStateRealMatch, public ::testing::WithParamInterface<bool> {};

// The same pitch of the same pitcher comes slower the less stamina he has left, whether his
// card carries the pitch's real speeds or only its velocity statistic (the computer always
// throws at full speed).
TEST_P(TiredPitcher, ThrowsSlowerAsHisStaminaFalls) {
    Match::MatchOptions options;
    if (!GetParam()) DropRealSpeeds();
    ASSERT_TRUE(Prepare(options));
    Observed observed;
    const Match::MatchRecord record = Play(options, observed);
    ASSERT_TRUE(record.ended) << record.stallReport;

    // A longer flight to the plate is a slower pitch.
    EXPECT_GT(ExpectTiring(observed, [](const Pitch& p) { return -p.reachTime; }), 0);
}

INSTANTIATE_TEST_SUITE_P(RealSpeeds, TiredPitcher, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithRealSpeeds" : "WithoutRealSpeeds";
                         });

// A seeded watched match of the sample clubs: the same pitch breaks less the less stamina its
// pitcher has left; and the cards leave the match with the statistics they came with.
TEST_F(MatchStateRealMatch, PitchesTireWithThePitcherAndTheCardsLeaveTheMatchUnchanged) {
    Observed observed;
    Match::MatchOptions options;
    ASSERT_TRUE(Prepare(options));
    std::vector<CardStats> before;
    for (const auto& card : cards) before.push_back(Snapshot(*card));
    const Match::MatchRecord record = Play(options, observed);
    ASSERT_TRUE(record.ended) << record.stallReport;

    EXPECT_GT(ExpectTiring(observed, [](const Pitch& p) { return p.movement; }), 0);

    ASSERT_EQ(cards.size(), before.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]->playerTID());
        EXPECT_EQ(Snapshot(*cards[i]), before[i]);
    }
}

// The away club's third baseman is replaced, as the user's substitution command replaces him, by
// a card of the same real player: the substitute is bound to his predecessor's actor and fielder,
// and must field with his own values from the next pitch on.
TEST_F(MatchStateRealMatch, ASubstituteOnHisPredecessorsActorFieldsWithHisOwnValues) {
    constexpr int Starter = 20004;     // third base for the away club
    constexpr int Substitute = 20104;  // the same real player, a better fielder
    Match::MatchOptions options;
    options.innings = 2;
    ASSERT_TRUE(Prepare(options));
    const std::shared_ptr<Match::TeamInfo> away = data->teamMgr().awayTeam();
    ASSERT_NE(away, nullptr);
    ASSERT_NE(away->FindPlayer(Starter), nullptr);
    // The substitute takes the slot of a bench player who sits on the bench.
    auto bench = std::find_if(away->players.begin(), away->players.end(), [](const auto& card) {
        return card && card->lineupIndex() >= 9 && card->lineupIndex() < Match::TeamInfo::batterCount &&
               card->lineupPosition() == static_cast<int>(PlayerPosition::BENCH);
    });
    ASSERT_NE(bench, away->players.end());
    auto substitute = std::make_shared<PlayerBase>(Substitute);
    ASSERT_EQ(substitute->playerNO(), away->FindPlayer(Starter)->playerNO());
    ASSERT_NE(substitute->GetStat(PlayerStat::B_Defense), away->FindPlayer(Starter)->GetStat(PlayerStat::B_Defense));
    substitute->SetLineupIndex((*bench)->lineupIndex());
    substitute->SetLineupPosition(PlayerPosition::BENCH);
    *bench = substitute;

    Observed observed;
    std::vector<float> starterValues;
    const DPlayer* starterFielder = nullptr;
    auto probe = [&](Match::GameManager& mgr) {
        if (!starterValues.empty()) return;
        const Match::Team* fielding = mgr.defenseTeam();
        if (!fielding || fielding->fieldType() != Match::FieldType::Away) return;
        const DPlayer* third = dynamic_cast<DPlayer*>(Vesk::Mechanism::Instance::GetDPlayer(4));
        if (!third || !third->GetActor() || third->GetActor()->cardTID != Starter) return;
        starterValues = {third->Safe_Zone_Speed, third->Throw_Wide_Probability()};
        starterFielder = third;
        // As the substitution command does once the match's keeper has taken it.
        mgr.gameAct()->change()->ChangePlayer(mgr.awayTeam(), {{mgr.gameInfo()->inning(), Substitute, Starter}},
                                              std::nullopt);
        mgr.gameInterface()->OnPause(false);
        mgr.SetGameState(GameStateType::ChangePlayer, true);
    };
    const Match::MatchRecord record = Play(options, observed, probe);
    ASSERT_TRUE(record.ended) << record.stallReport;
    ASSERT_FALSE(starterValues.empty()) << "the away club never fielded with its third baseman";
    // The substitute took over his predecessor's fielder, and plays with his own values.
    EXPECT_EQ(observed.thirdBaseFielder, starterFielder);
    for (const StaleFielder& s : observed.stale) ADD_FAILURE() << s.cardTID << " fields with a stale " << s.what;
    EXPECT_EQ(observed.thirdBaseCard, Substitute);
    EXPECT_NE(observed.thirdBaseValues, starterValues);
}

}  // namespace

}  // namespace MatchStateRealMatchTestLocal
