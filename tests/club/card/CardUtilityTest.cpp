// Kept in this test program: it builds with CardListFixture.cpp.
#include "club/card/CardListUtility.h"
#include "club/card/PlayerBase.h"
#include "core/app/Utility.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tests/club/card/CardListFixture.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace CardUtilityTestLocal {

namespace {

using CardPtr = std::shared_ptr<PlayerBase>;
using U = Manage::CardListUtility;
using Compare = std::function<int(const CardPtr&, const CardPtr&)>;

// Comparators promise only the sign of their result, so the size is dropped before comparing: a
// result of -7 becomes 0 - 1 = -1. That lets one expected value be negated for the swapped call.
int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

// Cards for the comparators of CardListUtility. Cards 1001 and 1002 serve as the pair with a known
// order for each key, 1003 to 1005 are equal in overall, rank and level so that a tie-break can be
// seen, and 1006 is the pitcher. A change to one of the numbers in SetUp can alter the expected
// order in several tests at once.
class CardOrderingTest : public CardListFixture {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base step has to be called by hand,
        // and before cards are loaded.
        CardListFixture::SetUp();
        // 1 and 2 differ in every key; 3 and 4 tie with 5 on overall, rank and level.
        LoadCards({{.tid = 1001, .mainPos = 6, .rating = 300, .overall = 40, .kind = 1, .teamGroup = 1, .year = 2023},
                   {.tid = 1002, .mainPos = 8, .rating = 200, .overall = 60, .kind = 3, .teamGroup = 3, .year = 2024},
                   {.tid = 1003, .overall = 55},
                   {.tid = 1004, .overall = 55},
                   {.tid = 1005, .overall = 55},
                   {.tid = 1006, .mainPos = 10, .overall = 70}},
                  {{"PlayerLevelupExp", "1,2,100,2\n1,3,150,5\n3,2,100,2\n3,3,150,5\n"}});
        // Made after LoadCards, because a card is built from the rows of its TID.
        low = Make(1001);
        high = Make(1002);
    }

    // Both cards are changed freely by the tests. GoogleTest builds a new fixture object for each
    // test, so such changes do not carry over.
    CardPtr low;
    CardPtr high;
};

// Sets the remaining keys on the two cards by hand, then asks each comparator for both argument
// orders, for a card against itself and for a missing card.
TEST_F(CardOrderingTest, EachSingleKeyOrdersInItsDirection) {
    low->SetLineupPosition(PlayerPosition::SS);
    high->SetLineupPosition(PlayerPosition::CF);
    // The pitcher index is the lineup index minus 14, so these give -12 and 2. The low card
    // therefore leads by pitcher index as well as by batter index.
    low->SetLineupIndex(2);
    high->SetLineupIndex(16);
    high->playerUpgrade()->SetCardRank(3);
    high->SetExp(500);
    // The level follows from the experience and the level-up rows loaded in SetUp. Stopping here
    // keeps a change in those rows from showing up later as a puzzling failure of CompareByLevel.
    ASSERT_GT(high->playerLevel(), low->playerLevel());
    // Only the high card is locked and on a roster. The table below expects it last for both keys,
    // so a free card goes before a locked or rostered one.
    high->isLock = true;
    high->OnActiveRoster(1);
    // The later creation time belongs to the high card, and CompareByCreateData is expected to put
    // it first: newest before oldest.
    high->createData = Engine::DateTime(1000);
    low->createData = Engine::DateTime(10);

    struct Case {
        const char* name;
        Compare compare;
        bool lowFirst;  // the card 1001 (lower in every key but the unique id) goes first
    };
    // False means that the high card leads, which for a number is descending order: overall 60
    // goes before 40 in CompareByOverRall, while the _Down variant reverses it. Rating is true and
    // still descending, because card 1001 has 300 there against 200.
    const Case cases[] = {
        {"CompareByOverRall", U::CompareByOverRall, false},
        {"CompareByOverRall_Down", U::CompareByOverRall_Down, true},
        {"ComparePlayerHighOverall", U::ComparePlayerHighOverall, false},
        {"CompareByName", U::CompareByName, true},
        {"DesCompareByName", U::DesCompareByName, false},
        {"CompareByUniqueID", U::CompareByUniqueID, true},
        {"ComparePlayerLatest", U::ComparePlayerLatest, false},
        {"CompareByCardTID", U::CompareByCardTID, true},
        {"CompareByTeam", U::CompareByTeam, false},
        {"CompareByPosition", U::CompareByPosition, false},
        {"CompareByMainPosition", U::CompareByMainPosition, false},
        {"CompareByYear", U::CompareByYear, false},
        {"CompareByRank", U::CompareByRank, false},
        {"CompareByLevel", U::CompareByLevel, false},
        {"CompareByRating", U::CompareByRating, true},
        {"CompareByCardKind", U::CompareByCardKind, false},
        {"CompareByLocked", U::CompareByLocked, true},
        {"CompareByRoster", U::CompareByRoster, true},
        {"CompareByCreateData", U::CompareByCreateData, false},
        {"CompareToBatterIndex", U::CompareToBatterIndex, true},
        {"CompareToPitcherIndex", U::CompareToPitcherIndex, true},
        {"CompareBatterContact", U::CompareBatterContact, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative result means that the first argument goes first.
        const int expected = c.lowFirst ? -1 : 1;
        EXPECT_EQ(Sign(c.compare(low, high)), expected);
        // Swapping the arguments has to flip the sign. A comparator that breaks this gives
        // std::sort an invalid ordering, which is undefined behaviour.
        EXPECT_EQ(Sign(c.compare(high, low)), -expected);
        // A card must tie with itself, since a sort predicate may not call an element less than
        // itself.
        EXPECT_EQ(c.compare(low, low), 0);
        // A missing card goes after any card.
        EXPECT_LT(c.compare(low, nullptr), 0);
        // The missing card goes last for the ascending and the descending comparators alike; its
        // place does not flip with the direction.
        EXPECT_GT(c.compare(nullptr, low), 0);
    }
}

// Pairs each comparator with one statistic and raises just that one. A comparator that reads a
// different statistic would still answer 0 after the change and fail.
TEST_F(CardOrderingTest, StatisticOrderingsReadTheirOwnStatistic) {
    const std::pair<Compare, PlayerStat> cases[] = {
        {U::CompareBatterContact, PlayerStat::B_Contact},   {U::CompareBatterPower, PlayerStat::B_Power},
        {U::CompareBatterSpeed, PlayerStat::B_Running},     {U::CompareBatterDefense, PlayerStat::B_Defense},
        {U::CompareBatterThrow, PlayerStat::B_Throw},       {U::ComparePitcherControl, PlayerStat::P_Control},
        {U::ComparePitcherStuff, PlayerStat::P_Stuff},      {U::ComparePitcherMovement, PlayerStat::P_Movement},
        {U::ComparePitcherPhysical, PlayerStat::P_Physical}, {U::ComparePitcherMental, PlayerStat::P_Mental},
    };
    for (const auto& [compare, stat] : cases) {
        SCOPED_TRACE(EnumName(stat));
        CardPtr a = Make(1003);
        CardPtr b = Make(1004);
        // The tie is checked first, so the sign seen afterwards can only come from the bonus.
        EXPECT_EQ(compare(a, b), 0);
        // Tendency is one of the categories that accept added statistics, and its values count in
        // the card's total. The 5 points put b ahead, because the higher statistic goes first.
        b->AddPlayerAddStat(PlayerBase::StatusCategory::Tendency, stat, 5);
        EXPECT_GT(compare(a, b), 0);
        EXPECT_LT(compare(b, a), 0);
    }
}

// Lock and roster are yes-or-no keys. The cards sit on different rosters, 2 and 1, and still tie,
// so the roster number must not influence the order.
TEST_F(CardOrderingTest, LockedAndRosterTiesCompareEqual) {
    CardPtr a = Make(1003);
    CardPtr b = Make(1004);
    a->isLock = b->isLock = true;
    EXPECT_EQ(U::CompareByLocked(a, b), 0);
    a->OnActiveRoster(2);
    b->OnActiveRoster(1);
    EXPECT_EQ(U::CompareByRoster(a, b), 0);
}

// With the leading keys equal, the TID has to decide. std::sort is not stable, so without that
// last key the order of equal cards would be unspecified.
TEST_F(CardOrderingTest, MultiKeySortsFallToTheCardTIDOnEqualOverallRankAndLevel) {
    const std::pair<const char*, Compare> sorts[] = {
        {"Overall", U::MultiSortPlayerByOverall},
        {"Star", U::MultiSortPlayerByStar},
        {"Rank", U::MultiSortPlayerByRank},
        {"Level", U::MultiSortPlayerByLevel},
    };
    for (const auto& [name, sort] : sorts) {
        SCOPED_TRACE(name);
        // The input is neither ascending nor descending, so neither leaving nor reversing it gives
        // the expected order.
        std::vector<CardPtr> cards = Make({1005, 1003, 1004});
        // Less turns the three-way comparison into the yes-or-no predicate that std::sort takes.
        std::sort(cards.begin(), cards.end(), U::Less(sort));
        EXPECT_EQ(Tids(cards), (std::vector<int>{1003, 1004, 1005}));
    }
}

// Gives the three cards of equal overall opposite orders by rank and by level, so the result shows
// which key was asked first.
TEST_F(CardOrderingTest, MultiKeySortsWeighTheirKeysInOrder) {
    // 1003: rank 3, level 1; 1004: rank 1, level 3; 1005: rank 2, level 2; 1002: overall 60.
    CardPtr c3 = Make(1003);
    CardPtr c4 = Make(1004);
    CardPtr c5 = Make(1005);
    c3->playerUpgrade()->SetCardRank(3);
    c5->playerUpgrade()->SetCardRank(2);
    // Experience 500 leads to level 3 and 120 to level 2, while c3 without experience stays at
    // level 1. The assertion below holds these levels fixed before any sorting is judged.
    c4->SetExp(500);
    c5->SetExp(120);
    ASSERT_EQ(std::vector<int>({c3->playerLevel(), c5->playerLevel(), c4->playerLevel()}), std::vector<int>({1, 2, 3}));
    struct Case {
        const char* name;
        Compare sort;
        std::vector<int> order;
    };
    // Overall: 1002 leads with 60, then rank 3, 2, 1 orders the rest, although level would reverse
    // them. Rank: 1002 and 1004 tie at rank 1 and overall 60 beats 55, although 1004 has the
    // higher level. Level: 1002 and 1003 tie at level 1 and overall decides again, although 1003
    // has rank 3. So overall is weighed before the other key in both ties.
    const Case cases[] = {
        {"Overall", U::MultiSortPlayerByOverall, {1002, 1003, 1005, 1004}},
        {"Rank", U::MultiSortPlayerByRank, {1003, 1005, 1002, 1004}},
        {"Level", U::MultiSortPlayerByLevel, {1004, 1005, 1002, 1003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CardPtr> cards = {c4, high, c5, c3};
        // A stable sort leaves tied cards in input order. The input matches none of the expected
        // orders, so a comparator that answers 0 throughout fails in each case.
        std::stable_sort(cards.begin(), cards.end(), U::Less(c.sort));
        EXPECT_EQ(Tids(cards), c.order);
    }
}

TEST_F(CardOrderingTest, MultiCompareAndAuctionCompareBreakTiesInTheirOrder) {
    // Equal overall: name decides (name ids follow the TIDs).
    std::vector<CardPtr> cards = Make({1005, 1003, 1002, 1004});
    // Card 1002 leads because its overall is 60 against 55; only the other three are left to the
    // name.
    std::sort(cards.begin(), cards.end(), U::Less(U::GetMultiCompare));
    EXPECT_EQ(Tids(cards), (std::vector<int>{1002, 1003, 1004, 1005}));
    // The auction order is by name first.
    std::sort(cards.begin(), cards.end(), U::Less(U::GetAuctionCompare));
    // Here 1002 leads for another reason: its name id is the lowest of the four, and overall is
    // not needed.
    EXPECT_EQ(Tids(cards), (std::vector<int>{1002, 1003, 1004, 1005}));
}

// The first argument chooses which index both cards are compared by. With the batter first, batter
// indexes 0 and 15 give a negative result. With the pitcher first, pitcher indexes 1 and -14 give
// a positive one. The batter goes ahead either way, so the two calls agree.
TEST_F(CardOrderingTest, SwapOrderFollowsTheFirstCardsHalf) {
    CardPtr pitcher = Make(1006);
    CardPtr batter = Make(1003);
    pitcher->SetLineupIndex(15);  // pitcher index 1
    batter->SetLineupIndex(0);    // batter index 0, pitcher index -14
    EXPECT_LT(U::MultiSortPlayerForSwap(batter, pitcher), 0);
    EXPECT_GT(U::MultiSortPlayerForSwap(pitcher, batter), 0);
}

TEST_F(CardOrderingTest, FiltersKeepInputOrderAndAnswerEmptyForNoInput) {
    // The null entry in the middle must be passed over by each filter, and the mixed order of TIDs
    // shows whether a filter sorts its result.
    const std::vector<CardPtr> cards = {high, Make(1003), low, nullptr, Make(1006), Make(1004)};
    // The filters take a pointer to the list, so a missing list is a permitted input and yields an
    // empty result.
    EXPECT_TRUE(U::GetFilterPlayers(nullptr, PlayerPosition::SS).empty());
    EXPECT_TRUE(U::GetFilterPlayers(nullptr, true).empty());
    EXPECT_TRUE(U::GetFilterPlayerType(nullptr, 1).empty());
    EXPECT_TRUE(U::GetFilterPlayerTeam(nullptr, 202301).empty());

    // Cards 1003 and 1004 name no main position in their definitions; they match through the
    // default of CardDef. Changing that default changes this result.
    EXPECT_EQ(Tids(U::GetFilterPlayers(&cards, PlayerPosition::SS)), (std::vector<int>{1003, 1001, 1004}));
    // The bool overload splits by role: true keeps pitchers, false keeps the others. The missing
    // card lands in neither half.
    EXPECT_EQ(Tids(U::GetFilterPlayers(&cards, true)), (std::vector<int>{1006}));
    EXPECT_EQ(Tids(U::GetFilterPlayers(&cards, false)), (std::vector<int>{1002, 1003, 1001, 1004}));
    EXPECT_EQ(Tids(U::GetFilterPlayerType(&cards, 3)), (std::vector<int>{1002}));
    // The team key joins year and team group: 2024 * 100 + 3 = 202403, which are the values of
    // card 1002.
    EXPECT_EQ(Tids(U::GetFilterPlayerTeam(&cards, 202403)), (std::vector<int>{1002}));
}

// A missing card is reported and the call returns. The whole message list is compared, so a second
// error or a lost trailing space would fail.
TEST_F(CardOrderingTest, ConditionOfAMissingCardIsLogged) {
    Engine::LogCapture log;
    U::SetPlayerBaseCondition(nullptr, 1);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[ManageUtility] PlayerBase is Null "}));
}

// Cards, kind rows and one emblem row for the look-up helpers of Card::Utility. The photo names
// cover a stored photo, an empty name and a name that climbs out of its folder.
class CardLookTest : public CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        LoadCards({{.tid = 2001, .mainPos = 6, .hand = 0},
                   {.tid = 2002, .mainPos = 10, .throwHand = 5, .photo = "photo_2002"},
                   {.tid = 2003, .mainPos = 1, .throwHand = 6},
                   {.tid = 2004, .mainPos = 6, .hand = 6, .photo = ""},
                   {.tid = 2005, .mainPos = 6, .photo = "../Common/shadow"}},
                  {{"PlayerDefineKind", "1,1900141,0,0,50001,1,3,6,1,10,bg_n,frame_n,\n"
                                        "2,1900142,0,1,50002,4,7,8,9,15,bg_s,frame_s,fx\n"}});
        // The text has to be in the loader before Initialize, which reads the table from there.
        AssetLoader::resc().AddResc("TBL/PlayerDefineEmblem", std::make_shared<Engine::TextAsset>(
                                                                  "PlayerDefineEmblem", "1,NORMAL,emblem_normal\n"));
        ASSERT_TRUE(PlayerDefineEmblemTBL::Inst().Initialize());
    }
    void TearDown() override {
        // The table is a singleton, so the row added in SetUp would outlive this test if it were
        // not dropped here. The base step goes last, in reverse order of SetUp.
        PlayerDefineEmblemTBL::Inst().Destroy();
        CardListFixture::TearDown();
    }
};

// Kinds 0 and 9 have no atlas of their own and fall back to the normal one.
TEST_F(CardLookTest, AtlasFollowsTheCardKind) {
    const std::pair<int, SpriteAtlasType> cases[] = {
        {0, SpriteAtlasType::PlayerCardNormal}, {1, SpriteAtlasType::PlayerCardNormal},
        {2, SpriteAtlasType::PlayerCardStar},   {3, SpriteAtlasType::PlayerCardMVP},
        {4, SpriteAtlasType::PlayerCardLegend}, {9, SpriteAtlasType::PlayerCardNormal},
    };
    for (const auto& [kind, atlas] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Card::Utility::GetCardKindAtlasType(kind), atlas);
    }
}

TEST_F(CardLookTest, KindNamesComeFromTheRowsAndDashWithout) {
    // The grade column holds a text id that goes through GetString, whereas background and frame
    // names are taken from the row as they stand.
    EXPECT_EQ(Card::Utility::GetCardGradeName(1), Manage::Utility::GetString(1900141));
    EXPECT_EQ(Card::Utility::GetCardBGName(2), "bg_s");
    EXPECT_EQ(Card::Utility::GetCardFrameName(1), "frame_n");
    EXPECT_EQ(Card::Utility::GetCardEmblem(1), "emblem_normal");
    // Kind 2 names emblem 9, which has no row; kind 4 has no row at all.
    EXPECT_EQ(Card::Utility::GetCardEmblem(2), "-");
    for (auto name : {Card::Utility::GetCardGradeName(4), Card::Utility::GetCardBGName(4),
                      Card::Utility::GetCardFrameName(4), Card::Utility::GetCardEmblem(4)}) {
        EXPECT_EQ(name, "-");
    }
}

TEST_F(CardLookTest, HandNameByPitcherArmOrBattingSide) {
    // Wrapping the text in an optional lets the table state "no name" as nullopt, distinct from an
    // empty text.
    const auto text = [](int id) { return std::optional<std::string>(Manage::Utility::GetString(id)); };
    struct Case {
        int mainPos;
        int hand;
        int throwHand;
        std::optional<std::string> expected;
    };
    // Main position 6 reads the batting side: 0 and 2 share a text, as do 1 and 3, and 4 and 5.
    // The first row has throwHand 5, which would name another text for a pitcher, so it must be
    // ignored. Positions 1, 10 and 12 read the throwing arm: the row with hand 5 still gives the
    // text of arm 0. Value 6 has no name on either side.
    const Case cases[] = {
        {6, 0, 5, text(1030202)}, {6, 2, 0, text(1030202)}, {6, 1, 0, text(1030203)}, {6, 3, 0, text(1030203)},
        {6, 4, 0, text(1030204)}, {6, 5, 0, text(1030204)}, {6, 6, 0, std::nullopt},
        {10, 5, 0, text(1030202)}, {10, 0, 2, text(1030202)}, {10, 0, 3, text(1030203)},
        {12, 0, 5, text(1030203)}, {1, 0, 6, std::nullopt},
    };
    int tid = 2100;
    std::vector<CardDef> defs;
    // Numbers the cards 2101 to 2112 in table order. The second loop restarts from 2100 and counts
    // the same way, which is how each case finds its card.
    for (const Case& c : cases) defs.push_back({.tid = ++tid, .mainPos = c.mainPos, .hand = c.hand, .throwHand = c.throwHand});
    LoadCards(defs);
    tid = 2100;
    for (const Case& c : cases) {
        // The increment inside the trace also moves the loop on to the next card, so this line
        // cannot be dropped as mere diagnostics.
        SCOPED_TRACE(++tid);
        CardPtr card = Make(tid);
        EXPECT_EQ(Card::Utility::GetHandName(card.get()), c.expected);
    }
    EXPECT_EQ(Card::Utility::GetHandName(nullptr), std::nullopt);
}

TEST_F(CardLookTest, PhotoFallsBackToTheShadow) {
    auto shadow = std::make_shared<Engine::Texture2D>(2, 2, "shadow");
    auto photo = std::make_shared<Engine::Texture2D>(2, 2, "photo_2002");
    AssetLoader::resc().AddResc("PlayerPhoto/Common/shadow", shadow);
    AssetLoader::resc().AddResc("PlayerPhoto/photo_2002", photo);
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(Make(2002).get()), photo);
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(Make(2001).get()), shadow);  // "photo" is missing
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(Make(2004).get()), shadow);  // no name
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(nullptr), shadow);
    // A name that reaches out of the photo folder is refused.
    Engine::LogCapture log;
    EXPECT_EQ(Card::Utility::GetPlayerPhoto(Make(2005).get()), shadow);
    // The shadow is also the answer for a photo that was not found, so the texture alone would not
    // show a refusal. The warning does.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "card 2005"));
}

TEST_F(CardLookTest, CreatePlayerCardLogsTheTIDWhenNoWidgetCanBeMade) {
    // A template without the card widget on it.
    AssetLoader::resc().AddResc("UI/PlayerCard/PlayerCard",
                                std::make_shared<Engine::PrefabAsset>(
                                    "PlayerCard", nlohmann::json::parse(R"({"name":"PlayerCard","components":[]})")));
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::LogCapture log;
    EXPECT_EQ(Card::Utility::CreatePlayerCard(root, 2001), nullptr);
    // The overload that takes a card must report the TID of that card, just as the other reports
    // the number it was given.
    EXPECT_EQ(Card::Utility::CreatePlayerCard(root, Make(2002)), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed CreatePlayerCard_Big!! CardTID (2001)"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed CreatePlayerCard_Big!! CardTID (2002)"));
    Engine::Object::DestroyImmediate(root);
}

// Covers both overloads: from a TID a card is made for the widget, while a given card is shown as
// the very same object.
TEST_F(CardLookTest, CreatePlayerCardMakesANewWidgetUnderTheRootAndAppliesTheCard) {
    AssetLoader::resc().AddResc("UI/PlayerCard/PlayerCard",
                                std::make_shared<Engine::PrefabAsset>(
                                    "PlayerCard", nlohmann::json::parse(R"({"name":"PlayerCard","components":[{"type":"PlayerCard"}]})")));
    const CardPtr shown = Make(2002);
    Engine::GameObject* root = Engine::GameObject::Create("root");
    PlayerCard* first = Card::Utility::CreatePlayerCard(root, 2001);
    PlayerCard* second = Card::Utility::CreatePlayerCard(root, shown);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two calls under one root must give two widgets, with no reuse of the first.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject()->transform()->parent(), root->transform());
    ASSERT_NE(first->playerBase, nullptr);
    EXPECT_EQ(first->playerBase->playerTID(), 2001);
    EXPECT_EQ(second->playerBase, shown);
    // Without a root nothing is made.
    Engine::LogCapture log;
    EXPECT_EQ(Card::Utility::CreatePlayerCard(nullptr, 2001), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "CardTID (2001)"));
    // The widgets sit under this root and are held here by raw pointers, so checks on first and
    // second have to stay above this line.
    Engine::Object::DestroyImmediate(root);
}

}  // namespace CardUtilityTestLocal
