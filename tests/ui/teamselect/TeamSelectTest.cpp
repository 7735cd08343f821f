/*
 * Drives the team selection panel from outside: a test fills a SetInfo, opens the panel with it,
 * lets the application run until the carousel rests, then reads the centred page, the selected
 * team and the visible objects. The panel receives the SetInfo by address, so each test keeps it
 * as a local that is declared before the panel is opened. Selections come back through a callback
 * that appends to a list in the fixture.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "base/sound/SoundTypes.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tests/base/sound/RecordingUISoundPlayer.h"
#include "ui/framework/MainUI.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/teamselect/TeamSelectUI.h"
#include "ui/teamselect/TeamSelectYearUI.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <memory>
#include <vector>

namespace TeamSelectTestLocal {

namespace {

using TeamSelect::SetInfo;
using TeamSelect::TeamBase;

class TeamSelectTest : public UITest::PlayerUIFixture {
protected:
    // Team ids are 1000 plus the index, so the id expected on a page is 1000 + page. Group ids
    // cycle through 1 to 4: index 6 gets 6 % 4 + 1 = 3, which is why {1006, 3} names a listed
    // club. Without a second argument the start team is the default one, which counts as invalid.
    static SetInfo Teams(int count, TeamBase start = {}) {
        SetInfo info;
        for (int i = 0; i < count; ++i) info.lstTeams.push_back({1000 + i, i % 4 + 1});
        info.startTeam = start;
        return info;
    }
    // Takes a reference because Apply gets the address, so a temporary must not be passed. The
    // result is null after a failed creation, and callers assert on it before use.
    TeamSelectUI* Open(SetInfo& info) {
        auto* panel = UIBase::MakeUI<TeamSelectUI>(MainUI::GetRootParent(eUIRootType::Overlay, 930),
                                                   UIResc("TeamSelect", "TeamSelectUI"), true);
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        // Set before Apply, so selections reported while the panel opens are recorded too.
        panel->onSelectTeam = [this](const TeamBase* team) { selected.push_back(team ? team->teamTID : 0); };
        panel->Apply(&info, true);
        Engine::Application::RunFor(3.0);
        return panel;
    }
    // Finds the centred page by draw order, as the centred card is the one with sorting order 3.
    // Returns -1 if no card has it.
    static int Centred(const TeamSelectListUI& list) {
        int page = -1;
        for (const auto& item : list.items)
            if (item->canvas && item->canvas->sortingOrder() == 3) page = item->index;
        return page;
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }

    // Team ids in the order the panel reported them, with 0 for a null team.
    std::vector<int> selected;
};

// The middle is (count - 1) / 2 in whole numbers: 9 / 2 = 4 for ten cards, 8 / 2 = 4 for nine and
// 0 for one. A club with a valid group that is not in the list goes to page 0 instead.
TEST_F(TeamSelectTest, TheCarouselStartsOnTheStartClubsLastPageOrTheMiddleForAnInvalidStart) {
    struct Case { const char* name; int count; TeamBase start; int page; };
    const Case cases[] = {
        {"invalid start, 10 cards", 10, {}, 4},
        {"invalid start, 9 cards", 9, {}, 4},
        {"invalid start, 1 card", 1, {}, 0},
        {"a club at page 6", 10, {1006, 3}, 6},
        {"a club not listed", 10, {77, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInfo info = Teams(c.count, c.start);
        EXPECT_EQ(TeamSelectListUI::StartPage(info), c.page);
        TeamSelectUI* panel = Open(info);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Centred(*panel->listUI), c.page);
        EXPECT_EQ(panel->selectTeamTID(), 1000 + c.page);
        // The panel was given the address of this iteration's info, so it is destroyed, and a
        // frame run, before the next case.
        Engine::Object::Destroy(panel->gameObject());
        Engine::Application::RunFrame();
    }
    // A club listed twice centres its later page.
    SetInfo twice = Teams(6, {1001, 2});
    // Index 1 already holds {1001, 2}, since 1 % 4 + 1 = 2, so pages 1 and 4 now name the same
    // club.
    twice.lstTeams[4] = {1001, 2};
    EXPECT_EQ(TeamSelectListUI::StartPage(twice), 4);
}

// An arrow shows once at least three cards lie on its side. Of ten cards, page 2 has two before it
// and hides the left arrow, while page 3 shows it; page 7 has two after it and hides the right
// arrow, while page 6 shows it.
TEST_F(TeamSelectTest, PlacementDrawsTheCentreInFrontAndTheArrowsFollowThePage) {
    SetInfo info = Teams(10, {1005, 2});
    TeamSelectUI* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    TeamSelectListUI& list = *panel->listUI;
    struct Case { int page; bool left, right; };
    // Page 6 comes last because the selection checks after the loop read the state it leaves.
    for (const Case& c : {Case{2, false, true}, Case{3, true, true}, Case{7, true, false}, Case{6, true, true}}) {
        SCOPED_TRACE(c.page);
        list.OnPageChanged(c.page);
        EXPECT_EQ(Shown(list.goLeftArrow.get()), c.left);
        EXPECT_EQ(Shown(list.goRightArrow.get()), c.right);
        for (const auto& item : list.items) {
            const bool centre = item->index == c.page;
            EXPECT_EQ(item->canvas->sortingOrder(), centre ? 3 : 2) << item->index;
            EXPECT_EQ(Shown(item->selectedObjs[0].get()), centre) << item->index;
            EXPECT_EQ(Shown(item->noneSelectObjs[0].get()), !centre) << item->index;
        }
    }
    EXPECT_EQ(panel->selectTeamTID(), 1006);
    EXPECT_EQ(panel->selectGroupTID(), 3);
}

TEST_F(TeamSelectTest, ATapScrollsTheCardToTheCentreAndTheSelectionFollowsTheView) {
    SetInfo info = Teams(10, {1005, 2});
    TeamSelectUI* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    // Drops what opening reported, so the last entry below comes from the tap.
    selected.clear();
    TeamSelectItemUI* side = panel->listUI->FindItem(6);
    ASSERT_NE(side, nullptr);
    side->OnClickItem();
    Engine::Application::RunFor(3.0);
    EXPECT_EQ(panel->selectTeamTID(), 1006);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1006);
    // Applied again without a change, the cards stay and the start club is centred again.
    TeamSelectItemUI* first = panel->listUI->items.front().get();
    // The info still names 1005 as its start, so the view has to move back from 1006.
    panel->Apply(&info, false);
    Engine::Application::RunFor(3.0);
    EXPECT_EQ(panel->listUI->items.front().get(), first);
    EXPECT_EQ(panel->selectTeamTID(), 1005);
}

// Page 1 is the middle of three cards. A club that is merely not listed would land on page 0, so
// the result shows that a start with group 0 is treated as invalid.
TEST_F(TeamSelectTest, AnInvalidStartClubIsReset) {
    SetInfo info = Teams(3, {5, 0});
    TeamSelectUI* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(info.startTeam.teamGroupTID, 0);
    EXPECT_EQ(Centred(*panel->listUI), 1);
}

TEST_F(TeamSelectTest, EachCardShowsItsClubsThemeFromTheTeamCreateAtlas) {
    SetInfo info;
    info.lstTeams = {{201501, 1}, {77, 2}};
    info.startTeam = {201501, 1};
    TeamSelectUI* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    struct Case { int page; const char* theme; };
    for (const Case& c : {Case{0, "Emblem_1_256_P"}, Case{1, TeamSelectItemUI::DefaultTheme}}) {
        SCOPED_TRACE(c.page);
        TeamSelectItemUI* item = panel->listUI->FindItem(c.page);
        ASSERT_NE(item, nullptr);
        auto* mark = dynamic_cast<Vesk::UI::UISpriteAtlas*>(item->imgTeamMark.get());
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->spriteName(), c.theme);
        // A name can be set without a matching picture, so the resolved sprite is checked as well.
        ASSERT_NE(mark->sprite(), nullptr);
    }
}

TEST_F(TeamSelectTest, TheYearListStartsHiddenWithTenItemsAndItsTapTellsTheChoiceIsClosed) {
    SetInfo info = Teams(3);
    TeamSelectUI* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->yearUI);
    TeamSelectYearUI& year = *panel->yearUI;
    EXPECT_FALSE(year.isOpen);
    ASSERT_TRUE(year.unitScrollRect);
    EXPECT_FALSE(Shown(year.unitScrollRect->gameObject()));
    EXPECT_EQ(year.unitScrollRect->content()->childCount(), TeamSelectYearUI::ItemCount);

    Engine::Application::RunFrame();
    ASSERT_TRUE(Engine::UIAutomation::Press(panel->transform()->Find("Year/btn_Year")->gameObject()));
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->isActive());
    EXPECT_EQ(MessageBoxUI::main->currType, MsgType::Ok);
    // The expected text comes from the string table by id, so rewording it does not break the
    // test.
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text(), Manage::Utility::GetString(900200));
}

TEST_F(TeamSelectTest, TheCloseButtonPlaysTheCancelSoundAndReportsTheClose) {
    auto sound = std::make_unique<RecordingUISoundPlayer>();
    SetInfo info = Teams(3);
    TeamSelectUI* panel = Open(info);
    ASSERT_NE(panel, nullptr);
    int closed = 0;
    panel->onClose = [&] { ++closed; };
    Engine::Application::RunFrame();
    const bool pressed = Engine::UIAutomation::Press(panel->transform()->Find("btn_Close")->gameObject());
    // Copied out because the recorder is released before the checks.
    const std::vector<int> sounds = sound->sounds;
    sound.reset();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(UIEffectSound::Cancel)});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->isActive());
}

}  // namespace

}  // namespace TeamSelectTestLocal
