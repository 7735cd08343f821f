/*
 * Tests how the mechanism hub passes callbacks to its sinks, how option flags are read from a text
 * file, and how temporary objects are flushed. The callback tests run on the hub of fakes from
 * MechanismFixture and compare the shared journal, to which the recording sinks write. The option
 * tests need no hub: they build a private folder tree, write the flag file and initialize a fresh
 * Option from it. Flushing is tested on a manager of its own and then through the hub's defense
 * events.
 */
#include "engine/asset/Resources.h"
#include "engine/object/Object.h"
#include "engine/platform/Paths.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "tests/mechanism/MechanismFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace MechanismTest {

namespace CallBackOptionTestLocal {

namespace {

using Flag = Option::Flag;

// Writes what reaches it to the journal, with its own name in front so that several sinks can be
// told apart. Just two callbacks are overridden, so calls to others leave no line here.
class RecordingAction : public CallBackManager::Action {
public:
    explicit RecordingAction(std::string name) : name_(std::move(name)) {}
    void OnJudgeReport(AI_REPORT r, E_PLAYER_POSITION, MBaseType) override { Note(name_ + ".Report(" + EnumName(r) + ")"); }
    void OnActiveCamera(MCameraType t) override { Note(name_ + ".Camera(" + EnumName(t) + ")"); }

private:
    std::string name_;
};

class RecordingSender : public CallBackManager::Sender {
public:
    explicit RecordingSender(std::string name) : name_(std::move(name)) {}
    void OnSend_N_MATCH_ATTACKER_SET_STATE(ORunnerStateInfo info) override {
        Note(name_ + ".SetState(" + std::to_string(info.runnerState) + ")");
    }

private:
    std::string name_;
};

class CallBacks : public MechanismFixture {};

// The fixture installs no sink, so this covers the state right after the hub is built: callbacks
// may be fired before anyone listens.
TEST_F(CallBacks, WithoutSinksEveryCallbackDoesNothing) {
    const CallBackManager& cb = *Instance::CALLBACK_MANAGER();
    cb.OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, E_PLAYER_POSITION::ePP_CF, MBaseType::None);
    cb.OnActiveCamera(MCameraType::HomeRun_Base1);
    cb.PlayCommentary(CallBackManager::Mechanism_Commentary::Hit);
    cb.OnSend_N_MATCH_ATTACKER_SET_STATE({});
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(CallBacks, ALaterSinkReplacesTheEarlierOne) {
    CallBackManager& cb = *Instance::CALLBACK_MANAGER();
    RecordingSender first("first"), second("second");
    cb.SetSender(&first);
    ORunnerStateInfo info;
    info.runnerState = 3;
    cb.OnSend_N_MATCH_ATTACKER_SET_STATE(info);
    cb.SetSender(&second);
    cb.OnSend_N_MATCH_ATTACKER_SET_STATE(info);
    // Null takes the sink away again, so the third send must add no line to the journal.
    cb.SetSender(nullptr);
    cb.OnSend_N_MATCH_ATTACKER_SET_STATE(info);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"first.SetState(3)", "second.SetState(3)"}));
}

// With both sides in replay the base tag is held back and the fly catch passes. The second case
// changes the offense alone to AI, and both reports come through, so a single replaying side does
// not filter.
TEST_F(CallBacks, OnlyACaughtFlyPassesWhileBothSidesReplay) {
    CallBackManager& cb = *Instance::CALLBACK_MANAGER();
    RecordingAction action("action");
    cb.SetAction(&action);
    InfoContainer& info = *Instance::INFO_CONTAINER();
    struct Case {
        MControlType defense, offense;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {MControlType::Replay_Playing, MControlType::Replay_Playing, {"action.Report(eAR_FLY_CATCH)"}},
        {MControlType::Replay_Playing, MControlType::AI,
         {"action.Report(eAR_DEFENDER_BASE_TAG)", "action.Report(eAR_FLY_CATCH)"}},
    };
    for (const Case& c : cases) {
        info.SetDefenseControlType(c.defense);
        info.SetOffenseControlType(c.offense);
        cb.OnJudgeReport(AI_REPORT::eAR_DEFENDER_BASE_TAG, E_PLAYER_POSITION::ePP_SS, MBaseType::Base2);
        cb.OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, E_PLAYER_POSITION::ePP_CF, MBaseType::None);
        EXPECT_EQ(TakeJournal(), c.seen);
    }
}

// A data folder of this process with or without the flag folder, and resources beside it.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The process id keeps test processes that run at the same time out of each other's
        // folders. The tree is removed first in case an earlier run with the same id left one
        // behind.
        root = std::filesystem::temp_directory_path() / ("vesk-mech-option-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "resources");
        Engine::Paths::SetDataPath(root.string());
        Engine::Resources::SetRoot(root / "resources");
    }
    void TearDown() override {
        Engine::Paths::SetDataPath("");
        Engine::Resources::SetRoot("");
        std::filesystem::remove_all(root);
        Engine::Debug::SetConsoleEnabled(true);
    }
    // The flag text goes to the resources in either case; withFolder decides whether the folder
    // under the data path exists too. False does not remove a folder made earlier, so it relies on
    // the empty tree from SetUp.
    void WriteFlags(const std::string& text, bool withFolder = true) {
        if (withFolder) std::filesystem::create_directories(root / "Resource_InBuild/Resources/Mechanism_Option_Flag");
        std::filesystem::create_directories(root / "resources/Mechanism_Option_Flag");
        // Binary mode keeps the line ends as the case wrote them, including \r\n. The temporary
        // stream closes at the end of this statement, so the file is complete before Refresh.
        std::ofstream(root / "resources/Mechanism_Option_Flag/Option_Flag.txt", std::ios::binary) << text;
        Engine::Resources::Refresh();
    }
    // Scans up to and including Max, so a flag wrongly set there would show. The result is in
    // numeric order, not file order, and expected lists must follow that.
    static std::vector<Flag> SetFlags(const Option& option) {
        std::vector<Flag> on;
        for (int i = 0; i <= static_cast<int>(Flag::Max); ++i) {
            if (option.GetFlag(static_cast<Flag>(i))) on.push_back(static_cast<Flag>(i));
        }
        return on;
    }

    std::filesystem::path root;
};

TEST_F(Options, FlagsAreExactNamesOrNumbersUpToTheFirstEmptyLine) {
    struct Case {
        const char* text;
        std::vector<Flag> on;
    };
    // Names are case-sensitive, so disable_juggle sets nothing, and an unknown name is skipped
    // without ending the read. 18 sets the flag with that value, the last line needs no line end,
    // and an empty first line means no flags at all.
    const Case cases[] = {
        {"Disable_Toss\ndisable_juggle\nDisable_AI_Hold\n", {Flag::Disable_Toss, Flag::Disable_AI_Hold}},
        {"18\nNoSuchFlag\r\nDisable_RunCatch", {Flag::Disable_HitRewind, Flag::Disable_RunCatch}},
        {"Disable_Toss\n\nDisable_AI_Hold\n", {Flag::Disable_Toss}},
        {"\nDisable_Toss\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFlags(c.text);
        Option option;
        option.Initialize();
        EXPECT_EQ(SetFlags(option), c.on);
    }
}

TEST_F(Options, WithoutTheFolderEverySwitchIsOff) {
    // The text does name a flag, so an empty result shows that the missing folder alone keeps the
    // file from taking effect.
    WriteFlags("Disable_Toss\n", false);
    Option option;
    option.Initialize();
    EXPECT_EQ(SetFlags(option), std::vector<Flag>{});
}

// Flush empties the list and deactivates the objects at once, but they are gone only after the
// next frame. Code that runs in between can still meet them, inactive.
TEST(AdditionalObjects, FlushDestroysEveryListedObject) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    AdditionalObjectManager objects;
    EXPECT_TRUE(objects.Flushed());
    Engine::GameObject* helmet = Engine::GameObject::Create("helmet");
    Engine::GameObject* cap = Engine::GameObject::Create("cap");
    objects.AddToList(helmet);
    objects.AddToList(cap);
    EXPECT_FALSE(objects.Flushed());
    objects.Flush();
    EXPECT_TRUE(objects.Flushed());
    EXPECT_FALSE(helmet->activeSelf());
    Engine::Application::RunFrame();
    EXPECT_EQ(Engine::GameObject::Find("helmet"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("cap"), nullptr);
    Engine::Application::Reset();
}

TEST_F(CallBacks, DefenseResetSetupAndClearFlushTheFieldsTemporaryObjects) {
    for (DEFENSE_EVENT_TYPE e : {DEFENSE_EVENT_TYPE::Setup, DEFENSE_EVENT_TYPE::Clear, DEFENSE_EVENT_TYPE::Reset}) {
        // The Ref turns false once its object is destroyed, so it can be tested after the frame
        // where a raw pointer would dangle.
        Engine::Ref<Engine::GameObject> cap = Engine::GameObject::Create("cap");
        Instance::ADDITIONAL_OBJECT_MANAGER()->AddToList(cap.get());
        Instance::EVENT_MANAGER()->OnEvent_Defense(e, -1);
        EXPECT_TRUE(Instance::ADDITIONAL_OBJECT_MANAGER()->Flushed()) << EnumName(e);
        Engine::Application::RunFrame();
        EXPECT_FALSE(cap) << EnumName(e);
    }
}

}  // namespace

}  // namespace CallBackOptionTestLocal

}  // namespace MechanismTest
