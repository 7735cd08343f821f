/*
 * Tests the panel that announces how a turn ended, with the batter's or pitcher's record lines and
 * a player card. A result arrives through the OnTurnResult hook or a direct Set; the panel then
 * shows the item made for that result and fills its texts from the player's recorder. The fixture
 * builds the player once per test, while each test starts its own match and then makes the panel,
 * as the hook belongs to that match. State changes decide whether the panel is visible and clear
 * the last announcement.
 */
#include "ui/match/MatchHitResultUI.h"

#include "MatchUIFixture.h"
#include "base/EnumNames.h"
#include "club/card/PlayerBase.h"
#include "engine/log/Debug.h"
#include "match/record/PlayerRecorder.h"
#include "match/state/Player.h"
#include "ui/cards/PlayerCard.h"
#include "ui/match/MatchHitResultItem.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace MatchHitResultUITestLocal {

namespace {

using Match::FieldType;
using Match::GameStateType;
using Match::PlayModuleType;
using Match::TurnResult;

// A hit-result panel with one item per announced result, and a batter-pitcher with records:
// 4 strike-outs, 1 home run in this match and 20 in the season, and a running home-run streak.
class MatchHitResultUITest : public MatchUITest::MatchUIFixture {
protected:
    void SetUp() override {
        MatchUIFixture::SetUp();
        // Short texts take the place of the real ones, so that an expected line shows the number
        // put into {0} and nothing else of note.
        Strings({{910059, "K{0}"}, {910060, "HR{0}"}, {910061, "STREAK"}});
        card = std::make_shared<PlayerBase>(7, static_cast<const PlayerData*>(nullptr));
        player = std::make_unique<Match::Player>(card);
        auto recorder = std::make_shared<Match::PlayerRecorder>();
        recorder->pitcherRecord = std::make_shared<PitcherRecord>(7, 1, 1);
        // One player carries both pitching and batting records, so the same player serves for
        // strike-out and home-run results.
        recorder->pitcherRecord->SetRecord(PitcherRecord::Type::PStrikeOut, 4);
        auto game = std::make_shared<BatterRecord>(7, 1, 1);
        game->SetRecord(BatterRecord::Type::Homerun, 1);
        auto season = std::make_shared<BatterRecord>(7, 1, 1);
        season->SetRecord(BatterRecord::Type::Homerun, 20);
        recorder->totalRecord = std::make_shared<TotalRecord>(7, 1, 1);
        // The total combines this match with the season, and the home-run line is counted from it.
        recorder->totalRecord->SetReocrd(game, season);
        recorder->streakRecord = std::make_shared<StreakRecord>(7, 1, 1);
        // The first number is the running streak and the second the best one. The streak line
        // depends on the first, which is 2 here.
        recorder->streakRecord->SetRecord(StreakRecord::Type::Bat_Homerun, StreakRecord::Value(2, 5));
        player->recorder = recorder;
    }
    void TearDown() override {
        // The player is released before the base teardown runs, not after it with the other
        // members.
        player.reset();
        MatchUIFixture::TearDown();
    }

    // Builds the items by hand and hands them to the panel before Init. Only four results have an
    // item, and their order here is the order in which Shown and RecordsShown list them. The
    // pointers are added to items, so a test that makes a second panel must clear that list first.
    MatchHitResultUI* MakePanel() {
        Engine::GameObject* root = MakeUIObject("HitResultUI");
        for (TurnResult res : {TurnResult::StrikeOut, TurnResult::SoloHomerun, TurnResult::Grandslam,
                               TurnResult::NicePlay}) {
            Engine::GameObject* go = MakeUIObject(EnumName(res), root);
            Engine::GameObject* record = MakeUIObject("Record", go);
            auto* item = go->AddComponent<MatchHitResultItem>();
            item->enum_Result = res;
            item->go_Record = record;
            item->go_CardRoot = MakeUIObject("CardRoot", go);
            item->text_Record = MakeUIObject("text_Record", record)->AddComponent<Engine::Text>();
            item->text_StreakRec = MakeUIObject("text_StreakRec", record)->AddComponent<Engine::Text>();
            // Record groups and items start hidden, so whatever is active later was turned on by
            // the panel.
            record->SetActive(false);
            go->SetActive(false);
            items.push_back(item);
        }
        auto* panel = root->AddComponent<MatchHitResultUI>();
        for (MatchHitResultItem* item : items) panel->item_Results.emplace_back(item);
        panel->Init();
        return panel;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const MatchHitResultItem* item : items) {
            if (item->isActive()) out.push_back(EnumName(item->enum_Result));
        }
        return out;
    }
    std::vector<std::string> RecordsShown() const {
        std::vector<std::string> out;
        for (const MatchHitResultItem* item : items) {
            // Looks at the group's own switch, not at whether its item is visible. A group left on
            // under a hidden item is therefore still listed.
            if (item->go_Record->activeSelf()) out.push_back(EnumName(item->enum_Result));
        }
        return out;
    }
    MatchHitResultItem* Item(TurnResult res) const {
        for (MatchHitResultItem* item : items) {
            if (item->enum_Result == res) return item;
        }
        // Reached for results without an item, such as TwoRunHomerun, so callers ask only for the
        // four made in MakePanel.
        return nullptr;
    }
    void Announce(TurnResult res, Match::Player* who) {
        // The result goes first and the player second, which is the order the hook reads them in.
        Match::Instance::gameInterface()->ExeDelegate("OnTurnResult", {res, who});
    }

    std::shared_ptr<PlayerBase> card;
    std::unique_ptr<Match::Player> player;
    std::vector<MatchHitResultItem*> items;
};

TEST_F(MatchHitResultUITest, StrikeOutRecordShowsOnlyWhileTheUserFields) {
    struct Case {
        FieldType userSide;  // the away side bats in the top half
        std::vector<std::string> records;
    };
    const Case cases[] = {{FieldType::Away, {}}, {FieldType::Home, {"StrikeOut"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.userSide));
        Start(PlayModuleType::SinglePlay, c.userSide);
        // Drops the pointers to the previous panel's items, which would otherwise be counted
        // together with the new ones.
        items.clear();
        MatchHitResultUI* panel = MakePanel();
        Announce(TurnResult::StrikeOut, player.get());
        EXPECT_EQ(panel->currResult, TurnResult::StrikeOut);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"StrikeOut"}));
        // In the top half a user on the away side is batting, so the group stays hidden; on the
        // home side the user fields and it shows.
        EXPECT_EQ(RecordsShown(), c.records);
        // The recorder holds 4 strike-outs and the one being announced is added, which gives 5.
        // The text is filled in both cases, even where the group is hidden.
        EXPECT_EQ(Item(TurnResult::StrikeOut)->text_Record->text(), "K5");
        EXPECT_EQ(Item(TurnResult::StrikeOut)->text_StreakRec->text(), "");
        // Ends this match so that the next case can start one with the other side.
        Match::Instance::Destroy();
    }
}

TEST_F(MatchHitResultUITest, HomerunLinesAndRecordGroups) {
    Start(PlayModuleType::SinglePlay);
    MatchHitResultUI* panel = MakePanel();
    Announce(TurnResult::Grandslam, player.get());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Grandslam"}));
    EXPECT_EQ(RecordsShown(), (std::vector<std::string>{"Grandslam"}));
    // 20 in the season and 1 in this match make 21, and the home run being announced makes 22.
    EXPECT_EQ(Item(TurnResult::Grandslam)->text_Record->text(), "HR22");
    EXPECT_EQ(Item(TurnResult::Grandslam)->text_StreakRec->text(), "STREAK");

    // A nice play shows its group with no record line; the other groups stay as they were.
    Announce(TurnResult::NicePlay, player.get());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"NicePlay"}));
    // Grandslam is listed although its item is now hidden, because its record group was never
    // turned off.
    EXPECT_EQ(RecordsShown(), (std::vector<std::string>{"Grandslam", "NicePlay"}));
    EXPECT_EQ(Item(TurnResult::NicePlay)->text_Record->text(), "");

    // A broken streak keeps its best length but gives no streak line.
    player->recorder->streakRecord->SetRecord(StreakRecord::Type::Bat_Homerun, StreakRecord::Value(0, 5));
    // Set is called directly here, without the hook. The count is still 22, since breaking the
    // streak does not touch the home-run totals.
    panel->Set(player.get(), TurnResult::SoloHomerun, 0.0f);
    EXPECT_EQ(Item(TurnResult::SoloHomerun)->text_Record->text(), "HR22");
    EXPECT_EQ(Item(TurnResult::SoloHomerun)->text_StreakRec->text(), "");
}

TEST_F(MatchHitResultUITest, RecordLinesPerResult) {
    struct Case {
        TurnResult res;
        std::optional<std::string> record;
        std::optional<std::string> streak;
    };
    // Only strike-outs and the four kinds of home run give a record line, and only home runs give
    // a streak line. Max, which stands for no result, gives neither.
    const Case cases[] = {
        {TurnResult::Strike, std::nullopt, std::nullopt},     {TurnResult::StrikeOut, "K5", std::nullopt},
        {TurnResult::Out, std::nullopt, std::nullopt},        {TurnResult::BaseOnBalls, std::nullopt, std::nullopt},
        {TurnResult::IntentionalWalk, std::nullopt, std::nullopt}, {TurnResult::SoloHomerun, "HR22", "STREAK"},
        {TurnResult::TwoRunHomerun, "HR22", "STREAK"},        {TurnResult::ThreeRunHomerun, "HR22", "STREAK"},
        {TurnResult::Grandslam, "HR22", "STREAK"},            {TurnResult::NicePlay, std::nullopt, std::nullopt},
        {TurnResult::Max, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.res));
        // Both functions are static and work from the player alone, so this test needs no match
        // and no panel.
        EXPECT_EQ(MatchHitResultUI::GetRecord(player.get(), c.res), c.record);
        EXPECT_EQ(MatchHitResultUI::GetStreakRecord(player.get(), c.res), c.streak);
        // Without a player there is no line for any result, including those that have one above.
        EXPECT_EQ(MatchHitResultUI::GetRecord(nullptr, c.res), std::nullopt);
        EXPECT_EQ(MatchHitResultUI::GetStreakRecord(nullptr, c.res), std::nullopt);
    }
}

TEST_F(MatchHitResultUITest, CardIsMadeOnceUnderTheRootAndShowsThePlayer) {
    Start(PlayModuleType::SinglePlay);
    MatchHitResultUI* panel = MakePanel();
    panel->Set(player.get(), TurnResult::SoloHomerun, 0.0f);
    // The second call must reuse the cards of the first, so each root still has exactly one child.
    panel->Set(player.get(), TurnResult::StrikeOut, 0.0f);
    for (MatchHitResultItem* item : items) {
        // Every item gets its card, not just the one whose result was set.
        ASSERT_NE(item->uiCard.get(), nullptr);
        EXPECT_EQ(item->go_CardRoot->transform()->childCount(), 1);
        EXPECT_EQ(item->uiCard->transform()->parent(), item->go_CardRoot->transform());
    }
    for (MatchHitResultItem* item : items) EXPECT_EQ(item->uiCard->playerBase, card);

    // Without a player nothing is made or shown: the cards keep the last player.
    panel->Set(nullptr, TurnResult::StrikeOut, 0.0f);
    for (MatchHitResultItem* item : items) {
        EXPECT_EQ(item->go_CardRoot->transform()->childCount(), 1);
        EXPECT_EQ(item->uiCard->playerBase, card);
    }
    // The earlier call had put K5 here, so an empty text proves that the old line is cleared even
    // though the cards stay.
    EXPECT_EQ(Item(TurnResult::StrikeOut)->text_Record->text(), "");
}

TEST_F(MatchHitResultUITest, HookWithoutAResultIsLoggedAndChangesNothing) {
    Start(PlayModuleType::SinglePlay);
    MatchHitResultUI* panel = MakePanel();
    // The first argument must be a TurnResult itself. The number 1 is not converted to one, and
    // the name as a string is refused even with a valid player behind it.
    const std::vector<Match::GameInterface::Args> bad = {{}, {1}, {std::string("StrikeOut"), player.get()}};
    for (const auto& args : bad) {
        Engine::LogCapture capture;
        Match::Instance::gameInterface()->ExeDelegate("OnTurnResult", args);
        EXPECT_EQ(capture.Messages(Engine::LogType::Error),
                  (std::vector<std::string>{"[ TURN RESULT ] NOT Parameter !! "}));
    }
    EXPECT_EQ(panel->currResult, TurnResult::Max);
    EXPECT_TRUE(Shown().empty());

    // A second argument that is not a player counts as none.
    Match::Instance::gameInterface()->ExeDelegate("OnTurnResult", {TurnResult::Grandslam, 5});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Grandslam"}));
    EXPECT_EQ(Item(TurnResult::Grandslam)->text_Record->text(), "");
    // With no player the item is still announced, but its record text is empty and no card is
    // made.
    for (MatchHitResultItem* item : items) EXPECT_EQ(item->uiCard.get(), nullptr);
}

TEST_F(MatchHitResultUITest, VisibilityPerState) {
    Start(PlayModuleType::SinglePlay);
    MatchHitResultUI* panel = MakePanel();
    const std::vector<GameStateType> shownIn = {GameStateType::Ready2Hit, GameStateType::Hit,
                                                GameStateType::ThrowEnd,  GameStateType::Hold,
                                                GameStateType::Control,   GameStateType::ControlEnd,
                                                GameStateType::HomeRun};
    std::vector<GameStateType> seen;
    for (int s = 0; s < static_cast<int>(GameStateType::Max); ++s) {
        const auto state = static_cast<GameStateType>(s);
        // TurnEnd leaves the panel as it was, so it has no fixed answer in this walk and is
        // checked separately below.
        if (state == GameStateType::TurnEnd) continue;
        panel->OnEnter(state);
        // States are collected in enum order, so the expected list must follow that order too. A
        // state added to the enum is checked here without further changes, and fails the test if
        // the panel shows in it.
        if (panel->isActive()) seen.push_back(state);
    }
    EXPECT_EQ(seen, shownIn);

    for (bool before : {true, false}) {
        // Both starting values are tried, since one alone could not tell keeping the state from
        // always setting it.
        panel->SetActive(before);
        panel->OnEnter(GameStateType::TurnEnd);
        EXPECT_EQ(panel->isActive(), before);
    }
    panel->OnEnter(GameStateType::Hit);
    // Enters a hiding state right after a showing one, so the panel has to be switched off and was
    // not merely hidden from the start.
    panel->OnEnter(GameStateType::Score);
    EXPECT_FALSE(panel->isActive());
}

TEST_F(MatchHitResultUITest, ReadyToHitClearsTheAnnouncement) {
    Start(PlayModuleType::SinglePlay);
    MatchHitResultUI* panel = MakePanel();
    Announce(TurnResult::Grandslam, player.get());
    panel->OnEnter(GameStateType::Ready2Hit);
    // Max is the value for no result, the same one the panel has before its first announcement.
    EXPECT_EQ(panel->currResult, TurnResult::Max);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace

}  // namespace MatchHitResultUITestLocal
