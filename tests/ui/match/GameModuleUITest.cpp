/*
 * Checks how GameModuleUI makes, enters, replaces and destroys its current module UI, first
 * through direct Change calls and then with the match's state machine in charge. RecModuleUI
 * writes a note for each call it gets, and Take returns the notes so far and empties them, so a
 * test compares a whole ordered call list. Notes from preparing a case must therefore be taken
 * before the step under test.
 */
#include "ui/match/GameModuleUI.h"

#include "MatchUIFixture.h"
#include "base/EnumNames.h"
#include "engine/log/Debug.h"
#include "match/flow/GameState.h"
#include "ui/match/ModuleUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameModuleUITestLocal {

namespace {

using MatchUITest::Note;
using MatchUITest::Take;
using Match::GameStateType;
using Match::PlayModuleType;

// A module UI without a screen that writes "<type>.<call>[:<arg>]".
class RecModuleUI : public ModuleUI {
public:
    // The null goes to the base as the screen; initOk is what Initialize will answer.
    RecModuleUI(PlayModuleType type, bool initOk) : ModuleUI(nullptr), type_(type), initOk_(initOk) {}

    PlayModuleType GetModuleType() const override { return type_; }
    // The note is written before the result is returned, so a failed initialisation shows up in
    // the call list too.
    bool Initialize() override {
        Note(Tag() + ".Init");
        return initOk_;
    }
    void Destroy() override { Note(Tag() + ".Destroy"); }
    void OnEnter(GameStateType s) override { Note(Tag() + ".Enter:" + EnumName(s)); }
    void OnUpdate(GameStateType s) override { Note(Tag() + ".Update:" + EnumName(s)); }
    void OnExit(GameStateType s) override { Note(Tag() + ".Exit:" + EnumName(s)); }
    void OnModuleChanged(PlayModuleType t) override { Note(Tag() + ".Changed:" + EnumName(t)); }

private:
    // Leads every note with the type, which tells the old module UI from the new one in a single
    // list.
    std::string Tag() const { return EnumName(type_); }
    PlayModuleType type_;
    bool initOk_;
};

// Only the three module types have a module UI; `failing` fails to initialise.
GameModuleUI::dgOnGetModuleUI Factory(PlayModuleType failing = PlayModuleType::None) {
    // Captures by value because the returned factory outlives this call. The default None matches
    // none of the types made here, so every module UI then initialises.
    return [failing](PlayModuleType type) -> std::unique_ptr<ModuleUI> {
        if (type != PlayModuleType::SinglePlay && type != PlayModuleType::SingleView &&
            type != PlayModuleType::CampaignSingleView)
            return nullptr;
        return std::make_unique<RecModuleUI>(type, type != failing);
    };
}

class GameModuleUITest : public MatchUITest::MatchUIFixture {};

TEST_F(GameModuleUITest, ChangeRules) {
    const PlayModuleType none = PlayModuleType::None;
    struct Case {
        const char* what;
        PlayModuleType current;  // None: no module UI yet
        PlayModuleType type;
        bool force;
        bool withFactory;
        // What Change returns: true in the cases where a new module UI was made and initialised.
        bool answer;
        std::vector<std::string> calls;
        PlayModuleType after;  // None: no module UI left
    };
    // The order is Destroy of the old one, Init, Changed, and Enter only with force. Without force
    // an existing module UI is kept. The old one goes before the factory's result is known, so a
    // change to NetPlay leaves none. A failed initialisation answers false and skips Changed and
    // Enter, yet the new module UI stays current.
    const Case cases[] = {
        {"first, not forced", none, PlayModuleType::SingleView, false, true, true,
         {"SingleView.Init", "SingleView.Changed:SingleView"}, PlayModuleType::SingleView},
        {"first, forced", none, PlayModuleType::SingleView, true, true, true,
         {"SingleView.Init", "SingleView.Changed:SingleView", "SingleView.Enter:Hit"}, PlayModuleType::SingleView},
        {"same type, forced", PlayModuleType::SinglePlay, PlayModuleType::SinglePlay, true, true, false, {},
         PlayModuleType::SinglePlay},
        {"other type, not forced", PlayModuleType::SinglePlay, PlayModuleType::SingleView, false, true, false, {},
         PlayModuleType::SinglePlay},
        {"other type, forced", PlayModuleType::SinglePlay, PlayModuleType::SingleView, true, true, true,
         {"SinglePlay.Destroy", "SingleView.Init", "SingleView.Changed:SingleView", "SingleView.Enter:Hit"},
         PlayModuleType::SingleView},
        {"type without module UI", PlayModuleType::SinglePlay, PlayModuleType::NetPlay, true, true, false,
         {"SinglePlay.Destroy"}, none},
        {"failed initialisation stays", none, PlayModuleType::CampaignSingleView, true, true, false,
         {"CampaignSingleView.Init"}, PlayModuleType::CampaignSingleView},
        {"no factory", none, PlayModuleType::SingleView, true, false, false, {}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameModuleUI ui;
        // The campaign view is the type that fails, so the failure case needs no factory of its
        // own.
        ui.onGetModuleUI = Factory(PlayModuleType::CampaignSingleView);
        if (c.current != none) {
            // Prepared with force and with the state Wait, so it can't be confused with the change
            // under test, which passes Hit.
            ASSERT_TRUE(ui.Change(c.current, true, GameStateType::Wait));
        }
        if (!c.withFactory) ui.onGetModuleUI = nullptr;
        // Drops the Init, Changed and Enter notes of the preparation.
        Take();

        EXPECT_EQ(ui.Change(c.type, c.force, GameStateType::Hit), c.answer);
        EXPECT_EQ(Take(), c.calls);
        if (c.after == none) {
            EXPECT_EQ(ui.curModuleUI(), nullptr);
        } else {
            ASSERT_NE(ui.curModuleUI(), nullptr);
            EXPECT_EQ(ui.curModuleUI()->GetModuleType(), c.after);
        }
    }
}

TEST_F(GameModuleUITest, ForwardingWithoutModuleUIDoesNothing) {
    GameModuleUI ui;
    ui.Enter(GameStateType::Hit);
    ui.Update(GameStateType::Hit);
    ui.Exit(GameStateType::Hit);
    // Without a factory Create has nothing to ask and gives null.
    EXPECT_EQ(ui.Create(PlayModuleType::SinglePlay), nullptr);
    EXPECT_TRUE(Take().empty());
}

// The match's state machine drives the module UI: a module change at the end of a turn makes
// the new module UI and enters it twice, once from the change and once from the state flow.
TEST_F(GameModuleUITest, StateFlowEntersANewModuleUITwiceAfterTurnEnd) {
    Match::GameManager& gm = Start(PlayModuleType::SinglePlay);
    // The match expects a factory for the IModuleUI interface, so the lambda wraps the test's own
    // and lets the unique_ptr convert to the base type.
    Match::Instance::LoadMatch01([](PlayModuleType type) -> std::unique_ptr<Match::IModuleUI> {
        return Factory()(type);
    });
    // The data's module is the campaign view: the load step changes to it with force.
    EXPECT_EQ(Take(), (std::vector<std::string>{"CampaignSingleView.Init",
                                                "CampaignSingleView.Changed:CampaignSingleView",
                                                "CampaignSingleView.Enter:None"}));

    gm.SetGameState(GameStateType::TurnEnd, true);
    // This only stores the wish. The change happens on the way to Ready2Hit, after the old module
    // UI has left TurnEnd.
    gm.gameModule()->SetNextModule(PlayModuleType::SingleView);
    gm.SetGameState(GameStateType::Ready2Hit, true);
    gm.gameState()->Update();
    // Forcing the state it is already in enters again without an exit, which gives the last note
    // of the list.
    gm.SetGameState(GameStateType::Ready2Hit, true);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "CampaignSingleView.Exit:None", "CampaignSingleView.Enter:TurnEnd",
                          "CampaignSingleView.Exit:TurnEnd", "CampaignSingleView.Destroy", "SingleView.Init",
                          "SingleView.Changed:SingleView", "SingleView.Enter:Ready2Hit", "SingleView.Enter:Ready2Hit",
                          "SingleView.Update:Ready2Hit", "SingleView.Enter:Ready2Hit"}));
}

TEST_F(GameModuleUITest, FlowFactoryOfAnotherKindIsRefused) {
    // Fits the match's interface but isn't a ModuleUI, which is what the holder needs to keep.
    class Foreign : public Match::IModuleUI {
    public:
        void OnEnter(GameStateType) override {}
        void OnUpdate(GameStateType) override {}
        void OnExit(GameStateType) override {}
    };
    GameModuleUI holder;
    // This setter takes the wider interface type, so the kind can only be checked once an object
    // has been made.
    holder.SetModuleUIFactory([](PlayModuleType) { return std::make_unique<Foreign>(); });
    Engine::LogCapture capture;
    holder.Change(PlayModuleType::SinglePlay, true, GameStateType::Hit);
    // The refused object isn't kept, and the holder stays empty.
    EXPECT_EQ(holder.curModuleUI(), nullptr);
    EXPECT_TRUE(capture.Contains("[UI] module ui of another kind refused"));
}

}  // namespace

}  // namespace GameModuleUITestLocal
