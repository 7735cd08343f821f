/*
 * Drives the lobby's bottom bar through its static Active and Get calls and through simulated
 * presses, then checks labels, sprites and log lines. The links handed to Active write a word into
 * the fixture's opened list, while a notice is read back from MessageUI, so the two outcomes of a
 * press can be told apart. The icons sit under rootMenus, which starts folded, so a test presses
 * btn_MenuOpen before it presses an icon.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "engine/log/Debug.h"
#include "ui/anim/UnitTweener.h"
#include "ui/lobby/MainBottomUI.h"
#include "ui/message/MessageUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <string>
#include <vector>

namespace MainBottomUITestLocal {

namespace {

using MainLobby::MenuIconType;

class MainBottomUITest : public RosterTest::RosterUIFixture {
protected:
    // Each lambda captures the fixture, so these links must not be called once the test object is
    // gone.
    MainBottomUI::Links Links() {
        MainBottomUI::Links links;
        links.openPlayer = [this] { opened.push_back("player"); };
        links.openMail = [this] { opened.push_back("mail"); };
        links.openInven = [this] { opened.push_back("inven"); };
        return links;
    }
    MainBottomUI* Open() {
        MainBottomUI::Active(true, Links());
        MainBottomUI* bar = MainBottomUI::Get();
        // ASSERT_NE returns from a void function and cannot be used here, so callers repeat the
        // null check with it before using the pointer.
        EXPECT_NE(bar, nullptr);
        return bar;
    }
    // An empty result means that no notice is on screen: the box was never made, is inactive or
    // has no label.
    static std::string Message() {
        return MessageUI::main && MessageUI::main->isActive() && MessageUI::main->label_Message
                   ? MessageUI::main->label_Message->text()
                   : std::string();
    }

    std::vector<std::string> opened;
};

TEST_F(MainBottomUITest, HidingBeforeAnyShowingStillMakesTheBar) {
    MainBottomUI::Active(false);
    MainBottomUI* bar = MainBottomUI::Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isActive());
    EXPECT_FALSE(bar->isOpenMenu());
    // A later showing with links shows the same bar and binds its entries.
    MainBottomUI::Active(true, Links());
    EXPECT_EQ(MainBottomUI::Get(), bar);
    EXPECT_TRUE(bar->isActive());
}

TEST_F(MainBottomUITest, TwoPressesOfTheToggleUnfoldAndFoldTheMenu) {
    MainBottomUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* root = bar->gameObject();
    ASSERT_TRUE(bar->dotMenu);
    // anchoredPosition belongs to RectTransform, so the plain transform has to be cast and the
    // cast checked.
    auto* rect = dynamic_cast<Engine::RectTransform*>(bar->rootMenus->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(Shown(bar->rootMenus.get()));
    EXPECT_EQ(bar->sprite_MenuOpenIcon->spriteName(), "M_BTN_MENU_002");

    ASSERT_TRUE(PressAt(root, "btn_MenuOpen"));
    EXPECT_TRUE(bar->isOpenMenu());
    EXPECT_TRUE(Shown(bar->rootMenus.get()));
    EXPECT_EQ(bar->sprite_MenuOpenIcon->spriteName(), "M_BTN_MENU_001");
    // One second is enough for the fold-out to end, so the row must stand exactly at its resting
    // height of 0.
    Engine::Application::RunFor(1.0);
    EXPECT_EQ(rect->anchoredPosition().y, 0.0f);

    ASSERT_TRUE(PressAt(root, "btn_MenuOpen"));
    EXPECT_FALSE(bar->isOpenMenu());
    EXPECT_FALSE(Shown(bar->rootMenus.get()));
    EXPECT_EQ(bar->sprite_MenuOpenIcon->spriteName(), "M_BTN_MENU_002");
    // Rewound: the row waits at the start of its fold-out.
    EXPECT_EQ(rect->anchoredPosition().y, -120.0f);
}

TEST_F(MainBottomUITest, EachEntryOpensItsBoxOrShowsItsNotice) {
    // An empty opened means that no link may be called, and an empty message that no notice may
    // appear.
    struct Case { int icon; const char* name; const char* opened; const char* message; };
    const Case cases[] = {
        {0, "선수", "player", ""},
        {1, "미션", "", "미션 컨텐츠 개발중"},
        {2, "우편", "mail", ""},
        {3, "가방", "inven", ""},
        {4, "친구", "", "친구 컨텐츠 개발중"},
        {5, "설정", "", "설정 컨텐츠 개발중"},
    };
    MainBottomUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* root = bar->gameObject();
    ASSERT_TRUE(PressAt(root, "btn_MenuOpen"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // A notice left from the entry before would still be active and be read as the answer to
        // this press.
        if (MessageUI::main) MessageUI::main->SetActive(false);
        const std::string icon = "rootMenus/Icon" + std::to_string(c.icon);
        EXPECT_EQ(Read(root->transform()->Find(icon + "/label_MenuName")->gameObject()), c.name);
        ASSERT_TRUE(PressAt(root, icon + "/button_Menu"));
        // The whole list is compared, so a link called twice fails as well: two calls for mail
        // would give two items. An empty expectation becomes an empty list, not a list holding one
        // empty string.
        EXPECT_EQ(opened, std::string(c.opened).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(MainBottomUITest, AnIconLeftAtMaxShowsADashAndDoesNothing) {
    MainBottomUI* bar = Open();
    ASSERT_NE(bar, nullptr);
    MainLobbyMenuIconUI* icon = bar->uiMenuIcons[0].get();
    icon->menuType = MenuIconType::Max;
    // The label follows the type through Init, so it is run again after the type has been changed.
    icon->Init();
    EXPECT_EQ(Read(icon->label_MenuName.get()), "-");
    EXPECT_EQ(MainLobbyMenuIconUI::NormalSprite(MenuIconType::Max), "-");
    EXPECT_EQ(MainLobbyMenuIconUI::SelectSprite(MenuIconType::Inven), "M_BTN_MENU_SELECT_004");
    ASSERT_TRUE(PressAt(bar->gameObject(), "btn_MenuOpen"));
    // Capturing starts after the menu is open, so the count covers the press on the icon alone.
    Engine::LogCapture log;
    ASSERT_TRUE(PressAt(bar->gameObject(), "rootMenus/Icon0/button_Menu"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// The press must still land on the button, and the error must name the absent link so that it can
// be found from the log.
TEST_F(MainBottomUITest, AnEntryWithoutItsLinkLogsTheMissingLink) {
    MainBottomUI::Active(true, MainBottomUI::Links{});
    MainBottomUI* bar = MainBottomUI::Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(PressAt(bar->gameObject(), "btn_MenuOpen"));
    Engine::LogCapture log;
    ASSERT_TRUE(PressAt(bar->gameObject(), "rootMenus/Icon2/button_Menu"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "openMail"));
}

}  // namespace

}  // namespace MainBottomUITestLocal
