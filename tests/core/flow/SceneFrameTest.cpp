/*
 * Tests the frame that scenes are built on: protocols that receive network messages for a scene, a
 * manager that switches sub-scenes and keeps their back stack, and the loading scene's progress
 * text. FrameScene owns a manager with three sub-scenes that write to its journal, so the order of
 * enters and exits can be compared. Messages are fed straight into the network's receive handler.
 * The back-key tests go through AppMaster, which asks an open dialog first, then the scene, and at
 * last moves the app back.
 */
#include "boot/scenes/LoadScene.h"
#include "core/app/AppMaster.h"
#include "core/flow/SceneProtocol.h"
#include "core/flow/SubSceneFrame.h"
#include "engine/ui/Text.h"
#include "net/connection/INetworkAction.h"
#include "net/connection/NetworkManager.h"
#include "net/connection/g_NetManager.h"

#include "tests/core/AppShellFixture.h"
#include "tests/net/QuietNetworkAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>


namespace SceneFrameTestLocal {

namespace {

using FrameTestType = SeasonSubSceneType;

using NetTest::QuietNetworkAction;

// Declared ahead because the sub-scene takes the scene type as a template argument, while the
// scene creates the sub-scenes.
class FrameScene;

// A sub-scene that writes its Enter and Exit into the scene's journal.
class JournalSubScene : public SubScene<FrameScene, FrameTestType> {
public:
    // The journal belongs to the scene and is held by reference, so a sub-scene must not be used
    // after its scene is gone.
    JournalSubScene(FrameScene* owner, FrameTestType type, bool root, bool back, std::vector<std::string>& journal)
        : SubScene(owner, type, root, back, SeasonShape), journal_(journal) {}
    void Enter() override {
        // The base Enter is kept because the entry line in the log comes from it.
        SubScene::Enter();
        journal_.push_back("Enter " + EnumName(sceneType));
    }
    void Exit() override { journal_.push_back("Exit " + EnumName(sceneType)); }

private:
    std::vector<std::string>& journal_;
};

// A scene of the season and break shape: it answers the back key through its manager.
class FrameScene : public Engine::MonoBehaviour, public IScene {
public:
    using Manager = SubSceneManager<FrameScene, FrameTestType>;

    // Team is root and back-able, Level and Lobby back-able only.
    void Awake() override {
        // The factory only stores how to build the sub-scenes; it can run only once the manager
        // has a scene to hand it, which it gets from Initialize.
        sceneMgr = std::make_unique<Manager>(SeasonShape, [this](FrameScene& scene) {
            std::vector<std::unique_ptr<Manager::Base>> subs;
            subs.push_back(std::make_unique<JournalSubScene>(&scene, FrameTestType::Team, true, true, journal));
            subs.push_back(std::make_unique<JournalSubScene>(&scene, FrameTestType::Level, false, true, journal));
            subs.push_back(std::make_unique<JournalSubScene>(&scene, FrameTestType::Lobby, false, true, journal));
            return subs;
        });
        sceneMgr->Initialize(this);
    }
    void OnDestroy() override {
        // The sub-scenes go here, while the journal still exists, because the current one writes
        // its Exit to it. The journal is declared after the manager and is therefore destroyed
        // before it.
        if (sceneMgr) sceneMgr->DestroyScenes();
        // Called after the teardown but before the members are destroyed, so a test can still look
        // at the emptied manager.
        if (onDestroyed) onDestroyed(*this);
    }
    bool OnBack() override {
        // Counts every call that reaches the scene, also those answered with false.
        ++backCalls;
        return sceneMgr && sceneMgr->OnBack();
    }
    bool OnMove(int subScene, int) override {
        if (sceneMgr) sceneMgr->Move(static_cast<FrameTestType>(subScene));
        return false;
    }

    std::unique_ptr<Manager> sceneMgr;
    std::vector<std::string> journal;
    int backCalls = 0;
    std::function<void(FrameScene&)> onDestroyed;
};

// A valid scene of another type, used where protocols and managers made for FrameScene must
// refuse.
class OtherScene : public Engine::MonoBehaviour, public IScene {
public:
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

// A protocol of FrameScene that records what reaches it and what it passes on.
class RecordingProtocol : public SceneProtocol<FrameScene> {
public:
    // The list is captured by reference and can be shared by several protocols; it must outlive
    // them.
    explicit RecordingProtocol(std::vector<std::string>& passed)
        : SceneProtocol("[PROTOCOL] Frame scene object failed!",
                        [&passed](Net::PROTOCOL_TYPE type, Net::PacketRead&) { passed.push_back(EnumName(type)); }) {}
    void OnRecvMessage(Net::PROTOCOL_TYPE type, Net::PacketRead& reader) override {
        // Only the login message is kept here; every other type goes to the handler given to the
        // constructor.
        if (type == Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN) {
            received.push_back(EnumName(type));
            return;
        }
        PassOn(type, reader);
    }
    std::vector<std::string> received;
};

class SceneFrameTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        NetworkManager::Inst().Initialize(&reactions);
        NetworkManager::Inst().g_Network->bPacingHold = false;
    }
    void TearDown() override {
        // The network manager was given a pointer to a member of this fixture, so it is released
        // before that member is destroyed.
        NetworkManager::Inst().Release();
        AppShellTest::TearDown();
    }
    // Builds the action for a received TCP packet by hand, so the message takes the normal receive
    // path without a connection.
    static void Deliver(Net::PROTOCOL_TYPE type) {
        NetworkAction action;
        action.eAction = NETWORK_ACTION::eNET_RECV_TCP;
        action.packetType = static_cast<std::uint16_t>(type);
        action.ServerType = Net::SERVER_TYPE::GSERVER;
        NetworkManager::Inst().g_Network->OnRecvEvent(action);
    }
    static FrameScene* MakeScene() { return Engine::GameObject::Create("FrameScene")->AddComponent<FrameScene>(); }

    QuietNetworkAction reactions;
};

TEST_F(SceneFrameTest, ProtocolsRegisterOnlyForTheirOwnSceneAndTheLastOneReceives) {
    FrameScene* scene = MakeScene();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<OtherScene>();
    std::vector<std::string> passed;
    // All three share one list, so a single entry in it shows that one protocol alone passed the
    // message on.
    RecordingProtocol first(passed), second(passed), wrong(passed);

    ASSERT_TRUE(first.Initialize(scene));
    Engine::LogCapture log;
    EXPECT_FALSE(wrong.Initialize(other));
    // Null is refused like a scene of the wrong type, and neither attempt leaves a scene behind.
    EXPECT_FALSE(wrong.Initialize(nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[PROTOCOL] Frame scene object failed!"));
    EXPECT_EQ(wrong.scene(), nullptr);
    Deliver(Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN);
    EXPECT_EQ(first.received, std::vector<std::string>{"A_ACCOUNT_LOGIN"});  // the refused one took nothing over

    // The later registration takes over: the first protocol stays at one message while the second
    // gets the next.
    ASSERT_TRUE(second.Initialize(scene));
    Deliver(Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN);
    Deliver(Net::PROTOCOL_TYPE::E_LOAD_GAMEDATA);
    EXPECT_EQ(first.received.size(), 1u);
    EXPECT_EQ(second.received, std::vector<std::string>{"A_ACCOUNT_LOGIN"});
    // The game data message is not one the protocol keeps, so it reaches the shared handler.
    EXPECT_EQ(passed, std::vector<std::string>{"E_LOAD_GAMEDATA"});
    EXPECT_TRUE(wrong.received.empty());
}

TEST_F(SceneFrameTest, AMessageAfterItsProtocolIsGoneIsDroppedWithAnError) {
    FrameScene* scene = MakeScene();
    std::vector<std::string> passed;
    auto protocol = std::make_unique<RecordingProtocol>(passed);
    ASSERT_TRUE(protocol->Initialize(scene));
    protocol->Destroy();
    EXPECT_EQ(protocol->scene(), nullptr);
    // The protocol is now destroyed, yet a message can still arrive. It must end as a logged error
    // and reach neither the object nor its handler.
    protocol.reset();
    Engine::LogCapture log;
    Deliver(Net::PROTOCOL_TYPE::A_ACCOUNT_LOGIN);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "after its scene protocol was gone"));
    EXPECT_TRUE(passed.empty());
}

TEST_F(SceneFrameTest, EveryChangeIsForcedAndTheBackStackFollowsTheFlags) {
    FrameScene* scene = MakeScene();
    FrameScene::Manager& manager = *scene->sceneMgr;
    EXPECT_TRUE(scene->journal.empty());  // Initialize makes no first change

    manager.Move(FrameTestType::Team);  // type 0 is current from the start: only forcing enters it
    manager.Move(FrameTestType::Team);
    // The first Move only enters, since no sub-scene was entered before; the second leaves Team
    // and enters it again.
    EXPECT_EQ(scene->journal, (std::vector<std::string>{"Enter Team", "Exit Team", "Enter Team"}));
    EXPECT_EQ(manager.stackCount(), 0);

    manager.Move(FrameTestType::Level);
    manager.Move(FrameTestType::Lobby);
    // Moving forward stacks the sub-scene just left: Team on the way to Level, then Level on the
    // way to Lobby.
    EXPECT_EQ(manager.sceneStack(), (std::vector<FrameTestType>{FrameTestType::Team, FrameTestType::Level}));
    ASSERT_TRUE(manager.Return());  // back to Level, nothing pushed
    EXPECT_EQ(manager.currentScene(), FrameTestType::Level);
    // Return takes Level off the stack as it goes there and does not stack Lobby, which leaves
    // only Team.
    EXPECT_EQ(manager.sceneStack(), std::vector<FrameTestType>{FrameTestType::Team});
    manager.Move(FrameTestType::Team);  // a root clears the stack
    EXPECT_EQ(manager.stackCount(), 0);
    EXPECT_FALSE(manager.Return());
    // With an empty stack the scene answers false, which tells the caller to handle the back key
    // itself.
    EXPECT_FALSE(scene->OnBack());
}

TEST_F(SceneFrameTest, TheBackKeyWalksTheStackThenLeavesTheSceneAndADialogTakesItFirst) {
    AppScene::Load(SceneType::LobbyScene, true);
    AppScene::Load(SceneType::CampaignScene, true);
    FrameScene* scene = MakeScene();
    // Makes this the app's current scene object, so the back key can reach it.
    AppScene::Push(scene);
    scene->sceneMgr->Move(FrameTestType::Team);
    scene->sceneMgr->Move(FrameTestType::Level);

    RecordingScreen* dialog = OpenMainUI();
    dialog->closes = true;
    // The dialog takes this press, so the scene is not asked and Level stays.
    EXPECT_TRUE(AppMaster::OnBack());
    EXPECT_EQ(scene->backCalls, 0);
    EXPECT_EQ(scene->sceneMgr->currentScene(), FrameTestType::Level);
    dialog->closes = false;

    EXPECT_TRUE(AppMaster::OnBack());  // the stack's Team
    EXPECT_EQ(scene->sceneMgr->currentScene(), FrameTestType::Team);
    EXPECT_EQ(ActiveScene(), "CampaignScene");

    EXPECT_TRUE(AppMaster::OnBack());  // an empty stack answers false: the app goes back a scene
    // Two calls: the step back to Team and the one refused on the empty stack. The press taken by
    // the dialog is not among them.
    EXPECT_EQ(scene->backCalls, 2);
    // The app's own step back loads over several frames, so the lobby is waited for.
    Engine::Application::RunUntil([] { return ActiveScene() == "LobbyScene"; }, 200);
    EXPECT_EQ(ActiveScene(), "LobbyScene");
    EXPECT_EQ(AppScene::sceneType(), SceneType::LobbyScene);
}

TEST_F(SceneFrameTest, TearDownExitsTheCurrentSubSceneAndEmptiesTheManager) {
    FrameScene* scene = MakeScene();
    scene->sceneMgr->Move(FrameTestType::Team);
    scene->sceneMgr->Move(FrameTestType::Level);
    std::vector<std::string> journal;
    // The starting values are ones the checks below reject, so a callback that never ran would
    // fail the test.
    int stack = -1;
    bool found = true;
    scene->onDestroyed = [&](FrameScene& s) {
        // Copied out because the scene no longer exists after DestroyImmediate returns.
        journal = s.journal;
        stack = s.sceneMgr->stackCount();
        found = s.sceneMgr->Find(FrameTestType::Team) != nullptr;
    };
    Engine::Object::DestroyImmediate(scene->gameObject());
    ASSERT_FALSE(journal.empty());
    // The current sub-scene gets its Exit during the teardown; the stacked Team does not get one
    // after it.
    EXPECT_EQ(journal.back(), "Exit Level");
    EXPECT_EQ(stack, 0);
    EXPECT_FALSE(found);
}

TEST_F(SceneFrameTest, TheShapesLogTheirEntryAndRefuseAnotherScene) {
    Engine::LogCapture log;
    FrameScene* scene = MakeScene();
    scene->sceneMgr->Move(FrameTestType::Level);
    // The entry line is written at error level, so it has to be looked for there.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Season] Enter SubScene - Level"));

    auto* other = Engine::GameObject::Create("Other")->AddComponent<OtherScene>();
    FrameScene::Manager refused(BreakShape, [](FrameScene&) {
        // The factory must not run for a refused scene; if it does, the test fails here.
        ADD_FAILURE() << "no sub-scenes for another scene";
        return std::vector<std::unique_ptr<FrameScene::Manager::Base>>{};
    });
    EXPECT_FALSE(refused.Initialize(other));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Break] scene object is not!"));
    EXPECT_EQ(refused.scene(), nullptr);

    // The campaign's own Back is the app's back handling, which always answers true.
    JournalSubScene stack(scene, FrameTestType::Team, true, true, scene->journal);
    EXPECT_FALSE(stack.Back());
    // Differs from the sub-scene above only in its shape, so the different answer to Back comes
    // from the shape.
    class CampaignLike : public SubScene<FrameScene, FrameTestType> {
    public:
        using SubScene::SubScene;
    } campaign(scene, FrameTestType::Team, true, true, CampaignShape);
    AppScene::Push(scene);
    const int before = scene->backCalls;
    EXPECT_TRUE(campaign.Back());
    // The app's back handling asks the pushed scene, hence exactly one more call.
    EXPECT_EQ(scene->backCalls, before + 1);
    EXPECT_EQ(campaign.scene(), scene);
}

TEST_F(SceneFrameTest, LoadScenePushesItselfAndShowsTheProgress) {
    Engine::GameObject* go = Engine::GameObject::Create("LoadScene");
    auto* text = Engine::GameObject::Create("txtLoadingProgress")->AddComponent<Engine::Text>();
    auto* scene = go->AddComponent<LoadScene>();
    scene->SetProgress(0.5f);  // no text field yet: nothing to write
    scene->txtLoadingProgress = text;
    // One frame is enough for the loading scene to start and make itself the current scene object.
    Engine::Application::RunFrames(1);
    EXPECT_EQ(AppScene::scene(), scene);
    EXPECT_FALSE(scene->OnBack());
    EXPECT_FALSE(scene->OnMove(1, 0));
    // The progress is shown times 100, without trailing zeros and with no more than seven digits:
    // 0.125 gives 12.5, 1 gives 100 and 0.3333333 gives 33.33333.
    const std::pair<float, std::string> cases[] = {
        {0.455f, "Loading 45.5%..."}, {0.5f, "Loading 50%..."}, {0.125f, "Loading 12.5%..."},
        {0.0f, "Loading 0%..."},      {1.0f, "Loading 100%..."}, {0.3333333f, "Loading 33.33333%..."},
    };
    for (const auto& [progress, expected] : cases) {
        scene->SetProgress(progress);
        EXPECT_EQ(text->text(), expected) << progress;
    }
}

}  // namespace

}  // namespace SceneFrameTestLocal
