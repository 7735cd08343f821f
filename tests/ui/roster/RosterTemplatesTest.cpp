/*
 * Draws the roster screens from their shipped templates over forty sample cards and fails if the
 * captured log then holds a problem. The test first fills the card, buff and team managers, then
 * opens the boxes through their own Open calls and places the management hub as a bare template.
 * One shared roster feeds the buff box, the info boxes, the rows and the buff panel. A last frame
 * runs before the log is compared, so problems raised in that frame count too.
 */
#include "tests/ui/roster/RosterUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "club/roster/RosterSetInfo.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/roster/PlayerInfoBoxUI.h"
#include "ui/roster/PlayerInvenBoxUI.h"
#include "ui/roster/PlayerRosterUI.h"
#include "ui/roster/PlayerTeamBuffBoxUI.h"
#include "ui/roster/PlayerTeamBuffUI.h"

namespace RosterTemplatesTestLocal {

namespace {

using RosterTest::CardPtr;

class RosterTemplatesTest : public RosterTest::RosterUIFixture {};

// Every box and panel of the roster screens drawn from its shipped template over the sample
// content: no text, sprite, picture or template is missing.
TEST_F(RosterTemplatesTest, EveryBoxShowsTheSampleContentWithoutAMissingAsset) {
    const std::vector<CardPtr> cards = AddCards(40);
    for (const int id : {111101, 112101, 111301}) TeamBuffManager::Inst().AddBuff(id, TeamBuff::BuffState::Complete, 0);
    auto roster = UserTeamManager::Inst().BuildRoster(1);
    roster->SetTeamBuff(0, 111101, true);
    roster->SetTeamBuff(1, 0, true);
    roster->SetTeamUniform(12);
    UserTeamManager::Inst().SetBadgeID(1);
    CardPtr batter, pitcher;
    // The null checks keep the first batter and the first pitcher in the order AddCards returned
    // them.
    for (const CardPtr& card : cards) {
        if (!batter && !card->isPitcher()) batter = card;
        if (!pitcher && card->isPitcher()) pitcher = card;
    }
    ASSERT_TRUE(batter && pitcher);
    roster->ApplyLineup(0, PlayerPosition::C, batter, true);
    roster->ApplyLineup(14, PlayerPosition::SP, pitcher, true);
    roster->ApplyLineup(1, PlayerPosition::FB, nullptr, true);  // open, no card yet
    roster->ApplyTeamBuff();

    // Capture starts after the setup, so the final check is about the boxes and panels and not
    // about filling the managers.
    Engine::LogCapture log;
    PlayerInvenBoxUI::Links links;
    links.answers = ScreenAnswers(std::make_shared<UITest::RecordingAnswers>(), UI::PlayerInvenBoxUI);
    PlayerInvenBoxUI* inven = PlayerInvenBoxUI::Open(links);
    ASSERT_NE(inven, nullptr);
    inven->OnClickSort(PlayerInven::SortType::Rating);
    inven->OnClickFilterButton(PlayerInven::FilterType::TeamType);
    inven->OnClickFilterType(PlayerInven::FilterType::TeamType, 1);

    ASSERT_NE(PlayerTeamBuffBoxUI::Open(roster->teamBuffs.GetTeamBuffByIndex(0), roster), nullptr);
    // Six cards, indexes 2 to 7 of the forty; with fewer than 8 cards the range would run past the
    // end. The box is given the vector's address, and the vector lives to the end of the test.
    std::vector<CardPtr> candidates(cards.begin() + 2, cards.begin() + 8);
    PlayerChangeBoxUI* change = PlayerChangeBoxUI::Open(0, batter, &candidates);
    ASSERT_NE(change, nullptr);
    change->OnClickCard(candidates.front());
    ASSERT_NE(PlayerInfoBoxUI::Open(roster, batter), nullptr);
    ASSERT_NE(PlayerInfoBoxUI::Open(roster, pitcher), nullptr);

    Engine::GameObject* hub = Place("PlayerManagement", "PlayerManagementBoxUI");
    ASSERT_NE(hub, nullptr);
    auto* rows = hub->GetComponentInChildren<PlayerRosterUI>(true);
    auto* buffs = hub->GetComponentInChildren<PlayerTeamBuffUI>(true);
    ASSERT_TRUE(rows && buffs);
    rows->Init();
    buffs->Init();
    RosterSetInfo info;
    info.SetRoster(roster);
    info.SetLineupType(RosterSetInfo::LineupType::Batter);
    rows->Apply(&info);
    // Apply drew the batter lineup; the switch sends the pitcher rows through the same log check.
    rows->OnClickPitcher();
    buffs->Apply(roster.get());
    Engine::Application::RunFrame();
    // The panel's title has a text of its own, no longer the item count's "x{0}" without its count.
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

}  // namespace

}  // namespace RosterTemplatesTestLocal
