/*
 * Checks the scene the app falls into when it has to stop: which notice each reason opens, what
 * gets closed on entry and how the user leaves it. Each test enters through AppBreak, as the app
 * does, and lets two frames pass before it looks at the scene. The notices are reached through
 * static references that outlive a test, which is why the fixture clears them.
 */
#include "boot/scenes/BreakScene.h"
#include "boot/login/MaintenanceUI.h"
#include "boot/login/NewVersionUI.h"
#include "boot/login/NotAvailableUI.h"
#include "boot/scenes/BreakSceneUI.h"
#include "core/app/AppMaster.h"
#include "core/flow/AppBreak.h"
#include "net/connection/NetworkFailUI.h"
#include "net/connection/NetworkManager.h"
#include "tables/Utility.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/toolkit/UILabel.h"

#include "tests/core/AppShellFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace BreakSceneTestLocal {

namespace {

class BreakSceneTest : public AppShellTest {
protected:
    void SetUp() override {
        // The base fixture sets up first. The scene has to be registered before a break can enter
        // it.
        AppShellTest::SetUp();
        BreakScene::RegisterScene();
        MainUI::SettingUI();
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so the next test does not find a notice of
        // this one.
        NetworkFailUI::networFailkUI = nullptr;
        MaintenanceUI::maintenanceUI = nullptr;
        NewVersionUI::newUI = nullptr;
        NotAvailableUI::notUI = nullptr;
        AppShellTest::TearDown();
    }
    // The break as the app enters it, run to its first frame.
    static BreakScene* Enter(BreakType bt) {
        AppBreak::UpdateBreakType(bt);
        Engine::Application::RunFrames(2);
        // Gives null if the scene did not come up within the two frames, so callers assert on it
        // before use.
        return Engine::Object::FindObjectOfType<BreakScene>();
    }
    // A label that is not set gives a text that fails the comparison instead of ending the test
    // run.
    static std::string Text(const Engine::Ref<Vesk::UI::UILabel>& label) { return label ? label->text() : "<none>"; }
    static std::string String(int id) { return Manage::Utility::GetString(id); }
};

TEST_F(BreakSceneTest, EachReasonOpensItsOverlayInItsSlotWithItsTexts) {
    struct Case {
        int bt;
        UI slot;
        int title;
        int desc;
    };
    // Each row holds reason, slot, title id and description id. A description id of 0 means that
    // none is compared. Reasons 0, 7 and 42 share one title and description, so a value without a
    // notice of its own still gets a general one.
    const Case cases[] = {
        // The maintenance and new-version notices share the slots of the connection and
        // availability notices: a break shows one notice.
        {1, UI::NetworkFailUI, 900960, 999013},  {4, UI::NetworkFailUI, 900961, 0},
        {5, UI::NotAvailableUI, 900978, 999019}, {2, UI::NotAvailableUI, 900974, 999014},
        {3, UI::NotAvailableUI, 900976, 999016}, {6, UI::NotAvailableUI, 900975, 999015},
        {0, UI::NotAvailableUI, 900957, 999017}, {7, UI::NotAvailableUI, 900957, 999017},
        {42, UI::NotAvailableUI, 900957, 999017},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bt);
        // The rows share two slots, so the last notice is shut and removed first; otherwise it
        // could pass for the new one.
        MainUI::ShutsUIs();
        MainUI::CleanUIs();
        BreakScene* scene = Enter(static_cast<BreakType>(c.bt));
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->sceneUI(), nullptr);
        EXPECT_EQ(scene->sceneUI()->slotCount(), 1);
        EXPECT_TRUE(MainUI::IsActiveUI(c.slot));
        std::string title;
        std::string desc;
        const UIBase* notice = nullptr;
        // The slot alone does not tell which notice is open, so the reason picks the class whose
        // static reference and labels are read.
        switch (c.bt) {
            case 1:
                notice = NetworkFailUI::networFailkUI.get();
                title = Text(NetworkFailUI::networFailkUI->label_Disconnect);
                desc = Text(NetworkFailUI::networFailkUI->label_Desc);
                break;
            case 4:
                notice = MaintenanceUI::maintenanceUI.get();
                title = Text(MaintenanceUI::maintenanceUI->label_Title);
                break;
            case 5:
                notice = NewVersionUI::newUI.get();
                title = Text(NewVersionUI::newUI->label_Title);
                desc = Text(NewVersionUI::newUI->label_Desc);
                break;
            default:
                notice = NotAvailableUI::notUI.get();
                title = Text(NotAvailableUI::notUI->label_Title);
                desc = Text(NotAvailableUI::notUI->label_Desc);
        }
        // Compares the objects themselves: the slot must hold the very notice the static reference
        // points to.
        EXPECT_EQ(MainUI::GetUI<UIBase>(c.slot), notice);
        EXPECT_EQ(title, String(c.title));
        if (c.desc) {
            EXPECT_EQ(desc, String(c.desc));
        }
    }
}

TEST_F(BreakSceneTest, EnteringClosesConnectionsOverlaysAndBarsAndTheBackKeyChangesNothing) {
    // The bar, the toast and the waiting overlay are switched on first, so that finding them
    // inactive later is the work of the break.
    MainBottomUI::Active(true);
    ASSERT_NE(MainBottomUI::Get(), nullptr);
    // A toast opened as the break comes is closed with the others.
    ToastUI::Active("a toast", 30.0f);
    WaitingUI::Active(true);
    BreakScene* scene = Enter(BreakType::Break_NetworkDelay);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(NetworkManager::Inst().IsConnected(Net::SERVER_TYPE::GSERVER));
    EXPECT_FALSE(NetworkManager::Inst().IsConnected(Net::SERVER_TYPE::ASERVER));
    // Passes when the overlay is gone as well as when it is only inactive.
    EXPECT_FALSE(WaitingUI::main && WaitingUI::main->isActive());
    EXPECT_FALSE(ToastUI::main && ToastUI::main->isActive());
    // The bar is hidden but not destroyed, so it can still be fetched here.
    EXPECT_FALSE(MainBottomUI::Get()->isActive());
    EXPECT_EQ(AppScene::scene(), scene);
    EXPECT_TRUE(Stack().size() <= 1);

    // Both handlers return false, and the scene stays as it is.
    EXPECT_FALSE(scene->OnBack());
    EXPECT_FALSE(scene->OnMove(0, 0));
    // The same key through the app's own entry point. Five frames give a scene change time to
    // happen before the active scene is read.
    AppMaster::OnBack();
    Engine::Application::RunFrames(5);
    EXPECT_EQ(ActiveScene(), "BreakScene");
    EXPECT_TRUE(NotAvailableUI::notUI->isActive());
}

TEST_F(BreakSceneTest, ATouchOnTheNoticeOrTheOkControlLoadsTheLoginScene) {
    // Each way out starts from a break of its own; the second one is entered from the login scene
    // the first one led to.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        BreakScene* scene = Enter(BreakType::Break_NetworkDelay);
        ASSERT_NE(scene, nullptr);
        if (ok) {
            scene->sceneUI()->OnClickOK();
        } else {
            NotAvailableUI::notUI->OnClickTouch();
        }
        // The result of the wait is not used: if 200 is not enough, the check below fails and
        // names the scene that is active.
        Engine::Application::RunUntil([] { return ActiveScene() == "LoginScene"; }, 200);
        EXPECT_EQ(ActiveScene(), "LoginScene");
    }
}

TEST_F(BreakSceneTest, TheTestNotificationsReachTheScreensRegistrationsUntilOnDel) {
    BreakScene* scene = Enter(BreakType::Break_AppError);
    ASSERT_NE(scene, nullptr);
    // Starts after the scene is up, so it holds only what the calls below log.
    Engine::LogCapture log;
    BreakSceneUI* ui = scene->sceneUI();
    ui->OnRecv_A_ACCOUNT_CREATE();
    ui->OnRecv_A_USER_NAME();
    ui->OnRecv_A_TEAM_DECK_OPEN();
    ui->OnRecv_A_TEAM_UPGRADE_NEW();
    for (const char* line : {"OnCreate1", "OnCreate2", "OnCreate3", "OnUserName => Quenx3",
                             "OnTeamDeckOpen => NEW TEAM DECK OPEN!!", "A_TEAM_UPGRADE_NEW => TEAM_UPGRADE_NEW!!!~~~"})
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, line)) << line;
    // Drops the registrations. A second capture is opened afterwards because the first already
    // holds an OnUserName line from the earlier call.
    ui->OnDel();
    Engine::LogCapture after;
    ui->OnRecv_A_USER_NAME();
    EXPECT_FALSE(after.Contains(Engine::LogType::Error, "OnUserName"));
}

}  // namespace

}  // namespace BreakSceneTestLocal
