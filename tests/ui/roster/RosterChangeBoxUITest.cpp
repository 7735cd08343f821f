/*
 * Opens the roster change box with recording callbacks, presses its buttons or calls its handlers,
 * and checks the rows, labels, requests and toasts that follow. A request goes no further than the
 * changes or copies vector of the fixture, so the data behind the box stays as the test set it.
 * The rosters and upgrade nodes are set first and Open() comes after, since the box draws its rows
 * from them. Row states are compared as plain numbers: 0 for an owned roster, 1 for a row that
 * offers a copy, 2 for neither.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "engine/log/Debug.h"
#include "ui/roster/RosterChangeBoxUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"

#include <string>
#include <utility>
#include <vector>

namespace RosterChangeBoxUITestLocal {

namespace {

// Adds nothing to the interface, so it can be created only while IRosterChangeBoxProtocol has no
// pure virtual method; adding one there needs an override here.
class NoProtocol : public IRosterChangeBoxProtocol {};

class RosterChangeBoxUITest : public RosterTest::RosterUIFixture {
protected:
    // UserInfo and the upgrade manager are shared by the whole process, so they are set up anew
    // for each test, after the base fixture is ready.
    void SetUp() override {
        RosterUIFixture::SetUp();
        UserInfo::Clear();
        UserInfo::Initialize();
        TeamUpgradeManager::Inst().Initialize();
    }
    // Goes in the reverse order of SetUp(), with the base fixture last.
    void TearDown() override {
        TeamUpgradeManager::Inst().Destroy();
        UserInfo::Destroy();
        RosterUIFixture::TearDown();
    }
    // Builds the links, opens the box and runs one frame before the test looks at it. The
    // callbacks capture this, so they are valid only as long as the fixture lives.
    RosterChangeBoxUI* Open() {
        RosterChangeBoxUI::Links links;
        // The comma expression records the number first and then returns true, which tells the box
        // that the request went out.
        links.sendChange = [this](int no) { return changes.push_back(no), true; };
        links.sendCopy = [this](int source, int dest) { return copies.emplace_back(source, dest), true; };
        links.protocolMaker = [this](RosterChangeBoxUI&) {
            ++protocols;
            return std::make_unique<NoProtocol>();
        };
        RosterChangeBoxUI* box = RosterChangeBoxUI::Open(links);
        EXPECT_NE(box, nullptr);
        // EXPECT_NE does not stop the function, hence the null check; the caller gets the null and
        // asserts on it.
        if (box) Engine::Application::RunFrame();
        return box;
    }
    // A null row becomes -1, so a missing row shows up as a mismatch in the comparison and not as
    // a crash.
    static std::vector<int> States(RosterChangeBoxUI* box) {
        std::vector<int> states;
        for (const auto& row : box->lstRoster) states.push_back(row ? row->state : -1);
        return states;
    }
    // A null button reads as disabled. EXPECT_FALSE(Enabled(...)) therefore passes for a missing
    // button too; only the EXPECT_TRUE cases prove that it exists.
    static bool Enabled(const Engine::Ref<Vesk::UI::UIButton>& button) { return button && button->interactable(); }

    std::vector<int> changes;
    // Source and destination as roster numbers counted from 1.
    std::vector<std::pair<int, int>> copies;
    int protocols = 0;
};

TEST_F(RosterChangeBoxUITest, RowsFollowTheOwnedRostersAndTheUpgrades) {
    // Row i stands for roster i + 1. With one roster owned and node 901 set, row 0 is owned (0),
    // row 1 can take a copy (1) and row 2 is locked (2). Ownership outranks the upgrade: with two
    // owned, the same node leaves row 1 at 0.
    struct Case { int owned; std::vector<int> upgrades; std::vector<int> states; };
    const Case cases[] = {
        {1, {}, {0, 2, 2}},
        {1, {901}, {0, 1, 2}},
        {1, {901, 902}, {0, 1, 1}},
        {2, {901}, {0, 0, 2}},
        {3, {901, 902}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " owned, " + std::to_string(c.upgrades.size()) + " upgrades");
        // Both managers start empty for each case; otherwise the rosters and nodes of the case
        // before would add to this one.
        UserTeamManager::Inst().Destroy();
        UserTeamManager::Inst().Initialize();
        TeamUpgradeManager::Inst().Destroy();
        TeamUpgradeManager::Inst().Initialize();
        for (int no = 1; no <= c.owned; ++no) UserTeamManager::Inst().BuildRoster(no);
        for (int node : c.upgrades) TeamUpgradeManager::Inst().SetNodeData(node, 1, 0);
        // The same box serves all five cases, so reopening it has to redraw the rows from the
        // current data.
        RosterChangeBoxUI* box = Open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(States(box), c.states);
        for (size_t i = 0; i < box->lstRoster.size(); ++i) {
            RosterChangeUI* row = box->lstRoster[i].get();
            // Exactly the group whose index equals the state may be visible: for state 1,
            // goState[1] is shown and the others are hidden.
            for (size_t s = 0; s < row->goState.size(); ++s)
                EXPECT_EQ(Shown(row->goState[s].get()), static_cast<int>(s) == row->state);
            if (row->state != RosterChangeUI::Copy) continue;
            // A source button per owned roster; the copy button waits for a choice.
            for (size_t b = 0; b < row->button_Roster.size(); ++b)
                EXPECT_EQ(Enabled(row->button_Roster[b]), static_cast<int>(b) < c.owned);
            EXPECT_FALSE(Enabled(row->btn_Copy));
        }
    }
    // One box for the run: its pages were registered once.
    EXPECT_EQ(protocols, 1);
}

TEST_F(RosterChangeBoxUITest, ARowsLabelsHaveTheirOwnTextsNotTheMoneyNames) {
    UserTeamManager::Inst().BuildRoster(1);
    RosterChangeBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->lstRoster.empty());
    const RosterChangeUI& row = *box->lstRoster[0];
    // Pointers to the label members, not the labels themselves, so that a null label can still be
    // listed and reported.
    const std::pair<const Engine::Ref<Vesk::UI::UILabel>*, const char*> labels[] = {
        {&row.label_PitcherRatingTitle, "투수 평점"}, {&row.label_BatterRatingTitle, "타자 평점"},
        {&row.label_UniformTitle, "유니폼"},           {&row.label_TeamBuffTitle, "팀 버프"},
        {&row.label_CopyRoster, "로스터 복사"},        {&row.label_CopyRosterA, "복사할 로스터를 고르세요."},
        {&row.label_CopyRosterB, "복사한 로스터는 새 로스터가 됩니다."},
        {&row.label_CopyRosterOK, "복사하기"},         {&row.label_Lock, "잠긴 로스터"},
    };
    // Comparing two whole vectors shows all wrong texts in a single failure.
    std::vector<std::string> shown, expected;
    for (const auto& [label, text] : labels) {
        shown.push_back(*label ? (*label)->text() : std::string("<missing>"));
        expected.emplace_back(text);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(RosterChangeBoxUITest, OneCopyChoiceAtATimeAndOnlyIntoTheNextRoster) {
    UserTeamManager::Inst().BuildRoster(1);
    TeamUpgradeManager::Inst().SetNodeData(901, 1, 0);
    TeamUpgradeManager::Inst().SetNodeData(902, 1, 0);
    RosterChangeBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(States(box), (std::vector<int>{0, 1, 1}));
    RosterChangeUI* second = box->lstRoster[1].get();
    RosterChangeUI* third = box->lstRoster[2].get();

    ASSERT_TRUE(PressAt(box->lstRoster[2]->gameObject(), "Copy/Source0"));
    // The choice is an index from 0, and -1 means none. Requests count from 1, so source 0 on row
    // 1 is sent as the pair {1, 2}.
    EXPECT_EQ(third->selectedRoster, 0);
    EXPECT_TRUE(Enabled(third->btn_Copy));
    EXPECT_TRUE(Shown(third->selectGroup[0].get()));
    ASSERT_TRUE(PressAt(box->lstRoster[1]->gameObject(), "Copy/Source0"));
    EXPECT_TRUE(Enabled(second->btn_Copy));
    // The other row forgot its choice.
    EXPECT_EQ(third->selectedRoster, -1);
    EXPECT_FALSE(Enabled(third->btn_Copy));
    EXPECT_FALSE(Shown(third->selectGroup[0].get()));
    // The same source again cancels it.
    ASSERT_TRUE(PressAt(box->lstRoster[1]->gameObject(), "Copy/Source0"));
    EXPECT_EQ(second->selectedRoster, -1);
    EXPECT_FALSE(Enabled(second->btn_Copy));
    // The cancel above disabled the copy button, so the source has to be chosen again before the
    // copy can be pressed.
    ASSERT_TRUE(PressAt(box->lstRoster[1]->gameObject(), "Copy/Source0"));
    ASSERT_TRUE(PressAt(box->lstRoster[1]->gameObject(), "Copy/CopyButton"));
    EXPECT_EQ(copies, (std::vector<std::pair<int, int>>{{1, 2}}));

    // The third slot while only one roster exists: refused with a toast.
    third->selectedRoster = 0;
    third->OnCopyRoster();
    EXPECT_EQ(copies.size(), 1u);
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1100013));
}

TEST_F(RosterChangeBoxUITest, TheSelectedRosterClosesWithoutARequestAnotherIsSent) {
    UserTeamManager::Inst().BuildRoster(1);
    UserTeamManager::Inst().BuildRoster(2);
    UserInfo::SetSelectRosetNo(1);
    RosterChangeBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // The other roster goes first, because choosing the selected one closes the box. The callback
    // only records, so roster 1 is still the selected one after this press.
    ASSERT_TRUE(PressAt(box->lstRoster[1]->gameObject(), "Active/Select"));
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_TRUE(box->isActive());
    ASSERT_TRUE(PressAt(box->lstRoster[0]->gameObject(), "Active/Select"));
    // Still the single request from the first press; the selected roster added none.
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1100011));
}

TEST_F(RosterChangeBoxUITest, ALinklessBoxLogsWhatIsMissing) {
    UserTeamManager::Inst().BuildRoster(1);
    // Has to exist before the box opens, because the first error is logged during Open().
    Engine::LogCapture log;
    RosterChangeBoxUI* box = RosterChangeBoxUI::Open({});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "protocolMaker"));
    // One past the selected number, because the selected roster itself closes the box without
    // reaching the send link.
    box->OnChangeRoster(UserInfo::selectRosterNo() + 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "sendChange"));
}

}  // namespace

}  // namespace RosterChangeBoxUITestLocal
