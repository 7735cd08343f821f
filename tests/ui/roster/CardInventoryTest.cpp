/*
 * Tests the card storage box: its capacity text, filters, sorting, lock and detail presses, row
 * drawing and scrolling. Open links the box to recorders held by the fixture, so what the box
 * sends out can be compared afterwards. Each test fills the collection with AddCards before
 * opening the box, then compares two things: setInfo's lstCustomPlayers, the whole filtered and
 * sorted list, and the visible rows, which show only a window of it. Expected orders are worked
 * out in the tests themselves from the cards' own getters, not taken from the box.
 */
#include "tests/ui/roster/RosterUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "club/card/CardListUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tables/content/ContentsColorTBL.h"
#include "ui/roster/PlayerInvenBoxUI.h"
#include "ui/roster/PlayerInvenParts.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace CardInventoryTestLocal {

namespace {

using PlayerInven::FilterType;
using PlayerInven::SortType;
using RosterTest::CardPtr;

// The number of row objects the box keeps, however long the list is. A list of 40 shows its first
// 8 cards, a list of 3 shows 3.
constexpr int ViewCount = 8;

class CardInventoryTest : public RosterTest::RosterUIFixture {
protected:
    PlayerInvenBoxUI* Open() {
        PlayerInvenBoxUI::Links links;
        // Records each send and reports success. The links capture this fixture, so the box must
        // not call them after the test has ended.
        links.sendPlayerLock = [this](bool lock, const std::vector<int>& ids) {
            locks.emplace_back(lock, ids);
            return true;
        };
        links.answers = UITest::Bound(server, UI::PlayerInvenBoxUI);
        // A null card is recorded as 0, so a press without a card still shows up in the list and
        // does not crash the recorder.
        links.openPlayerDetail = [this](const CardPtr& card) { details.push_back(card ? card->playerTID() : 0); };
        PlayerInvenBoxUI* box = PlayerInvenBoxUI::Open(links);
        EXPECT_NE(box, nullptr);
        return box;
    }

    // The card ids of the rows shown, top to bottom.
    static std::vector<int> ShownIDs(PlayerInvenBoxUI* box) {
        std::vector<int> ids;
        for (PlayerInvenCardUI* row : box->rows()) {
            // Rows that are switched off or hold no card are skipped, so a short list gives fewer
            // ids than there are rows.
            if (row->isActive() && row->playerBase) ids.push_back(row->playerBase->playerTID());
        }
        return ids;
    }
    // Stops after count cards, which cuts an expected list down to the visible window. The default
    // is larger than any list used here, so it means all of them.
    static std::vector<int> IDs(const std::vector<CardPtr>& cards, size_t count = 1000000) {
        std::vector<int> ids;
        for (const CardPtr& card : cards) {
            if (ids.size() == count) break;
            ids.push_back(card->playerTID());
        }
        return ids;
    }

    // One entry per send, in the order sent: the lock flag asked for and the card ids it applies
    // to.
    std::vector<std::pair<bool, std::vector<int>>> locks;
    // Holds the pages the box registered, so a test can play a server answer to them and see how
    // many were reached.
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
    std::vector<int> details;
};

TEST_F(CardInventoryTest, TheCapacityTextsCountTheCollectionAgainstItsCapacity) {
    struct Case { int cards; int capacity; std::string text; };
    // The colour appears only above the capacity: 40 of 40 is still plain, 40 of 30 colours the
    // count and leaves the capacity plain.
    const Case cases[] = {
        {40, 100, "40/100"},
        {40, 40, "40/40"},
        {40, 30, "<color=#ff4040>40</color>/30"},
        {0, 100, "0/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The card manager is one shared instance, so it is emptied for each case. Without this
        // the second case would count 80 cards.
        CardManager::Inst().lstCards.Cleanup();
        AddCards(c.cards);
        CardManager::Inst().maxPlayerInvenCount = c.capacity;
        PlayerInvenBoxUI* box = Open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Read(box->invenText_A.get()), "보유 선수");
        EXPECT_EQ(Read(box->invenText_B.get()), c.text);
        EXPECT_EQ(Read(box->label_BoxTitle.get()), "선수 보관함");
        // The smaller of the two counts: 40 cards fill all 8 rows, 0 cards leave none shown.
        EXPECT_EQ(ShownIDs(box).size(), static_cast<size_t>(std::min(c.cards, ViewCount)));
    }
}

TEST_F(CardInventoryTest, FiltersCombineAndOptionAListsEveryCardAgainOldestFirst) {
    const std::vector<CardPtr> cards = AddCards(40);
    PlayerInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // At opening the list is the collection's order; any filter sorts it, oldest first while no
    // key is chosen (the collection was filled newest first).
    EXPECT_EQ(ShownIDs(box), IDs(cards, ViewCount));
    std::vector<CardPtr> oldest(cards.rbegin(), cards.rend());

    // Works out the filtered list independently of the box. A 0 leaves that filter open; pos 1
    // keeps pitchers and 2 keeps the others. It walks the oldest-first list, so the result is
    // already in the expected order.
    const auto expected = [&](int kind, int team, int pos) {
        std::vector<CardPtr> out;
        for (const CardPtr& card : oldest) {
            if (kind != 0 && static_cast<int>(card->cardKind()) != kind) continue;
            if (team != 0 && card->teamGroupTID() != team) continue;
            if (pos == 1 && !card->isPitcher()) continue;
            if (pos == 2 && card->isPitcher()) continue;
            out.push_back(card);
        }
        return out;
    };
    Engine::GameObject* root = box->gameObject();
    // Through the template: the background button opens the pop-up, an option chooses.
    ASSERT_TRUE(PressAt(root, "Frame/FiltersBG/FilterBG_Team/Main"));
    // Index 1 is the team filter in both uiFilters and uiFilters_BG. The pop-up has to be open
    // before its option can be pressed.
    ASSERT_TRUE(Shown(box->uiFilters[1].get()));
    ASSERT_TRUE(PressAt(root, "Frame/Filters/Filter_Team/Options/OptionB"));
    // OptionB is option 1, so only cards of team group 1 stay, with kind and position still open.
    EXPECT_EQ(IDs(box->setInfo->lstCustomPlayers), IDs(expected(0, 1, 0)));
    EXPECT_EQ(Read(box->uiFilters_BG[1]->label_optionLabel_Main.get()), "코르반");
    // Choosing an option also closes the pop-up.
    EXPECT_FALSE(Shown(box->uiFilters[1].get()));

    struct Case { FilterType type; int option; int kind; int team; int pos; };
    // Each case changes one filter and the other two keep their values from the cases before, so
    // the order matters. Kind, team and pos give the state after the press: the first case still
    // has team 1 from the option pressed above, and the fourth moves to team 3 while kind 1 and
    // position 2 stay.
    const Case cases[] = {
        {FilterType::PositionType, 1, 0, 1, 1},  // club 1 pitchers
        {FilterType::PlayerType, 1, 1, 1, 1},    // and normal cards only
        {FilterType::PositionType, 2, 1, 1, 2},  // normal club 1 batters
        {FilterType::TeamType, 3, 1, 3, 2},
        {FilterType::PlayerType, 4, 4, 3, 2},
        {FilterType::TeamType, 4, 4, 4, 2},      // no card of club 4: nothing shown
        {FilterType::TeamType, 0, 4, 0, 2},
        {FilterType::PlayerType, 0, 0, 0, 2},
        {FilterType::PositionType, 0, 0, 0, 0},  // every card again, oldest first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.type) << " " << c.option);
        box->OnClickFilterType(c.type, c.option);
        const std::vector<CardPtr> want = expected(c.kind, c.team, c.pos);
        // The whole list is compared first and then the rows, so a right list with stale rows also
        // fails.
        EXPECT_EQ(IDs(box->setInfo->lstCustomPlayers), IDs(want));
        EXPECT_EQ(ShownIDs(box), IDs(want, ViewCount));
    }
    EXPECT_EQ(IDs(box->setInfo->lstCustomPlayers), IDs(oldest));
    // With option 0 chosen again the button shows the filter's own name and no longer an option's.
    EXPECT_EQ(Read(box->uiFilters_BG[0]->label_optionLabel_Main.get()), "등급");
}

TEST_F(CardInventoryTest, EachSortKeyGoesUpThenDownThenBackToCreationOrder) {
    const std::vector<CardPtr> cards = AddCards(40);
    // Two locked cards give the Lock key both of its values; with none locked each card would tie
    // and the order would rest on the id alone.
    cards[3]->isLock = true;
    cards[17]->isLock = true;
    PlayerInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    using Key = std::function<long long(const PlayerBase&)>;
    struct Case { SortType type; Key key; };
    // Roster and Lock give 0 to a marked card and 1 to the others. The first press puts smaller
    // keys first, so it brings the marked cards to the top: cards 3 and 17 lead the list under
    // Lock.
    const Case cases[] = {
        {SortType::Rating, [](const PlayerBase& c) { return c.GetRating(); }},
        {SortType::Kind, [](const PlayerBase& c) { return static_cast<long long>(c.cardKind()); }},
        {SortType::Team, [](const PlayerBase& c) { return c.teamGroupTID(); }},
        {SortType::Level, [](const PlayerBase& c) { return c.playerLevel(); }},
        {SortType::Year, [](const PlayerBase& c) { return c.year(); }},
        {SortType::Position, [](const PlayerBase& c) { return static_cast<long long>(c.mainPosition()); }},
        {SortType::Roster, [](const PlayerBase& c) { return c.IsIncludeToRoster() ? 0 : 1; }},
        {SortType::Lock, [](const PlayerBase& c) { return c.isLock ? 0 : 1; }},
    };
    std::vector<CardPtr> oldest(cards.rbegin(), cards.rend());
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // Greater key first, ties by the smaller card id: the second press; the first is its reverse.
        std::vector<CardPtr> down = cards;
        // Equal keys fall back to the card id, and cards that share an id as well keep the
        // collection's order.
        std::stable_sort(down.begin(), down.end(), [&](const CardPtr& l, const CardPtr& r) {
            const long long kl = c.key(*l), kr = c.key(*r);
            return kl != kr ? kl > kr : l->playerTID() < r->playerTID();
        });
        // A full reversal, so ties turn round too: on the first press cards with equal keys come
        // with the larger id first.
        std::vector<CardPtr> up(down.rbegin(), down.rend());
        PlayerInvenSortUI* button = nullptr;
        // The button is found by its sort type, so the test does not depend on the order of
        // uiSorts. It stays null if none matches, which the assertion below catches.
        for (const auto& sort : box->uiSorts) {
            if (sort->sortType == c.type) button = sort.get();
        }
        ASSERT_NE(button, nullptr);
        const std::string path = "Frame/Sorts/Sort_" + EnumName(c.type);
        struct Press { const std::vector<CardPtr>* order; bool selected; float angle; };
        // The three presses form one cycle. The third deselects the key and brings back oldest
        // first, so the next case starts from a box with no key chosen. The arrow's angle tells
        // the two directions apart.
        const Press presses[] = {{&up, true, 270.0f}, {&down, true, 90.0f}, {&oldest, false, 0.0f}};
        for (const Press& p : presses) {
            ASSERT_TRUE(PressAt(box->gameObject(), path));
            EXPECT_EQ(IDs(box->setInfo->lstCustomPlayers), IDs(*p.order));
            EXPECT_EQ(ShownIDs(box), IDs(*p.order, ViewCount));
            EXPECT_EQ(Shown(button->selectButton.get()), p.selected);
            EXPECT_NEAR(button->spriteAtlas->transform()->localEulerAngles().z, p.angle, 0.01f);
        }
    }
    // The name key: the first press is the reverse alphabetical order.
    box->OnClickSort(SortType::Name);
    // Only the two ends of the list are compared, and equal names are allowed.
    EXPECT_GE(box->setInfo->lstCustomPlayers.front()->name(), box->setInfo->lstCustomPlayers.back()->name());
    EXPECT_EQ(Read(box->uiSorts[0]->label.get()), "평점");
}

TEST_F(CardInventoryTest, ALockSendsTheOppositeFlagForTheOneCardAndAnswersRedraw) {
    const std::vector<CardPtr> cards = AddCards(40);
    cards.front()->isLock = true;  // the first row: the list opens in the collection's order
    PlayerInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // All the rows carry the same clone name, so the path leads to the first of them, which shows
    // the first card.
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/List/Content/PlayerInvenCardUI(Clone)/Lock"));
    box->OnClickLock(cards[1]);
    // The flag sent is the state wanted, not the present one: the first card is locked and sends
    // false, the second is not and sends true. Each send holds a single card id.
    EXPECT_EQ(locks, (std::vector<std::pair<bool, std::vector<int>>>{{false, {cards.front()->playerTID()}},
                                                                      {true, {cards[1]->playerTID()}}}));
    std::vector<int> numbers;
    for (const Net::PROTOCOL_TYPE answer : server->Of(UI::PlayerInvenBoxUI)) numbers.push_back(static_cast<int>(answer));
    // As many pages as answers, so each answer is registered exactly once.
    EXPECT_EQ(server->pages.size(), numbers.size());
    // The comparison includes the order in which the box registers its answers, so adding,
    // dropping or moving one there has to be repeated here.
    EXPECT_EQ(numbers, (std::vector<int>{7413, 7201, 7203, 7205, 7207, 7209, 7409, 7211, 7213, 7215}));

    // The answer wrote the new state into the shared card; every registered answer redraws.
    PlayerInvenCardUI* first = box->rows().front();
    EXPECT_EQ(first->lockimg->color(), ContentsColorTBL::GetColor(12));
    // The lock is flipped before each answer, so the expected tint changes every time and a row
    // that was not redrawn would still show the old one. The flip happens in the card itself,
    // which the row shares. The first pass unlocks the card and expects 99, the second locks it
    // and expects 12.
    for (const int answer : numbers) {
        SCOPED_TRACE(answer);
        cards.front()->isLock = !cards.front()->isLock;
        // Answer returns how many pages it reached: 1 while the box is open, 0 once it has been
        // cleared.
        EXPECT_EQ(server->Answer(static_cast<Net::PROTOCOL_TYPE>(answer)), 1);
        EXPECT_EQ(first->lockimg->color(), ContentsColorTBL::GetColor(cards.front()->isLock ? 12 : 99));
    }
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/List/Content/PlayerInvenCardUI(Clone)/Face"));
    EXPECT_EQ(details, std::vector<int>{cards.front()->playerTID()});

    // Closing the box for good removes its pages: a later answer reaches nobody.
    box->Clear();
    EXPECT_EQ(server->cleared, std::vector<UI>{UI::PlayerInvenBoxUI});
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_PLAYER_LOCK), 0);
}

TEST_F(CardInventoryTest, RowsShowTheClubTheRostersAndALockTint) {
    const std::vector<CardPtr> cards = AddCards(3);
    // Roster 2 marks the second of the three badges, so the row's arrays count from 0 while the
    // rosters count from 1.
    auto roster = UserTeamManager::Inst().BuildRoster(2);
    roster->ApplyLineup(0, PlayerPosition::C, cards.front());
    PlayerInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    PlayerInvenCardUI* row = box->rows().front();
    // The checks below read the first row, so it must really hold the card that was put in the
    // line-up.
    ASSERT_EQ(row->playerBase, cards.front());
    const std::vector<bool> marks = {Shown(row->roster[0].get()), Shown(row->roster[1].get()), Shown(row->roster[2].get())};
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
    // A badge's colour follows its mark: 99 for a roster that holds the card, 96 for one that does
    // not.
    EXPECT_EQ(row->selRoster[1]->color(), ContentsColorTBL::GetColor(99));
    EXPECT_EQ(row->selRoster[0]->color(), ContentsColorTBL::GetColor(96));
    // The field has a more general type, so the cast is needed to read the sprite name. It gives
    // null if the row was built with another kind of image.
    auto* emblem = dynamic_cast<Vesk::UI::UISpriteAtlas*>(row->team.get());
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->spriteName(), "TeamBuff_Club_S_" + std::to_string(cards.front()->teamGroupTID()));
    EXPECT_FALSE(Shown(row->isNew.get()));
}

TEST_F(CardInventoryTest, AThousandCardsScrollEndToEndThroughTheViewCountOfRows) {
    const std::vector<CardPtr> cards = AddCards(1000);
    PlayerInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // The sort rebuilds the list, so the scroll runs over a sorted list and not the collection's
    // own order.
    box->OnClickSort(SortType::Rating);
    // The rows are reused, not created per card. The same count is asserted again after every
    // step.
    ASSERT_EQ(box->rows().size(), static_cast<size_t>(ViewCount));
    Engine::Application::RunFrame();
    // Copies of one sample row share its card id: the cards are told apart by object.
    std::set<const PlayerBase*> seen;
    // The cards visible before any scrolling are collected first, since the steps below would move
    // past them.
    for (PlayerInvenCardUI* row : box->rows()) seen.insert(row->playerBase.get());
    // A step of 50 is half a row, so a row is 100 high and 1000 rows need close to 2000 steps. The
    // limit of 2100 leaves some room and still ends the loop if the list gets stuck.
    Engine::RectTransform* content = box->infiniteScroll->content();
    // Down to the end in steps of half a row, as a drag would move it.
    for (int step = 0; step < 2100 && box->infiniteScroll->lastIndex() < 1000; ++step) {
        content->SetAnchoredPosition(content->anchoredPosition() + Engine::Vector2(0, 50));
        // Called directly in place of running a frame, so the rows are rebound at each step. With
        // half a row per step and 8 rows, each card stays in view long enough to be collected.
        box->infiniteScroll->UpdateItem();
        for (PlayerInvenCardUI* row : box->rows()) seen.insert(row->playerBase.get());
        ASSERT_EQ(box->rows().size(), static_cast<size_t>(ViewCount));
    }
    EXPECT_EQ(box->infiniteScroll->lastIndex(), 1000);
    // Every card was bound to a row at some point, so no index was skipped on the way down.
    EXPECT_EQ(seen.size(), 1000u);
    // The last row shows the list's last card.
    std::vector<const PlayerBase*> shown;
    for (PlayerInvenCardUI* row : box->rows()) shown.push_back(row->playerBase.get());
    // Searched among all the rows, because after recycling the last row object need not be the one
    // at the bottom.
    EXPECT_NE(std::find(shown.begin(), shown.end(), box->setInfo->lstCustomPlayers.back().get()), shown.end());
}

TEST_F(CardInventoryTest, MissingLinksAreLoggedByName) {
    AddCards(2);
    Engine::LogCapture log;
    // Opened with no links at all. The message about the answers comes before those of the two
    // presses, so the capture has to be running before Open.
    PlayerInvenBoxUI* box = PlayerInvenBoxUI::Open({});
    ASSERT_NE(box, nullptr);
    box->OnClickLock(box->setInfo->lstCustomPlayers.front());
    box->OnClickPlayer(box->setInfo->lstCustomPlayers.front());
    // The list is compared in order and in full: one message for each absent link, named after it,
    // and nothing else. The box must still open and take the presses.
    EXPECT_EQ(Problems(log), (std::vector<std::string>{"[PlayerInvenBoxUI] answers are not linked",
                                                       "[PlayerInvenBoxUI] sendPlayerLock is not set",
                                                       "[PlayerInvenBoxUI] openPlayerDetail is not set"}));
}

}  // namespace

}  // namespace CardInventoryTestLocal
