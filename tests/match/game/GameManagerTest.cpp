/*
 * Builds matches with handed-in parts and with none, then checks which objects the manager holds,
 * what it tells them and what is left after it is destroyed. Some tests go through the fixture's
 * Start; others fill a DataManager with two teams and call Match::Instance::Initialize themselves.
 * Effects are read from recorders: a journal the mechanism fakes write to, vectors captured by
 * reference, and a capture of the engine log. Taking the journal empties it, so a test drains it
 * just before the call it examines.
 */
#include "match/hub/GameManager.h"

#include "club/records/UserPlayPattern.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Camera.h"
#include "match/acts/GameAct.h"
#include "match/acts/Shift.h"
#include "match/data/GameMission.h"
#include "match/flow/GameAction.h"
#include "match/flow/GameUtil.h"
#include "match/flow/SinglePlayModule.h"
#include "match/game/CoachManager.h"
#include "match/game/MatchSkillLink.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/PlayerManager.h"
#include "match/setup/RescCaching.h"
#include "match/skills/SkillManager.h"
#include "mechanism/ball/BallManager.h"
#include "tests/match/flow/FlowFixture.h"
#include "tests/match/state/BareParts.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace GameManagerTestLocal {

namespace {

using namespace FlowTest;

// The hub of these matches has a ball and a defence that writes down what it is told; the
// factories go back to none however the test ends.
class GameManagerTest : public FlowFixture {
protected:
    // Both factories are in place before the base set-up and before a test calls Start, because a
    // match takes its mechanism parts while it is being built.
    void SetUp() override {
        mechanism.ball = [] { return std::make_unique<Vesk::Mechanism::BallManager>(); };
        mechanism.defense = [] { return std::make_unique<MechanismTest::FakeDefense>(); };
        FlowFixture::SetUp();
    }
    // The base tears down first and the journal is drained after it, so lines written during the
    // tear-down do not show up in the next test.
    void TearDown() override {
        FlowFixture::TearDown();
        MechanismTest::TakeJournal();
    }

    // Which data manager the appearance caching was set up with.
    class RecResources : public Match::IMatchResources {
    public:
        // Keeps a reference, so the vector must outlive the match that owns this recorder.
        explicit RecResources(std::vector<const Match::DataManager*>& seen) : seen_(seen) {}
        void Initialize(const Match::DataManager* dataMgr) override { seen_.push_back(dataMgr); }
        void Destroy() override {}

    private:
        std::vector<const Match::DataManager*>& seen_;
    };

    // Drains the whole journal, not just the defence's share: lines of other parts are thrown
    // away, and a second call returns only what was written since.
    static std::vector<std::string> DefenseCalls() {
        std::vector<std::string> out;
        for (std::string& line : MechanismTest::TakeJournal()) {
            // Searching backwards from position 0 can match only at the start, so a line with
            // "defense." further in is dropped.
            if (line.rfind("defense.", 0) == 0) out.push_back(std::move(line));
        }
        return out;
    }
};

// Sets shift 4, resets, and compares the calls as an ordered list. A shift applied before the
// fielders' reset would swap the two entries and fail, as would a reset that forgot the shift.
TEST_F(GameManagerTest, ResetPutsTheShiftBackAfterTheFieldersReset) {
    Match::GameManager& mgr = Start(PlayModuleType::SinglePlay);
    mgr.gameAct()->shift()->shiftFormTID = 4;
    // Drops what Start wrote, leaving the lines of OnReset alone for the comparison.
    MechanismTest::TakeJournal();
    mgr.OnReset();
    EXPECT_EQ(DefenseCalls(), (std::vector<std::string>{"defense.Reset", "defense.SetFormationShift(4,false)"}));
    EXPECT_EQ(Vesk::Mechanism::Instance::INFO_CONTAINER()->formationID, 4);
}

TEST_F(GameManagerTest, PartsOfAWatchedMatchAndOfASimulation) {
    for (bool simulator : {false, true}) {
        SCOPED_TRACE(simulator);
        // Declared inside the loop, so the second pass does not see the pointers recorded in the
        // first.
        std::vector<Match::GameManager*> askedBy;
        Match::MatchParts given;
        // The factory is handed the manager that asks for its players. The pointer is kept and
        // compared later with the one Match::Instance gives out.
        given.playerMgr = [&askedBy](Match::GameManager* gm) {
            askedBy.push_back(gm);
            return std::make_unique<RecPlayers>();
        };
        std::vector<const Match::DataManager*> cachedFor;
        given.rescCaching = [&cachedFor] { return std::make_unique<RecResources>(cachedFor); };
        given.mechanism = mechanism;
        // The match gets a raw pointer to this data. The second pass replaces the object, so the
        // first match has to be destroyed before the loop comes round.
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        for (Match::FieldType side : {Match::FieldType::Away, Match::FieldType::Home}) {
            auto info = std::make_shared<Match::TeamInfo>();
            info->fieldType = side;
            data->teamMgr().AddTeam(info);
        }
        // Moving the parts does not disturb the recording: the lambdas refer to the vectors of
        // this pass, wherever the functions end up.
        ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, simulator, MatchTest::Bare(std::move(given))));
        Match::GameManager* mgr = Match::Instance::gameMgr();
        // One comparison checks two things: the factory ran exactly once, and it was given this
        // very manager.
        EXPECT_EQ(askedBy, std::vector<Match::GameManager*>{mgr});
        EXPECT_NE(mgr->playerMgr(), nullptr);
        // A watched match queues its appearance resources from its own data; a simulation has none.
        EXPECT_EQ(cachedFor, simulator ? std::vector<const Match::DataManager*>{}
                                       : std::vector<const Match::DataManager*>{data.get()});
        EXPECT_NE(mgr->coachMgr(), nullptr);
        EXPECT_EQ(mgr->gameMission(), &data->gameMission());
        // Comparing the two booleans covers both passes: the pattern exists in the watched match
        // and is absent in the simulation.
        EXPECT_EQ(mgr->userPlayPattern() != nullptr, !simulator);
        EXPECT_EQ(mgr->ballMgr(), simulator ? nullptr : Vesk::Mechanism::Instance::BALL_MANAGER());
        // The manager is destroyed on its own first, so that its emptied slots can still be read
        // through mgr. Instance::Destroy follows, and mgr is not used after it.
        mgr->Destroy();
        EXPECT_EQ(mgr->coachMgr(), nullptr);
        EXPECT_EQ(mgr->gameMission(), nullptr);
        EXPECT_EQ(mgr->userPlayPattern(), nullptr);
        EXPECT_EQ(mgr->ballMgr(), nullptr);
        Match::Instance::Destroy();
    }
}

// Without parts the manager builds its own: the real players, sound, resources, action sink,
// skill link and play modules, each module with the match's acts as its pre-pitch acts. The
// higher layers' slots stay empty, and a shown match names each once; a simulation has none.
TEST_F(GameManagerTest, WithoutPartsTheManagerBuildsItsOwn) {
    for (bool simulator : {false, true}) {
        SCOPED_TRACE(simulator);
        data = std::make_unique<Match::DataManager>(Match::GameMode::Campaign, Match::GameSubMode::Single,
                                                    Match::PlayType::View);
        data->Initialize();
        for (Match::FieldType side : {Match::FieldType::Away, Match::FieldType::Home}) {
            auto info = std::make_shared<Match::TeamInfo>();
            info->fieldType = side;
            data->teamMgr().AddTeam(info);
        }
        // Opened before Initialize, since the complaints about empty slots are counted from the
        // building of the match onwards.
        Engine::LogCapture log;
        ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, simulator));
        Match::GameManager* mgr = Match::Instance::gameMgr();
        EXPECT_NE(dynamic_cast<PlayerManager*>(mgr->playerMgr()), nullptr);
        EXPECT_EQ(dynamic_cast<Match::GameSound*>(mgr->gameSound()) != nullptr, !simulator);
        EXPECT_EQ(dynamic_cast<Match::RescCaching*>(mgr->rescCaching()) != nullptr, !simulator);
        EXPECT_EQ(mgr->gameModuleUI(), nullptr);
        EXPECT_EQ(mgr->gameDirection(), nullptr);
        // Counts the matching error lines instead of asking whether one exists, so a slot named
        // twice fails too. The phrase may stand anywhere in the line.
        auto named = [&log](const std::string& slot) {
            const auto errors = log.Messages(Engine::LogType::Error);
            return std::count_if(errors.begin(), errors.end(), [&slot](const std::string& line) {
                return line.find("[Match] the shown match has no " + slot) != std::string::npos;
            });
        };
        EXPECT_EQ(named("module screens"), simulator ? 0 : 1);
        EXPECT_EQ(named("in-game direction"), simulator ? 0 : 1);
        EXPECT_NE(dynamic_cast<Match::GameAction*>(mgr->gameAction()), nullptr);
        ASSERT_NE(mgr->skillMgr(), nullptr);
        EXPECT_NE(dynamic_cast<const Match::MatchSkillLink*>(mgr->skillMgr()->link()), nullptr);

        // The module types to ask for and whether the factory makes them: NetPlay yields null, the
        // other three a module.
        const struct {
            PlayModuleType type;
            bool made;
        } modules[] = {{PlayModuleType::SinglePlay, true},   {PlayModuleType::SingleView, true},
                       {PlayModuleType::CampaignSingleView, true}, {PlayModuleType::NetPlay, false}};
        for (const auto& m : modules) {
            SCOPED_TRACE(EnumName(m.type));
            // Owned by this iteration, so the module is gone before Instance::Destroy takes away
            // the acts it points to.
            std::unique_ptr<Match::Module> module = mgr->gameModule()->Create(m.type);
            ASSERT_EQ(module != nullptr, m.made);
            if (!module) continue;
            EXPECT_EQ(module->GetModuleType(), m.type);
            // All three modules made here are SinglePlayModule objects or derive from it, which
            // gives access to their pre-pitch acts.
            auto* single = dynamic_cast<Match::SinglePlayModule*>(module.get());
            ASSERT_NE(single, nullptr);
            EXPECT_EQ(single->prePitchActs(), static_cast<Match::IPrePitchActs*>(mgr->gameAct()));
        }
        Match::Instance::Destroy();
    }
}


// The match converts between the field and the screens with the screens' camera its owner handed
// in; without one it answers the origin and names the empty slot once.
TEST_F(GameManagerTest, ScreenConversionsUseTheCameraTheOwnerHandedIn) {
    Engine::GameObject* camObject = Engine::GameObject::Create("UICamera");
    camObject->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    Engine::Camera* camera = camObject->AddComponent<Engine::Camera>();
    const Engine::Vector3 p(1.0f, 2.0f, 0.0f);
    // Guards the test itself: the fallback answer is zero, so a camera that also gave zero for
    // this point could not be told from a missing one.
    ASSERT_NE(camera->WorldToScreenPoint(p), Engine::Vector3::zero);

    parts.uiCamera = [camera] { return camera; };
    Start(PlayModuleType::SinglePlay);
    EXPECT_EQ(Match::GameUtil::UGUIWorldToScreen(p), camera->WorldToScreenPoint(p));
    EXPECT_EQ(Match::GameUtil::ScreenToUGUIWorld(p), camera->ScreenToWorldPoint(p));
    // The first match has to go before the slot is emptied, as the second Start builds a new one
    // from the changed parts.
    Match::Instance::Destroy();

    parts.uiCamera = nullptr;
    Start(PlayModuleType::SinglePlay);
    // Opened after Start, so messages from building the match are not counted. Two conversions
    // follow and one error is expected, which shows that the second miss stays silent.
    Engine::LogCapture log;
    EXPECT_EQ(Match::GameUtil::UGUIWorldToScreen(p), Engine::Vector3::zero);
    EXPECT_EQ(Match::GameUtil::ScreenToUGUIWorld(p), Engine::Vector3::zero);
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("MatchParts::uiCamera") != std::string::npos; }),
              1);
}

}  // namespace

}  // namespace GameManagerTestLocal
