/*
 * Opens the info page of the player detail box on a real card and compares what its items show
 * with values worked out from the tables. OpenInfo supplies the page for the pitcher or the
 * fielder side, and the expected texts come from that page's own detailInfo, so page and test read
 * the same card. The last test also writes into the card and applies the page again, because a
 * page does not have to follow a later change of its card by itself. The view pointer is static
 * state shared between tests and has to be cleared after them.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/Format.h"
#include "base/assets/AsyncAsset.h"
#include "club/card/PlayerBase.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/card/StatUnit.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/player/PlayerDetailBallItemUI.h"
#include "ui/player/PlayerDetailBatterItemUI.h"
#include "ui/player/PlayerDetailBoxUI.h"
#include "ui/player/PlayerDetailInfoGroupUI.h"
#include "ui/player/PlayerDetailPosItemUI.h"
#include "ui/player/PlayerDetailStatItemUI.h"
#include "ui/player/PlayerViewUI.h"

#include <string>
#include <vector>

namespace PlayerDetailInfoItemsTestLocal {

namespace {

// The info page of the shipped template on the first pitcher and the first fielder of the
// player table.
class PlayerDetailInfoItemsTest : public UITest::PlayerUIFixture {
protected:
    void TearDown() override {
        // The pointer is static and outlives the fixture, so it is cleared before the base
        // teardown; otherwise the next test would start with the view of this one.
        PlayerViewUI::playerViewUI = nullptr;
        PlayerUIFixture::TearDown();
    }
    // Walks the player table and opens the box on the first card of the wanted side. It gives null
    // when there is no such card or when the box does not open, without trying a later card, so
    // callers assert the result before they use it.
    PlayerDetailInfoGroupUI* OpenInfo(bool pitcher) {
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            auto card = PlayerFactory::BuildNewCard(tid);
            PlayerDetail::DetailInfo info;
            info.SetPlayerBase(card);
            // The null test stands first, so the side is asked only for a card that was really
            // built.
            if (!card || info.isPitcher() != pitcher) continue;
            PlayerDetailBoxUI::Packets p;
            p.answers = UITest::Bound(std::make_shared<UITest::RecordingAnswers>(), UI::PlayerDetailBoxUI);
            p.makeLoader = AsyncAsset::Maker();
            PlayerDetailBoxUI* box = PlayerDetailBoxUI::Open(card, p);
            if (!box) return nullptr;
            box->SetPage(PlayerDetailBoxUI::Page::Info);
            return box->infoGroupUI.get();
        }
        return nullptr;
    }
    // A missing label reads as "(none)", which turns it into a readable mismatch instead of a null
    // access.
    static std::string Shown(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "(none)"; }
};

// The index into the position values is the PlayerPosition itself and the value there is the
// card's rating for it. With 60 at index 2 and 0 elsewhere, the expected list has one entry: the
// name of position 2, a space and the grade of 60.
TEST_F(PlayerDetailInfoItemsTest, APitcherShowsOnlyThePositionsItCanTakeInIndexOrder) {
    PlayerDetailInfoGroupUI* page = OpenInfo(true);
    ASSERT_NE(page, nullptr);
    const std::array<int, 14>* values = page->detailInfo.positionValues();
    ASSERT_NE(values, nullptr);
    std::vector<std::string> expected;
    for (size_t p = 0; p < values->size(); ++p) {
        if ((*values)[p] <= 0) continue;
        const auto* grade = PlayerDefinePitchGradeTBL::GetDataByValue((*values)[p]);
        expected.push_back(Manage::Utility::GetPositionNameENG(static_cast<PlayerPosition>(p)).value_or("") + " " +
                           (grade ? grade->gradeStringID : ""));
    }
    // Guards against an empty pass: with no position expected and no item active, the comparison
    // below would succeed without checking anything.
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> shown;
    for (const auto& item : page->pitcherGroupUI.posItemUIs) {
        ASSERT_TRUE(item);
        // Hidden items are left out but the order of the active ones is kept, so a page that shows
        // the right positions in another order still fails.
        if (item->isActive()) shown.push_back(Shown(item->label_Title) + " " + Shown(item->label_Value));
    }
    // The page has a fixed number of items. A card with five positions on a page of three items is
    // compared on its first three; with fewer positions than items the list keeps its length.
    expected.resize(std::min(expected.size(), page->pitcherGroupUI.posItemUIs.size()));
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(page->goPitcherGroup->activeSelf());
    EXPECT_FALSE(page->goBatterGroup->activeSelf());
}

// Item i stands for slot i of the card's eight pitch slots. The first pass checks visibility, name
// and grade and remembers the first held pitch; the tool tip is then opened on that one.
TEST_F(PlayerDetailInfoItemsTest, APitcherShowsEachPitchHeldWithItsGradeAndItsVelocitiesOnATap) {
    PlayerDetailInfoGroupUI* page = OpenInfo(true);
    ASSERT_NE(page, nullptr);
    const std::array<PlayerPitchStat, 8>* pitches = page->detailInfo.pitchStatValues();
    ASSERT_NE(pitches, nullptr);
    // Six items against eight slots keeps the index below inside the array; slots 6 and 7 have no
    // item on this page.
    ASSERT_EQ(page->pitcherGroupUI.ballItemUIs.size(), 6u);
    // Stays -1 until a held pitch is found. The check after the loop must come before the casts to
    // size_t, which would turn -1 into a huge index.
    int tapped = -1;
    for (size_t i = 0; i < page->pitcherGroupUI.ballItemUIs.size(); ++i) {
        SCOPED_TRACE(i);
        PlayerDetailBallItemUI* item = page->pitcherGroupUI.ballItemUIs[i].get();
        ASSERT_NE(item, nullptr);
        const PlayerPitchStat& pitch = (*pitches)[i];
        EXPECT_EQ(item->isActive(), pitch.pitchTID > 0);  // pitch id 0 hides its item
        if (pitch.pitchTID <= 0) continue;
        const auto* grade = PlayerDefinePitchGradeTBL::GetDataByValue(pitch.average());
        EXPECT_EQ(Shown(item->label_Title), Manage::Utility::GetPitchTypeString(pitch.pitchTID));
        // An average without a grade row leaves the value label unchecked, while the title is
        // still compared.
        if (grade) {
            EXPECT_EQ(Shown(item->label_Value), grade->gradeStringID);
        }
        if (tapped < 0) tapped = static_cast<int>(i);
    }
    ASSERT_GE(tapped, 0);
    PlayerDetailBallItemUI* item = page->pitcherGroupUI.ballItemUIs[static_cast<size_t>(tapped)].get();
    item->OnClickToolTip();
    ASSERT_TRUE(item->uiToolTip);
    const PlayerPitchStat& pitch = (*pitches)[static_cast<size_t>(tapped)];
    // The order is highest, average, lowest. Velocities of 150, 145 and 140 read "최고 150km/h 평균
    // 145km/h 최저 140km/h".
    EXPECT_EQ(Engine::UIAutomation::ReadText(item->uiToolTip->gameObject()),
              "최고 " + std::to_string(pitch.velocityMax()) + "km/h 평균 " + std::to_string(pitch.velocityAvg()) + "km/h 최저 " +
                  std::to_string(pitch.velocityMin()) + "km/h");
}

TEST_F(PlayerDetailInfoItemsTest, AFielderShowsTheGradeAtEachItemsPosition) {
    PlayerDetailInfoGroupUI* page = OpenInfo(false);
    ASSERT_NE(page, nullptr);
    const std::array<int, 14>* values = page->detailInfo.positionValues();
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(page->batterGroupUI.batterItemUIs.size(), 8u);
    // The items are matched by their own posType and not by their place in the list, so reordering
    // them in the template does not break this test.
    for (const auto& item : page->batterGroupUI.batterItemUIs) {
        ASSERT_TRUE(item);
        // A negative rating counts as 0: a value of -1 is looked up as grade 0, so the table needs
        // a row for 0 as well.
        const int value = std::max(0, (*values)[static_cast<size_t>(item->posType)]);
        SCOPED_TRACE(static_cast<int>(item->posType));
        EXPECT_EQ(Shown(item->label_Pos), Manage::Utility::GetPositionNameENG(item->posType).value_or(""));
        const auto* grade = PlayerDefinePositionGradeTBL::GetData(value);
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(Shown(item->label_Grade), grade->gradeName);
    }
    EXPECT_TRUE(page->goBatterGroup->activeSelf());
}

}  // namespace

namespace {

// Reads the first number of a stat column. A missing column, an empty list and a missing text all
// give "(none)", so the caller can compare without checking them one by one.
std::string RowStat(const Engine::Ref<PlayerStatUI>& column) {
    if (!column || column->stats.empty() || !column->stats[0].txtStat) return "(none)";
    return column->stats[0].txtStat->text();
}

}  // namespace

// Each statistic of the group shows its own kind in three layers: the card's base value, what
// the tree adds, and the equipment pieces and sets added together.
TEST_F(PlayerDetailInfoItemsTest, EachStatisticShowsItsBaseTendencyAndEquipmentLayers) {
    // The kinds are counted from 1 while PlayerStat is counted from 0, hence the "- 1" at both
    // casts below: kind 6 is stat 5. The list follows the order of the items on the page.
    struct Case {
        bool pitcher;
        std::vector<int> kinds;
    };
    const Case cases[] = {{true, {6, 7, 8, 9, 10}}, {false, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitcher ? "pitcher" : "fielder");
        PlayerDetailInfoGroupUI* page = OpenInfo(c.pitcher);
        ASSERT_NE(page, nullptr);
        PlayerBase& card = *page->detailInfo.playerBase;
        const auto& items = c.pitcher ? page->pitcherGroupUI.statItemUIs : page->batterGroupUI.statItemUIs;
        ASSERT_EQ(items.size(), c.kinds.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const auto stat = static_cast<PlayerStat>(c.kinds[i] - 1);
            // The tendency value differs for each row, 7 to 11, so a row that shows its
            // neighbour's statistic is caught. Equipment is 3 from pieces and 2 from sets, which
            // must appear as one sum of 5.
            card.tendencyStatus()->Set(stat, 7 + static_cast<int>(i));
            card.stuffStatus()->Set(stat, 3);
            card.stuffSetStatus()->Set(stat, 2);
        }
        // The page was filled when the box opened, before these values were set, so it has to be
        // applied again to show them.
        page->Apply(page->detailInfo);
        const std::string added = Manage::Utility::GetString(1050018);
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const PlayerDetailStatItemUI* item = items[i].get();
            ASSERT_NE(item, nullptr);
            const auto stat = static_cast<PlayerStat>(c.kinds[i] - 1);
            EXPECT_EQ(static_cast<int>(item->unitStatType), c.kinds[i]);
            EXPECT_EQ(Shown(item->label_Property), Manage::Utility::GetString(1050009));
            EXPECT_EQ(Shown(item->label_Equip), Manage::Utility::GetString(1050008));
            // The base layer is read back from the card, since the test sets only the two other
            // layers.
            EXPECT_EQ(RowStat(item->uiBaseStat), std::to_string(card.baseStatus()->Get(stat)));
            EXPECT_EQ(RowStat(item->uiTendencyStat), Text::Format(added, std::to_string(7 + i)));
            EXPECT_EQ(RowStat(item->uiStuffStat), Text::Format(added, std::string("5")));
        }
        // The second pass opens another box on the other side, so the static view is dropped here
        // just as it is after a test.
        PlayerViewUI::playerViewUI = nullptr;
    }
}

}  // namespace PlayerDetailInfoItemsTestLocal
