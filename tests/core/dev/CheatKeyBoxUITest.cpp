/*
 * Tests the developer console from typed text to changed data. A typed line goes out through the
 * packet's transport, which the fixture replaces with a recorder; an answer comes back through
 * OnRecv_A_CHEAT, is split by CheatParser and ends in calls on a CheatTargets. Most tests pass
 * recording targets and compare the calls as text. The last test opens the console with its
 * default targets and checks the club's managers themselves.
 */
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "core/dev/CheatKeyBoxUI.h"
#include "core/dev/CheatTargets.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/requests/CheatPacket.h"

#include "tests/core/dev/ConsoleFixture.h"
#include "tests/core/dev/SampleAppData.h"

#include <optional>
#include <string>
#include <vector>

namespace CheatKeyBoxUITestLocal {

namespace {

// Records what the console asked of the client's copies.
class RecordingTargets final : public CheatTargets {
public:
    void AddMoney(MoneyType type, int amount) override { Note("money", static_cast<int>(type), amount); }
    void AddExp(int exp) override { Note("exp", exp); }
    void RefreshMoney() override { Note("refresh"); }
    // Item 7 is the only one held, which lets the table below reach both sides of the check with 7
    // and 8.
    bool HasItem(int id) override { return id == 7; }
    void AddItemCount(int id, int count) override { Note("addItem", id, count); }
    void UseItemCount(int id, int count) override { Note("useItem", id, count); }
    // Each stage covers one branch: 3 has items, among them an id of 0 that must be skipped, 5
    // pays gold but no experience, 6 pays in Charge, which must not be added as money. Other
    // stages have no reward.
    std::optional<StageReward> GetStageReward(int stage) override {
        if (stage == 5) return StageReward{{}, static_cast<int>(MoneyType::Gold), 7, 0};
        if (stage == 6) return StageReward{{}, static_cast<int>(MoneyType::Charge), 7, 3};
        if (stage != 3) return std::nullopt;
        return StageReward{{{11, 2}, {0, 9}, {12, 1}}, static_cast<int>(MoneyType::Cash), 50, 120};
    }
    // False for any card but 5 tells the console to build the card instead. Nothing is noted then,
    // so the call lists show just the path taken.
    bool AddToHeldCard(int id, int count) override {
        if (id != 5) return false;
        Note("held", id, count);
        return true;
    }
    void BuildCard(int id, int count) override { Note("build", id, count); }
    void RemoveCard(int id) override { Note("remove", id); }

    template <class... Ints>
    void Note(const std::string& what, Ints... values) {
        // Appends each number after a space: Note("money", 0, 100) records "money 0 100".
        std::string line = what;
        ((line += " " + std::to_string(values)), ...);
        calls.push_back(line);
    }

    std::vector<std::string> calls;
};

class CheatKeyBoxUITest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        // The transport is a static and captures this fixture, so TearDown has to clear it before
        // the fixture is gone. It answers OK without sending anything.
        Net::CheatPacket::transport = [this](const std::string& text) {
            sent.push_back(text);
            return Net::Result::OK;
        };
    }
    void TearDown() override {
        Net::CheatPacket::transport = nullptr;
        // The console's static pointer is dropped before the base class resets the screens that
        // own it.
        CheatKeyBoxUI::cheatKeyBoxUI = nullptr;
        ConsoleFixture::TearDown();
    }

    // EXPECT_NE cannot stop the calling test, so callers check the pointer again with ASSERT_NE
    // before they use it.
    CheatKeyBoxUI* OpenConsole() {
        CheatKeyBoxUI::Open(targets);
        CheatKeyBoxUI* box = CheatKeyBoxUI::cheatKeyBoxUI.get();
        EXPECT_NE(box, nullptr);
        return box;
    }
    // Ends an edit as a user would: the text alone is followed by onEndEdit, after which the
    // console holds it as its command.
    static void Type(CheatKeyBoxUI* box, const std::string& text) {
        box->inputFieid->SetText(text);
        box->inputFieid->onEndEdit.Invoke(text);
    }

    // Has to stay above calls, which is a reference to one of its members; members are initialised
    // in the order of declaration.
    RecordingTargets targets;
    std::vector<std::string>& calls = targets.calls;
    std::vector<std::string> sent;
};

TEST_F(CheatKeyBoxUITest, OpensOnceOnTheOverlayAndEveryOpeningResets) {
    CheatKeyBoxUI* box = OpenConsole();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->inputFieid && box->label_Before && box->label_After && box->btn_Send);
    EXPECT_EQ(MainUI::GetUI<CheatKeyBoxUI>(UI::CheatKeyBoxUI), box);
    EXPECT_FALSE(box->isStatic);
    EXPECT_EQ(box->label_Before->text(), "Input Cheat Command");
    EXPECT_FALSE(box->btn_Send->interactable());

    // Leaves a command, a text and an old answer behind, so that the reset below has something to
    // clear.
    Type(box, "/gold 5");
    box->label_After->SetText("old");
    EXPECT_TRUE(box->btn_Send->interactable());
    EXPECT_EQ(box->command, "/gold 5");
    // Five fingers held: the app shell opens it every frame, each time a reset.
    for (int frame = 0; frame < 3; ++frame) {
        CheatKeyBoxUI::Open(targets);
        Engine::Application::RunFrame();
    }
    EXPECT_EQ(CheatKeyBoxUI::cheatKeyBoxUI.get(), box);
    EXPECT_EQ(box->command, "");
    EXPECT_EQ(box->inputFieid->text(), "");
    EXPECT_EQ(box->label_After->text(), "");
    EXPECT_FALSE(box->btn_Send->interactable());
    EXPECT_TRUE(box->inputFieid->isFocused());
}

TEST_F(CheatKeyBoxUITest, ButtonGuardsAnEmptyCommandButReturnAndEnterSendAnyway) {
    CheatKeyBoxUI* box = OpenConsole();
    ASSERT_NE(box, nullptr);
    Type(box, "");
    EXPECT_FALSE(box->btn_Send->interactable());

    // Each key is tapped once and two frames are run, yet it sends once: sent holds exactly two
    // empty commands. The disabled button is therefore no guard for the keys.
    for (Engine::KeyCode key : {Engine::KeyCode::Return, Engine::KeyCode::KeypadEnter}) {
        Engine::Input::TapKey(key);
        Engine::Application::RunFrame();
        Engine::Application::RunFrame();
    }
    Type(box, "/cash 9");
    // Sending also clears the command, so a repeated call would not send /cash 9 twice.
    box->OnCheatCommand();
    EXPECT_EQ(sent, (std::vector<std::string>{"", "", "/cash 9"}));
    EXPECT_EQ(box->command, "");

    // Hidden, the keys send nothing.
    box->OnClose();
    Engine::Input::TapKey(Engine::KeyCode::Return);
    Engine::Application::RunFrame();
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(CheatKeyBoxUITest, BackKeyHidesAndAnswersTrue) {
    CheatKeyBoxUI* box = OpenConsole();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(box->isActive());
}

TEST_F(CheatKeyBoxUITest, AcceptedCommandsChangeTheClientsCopies) {
    struct Case {
        const char* line;
        std::vector<std::string> calls;
    };
    // Type 0 is gold and 1 is cash, and a negative amount is passed on as it is. For /item the
    // sign picks the call: -3 becomes useItem with 3, and 0 does neither. Command words are
    // matched by case, so /GOLD changes nothing. A stage reward gives items first, then money,
    // experience and one refresh.
    const Case cases[] = {
        {"/gold 100", {"money 0 100", "refresh"}},
        {"/cash -20", {"money 1 -20", "refresh"}},
        {"/GOLD 100", {}},
        {"/Gold 100", {}},
        {"/item 7 3", {"addItem 7 3"}},
        {"/item 7 -3", {"useItem 7 3"}},
        {"/item 7 0", {}},
        {"/item 8 3", {}},
        {"/mail 0", {}},
        {"/campaign 3", {"addItem 11 2", "addItem 12 1", "money 1 50", "exp 120", "refresh"}},
        {"/campaign 4", {}},
        {"/campaign 5", {"money 0 7", "exp 0", "refresh"}},
        {"/campaign 6", {"exp 3", "refresh"}},
        {"/addplayer 5 2", {"held 5 2"}},
        {"/addplayer 6 2", {"build 6 2"}},
        {"/delplayer 6", {"remove 6"}},
    };
    CheatKeyBoxUI* box = OpenConsole();
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        calls.clear();
        Engine::LogCapture log;
        // Called directly, without the transport or an answer, so only the handling of the command
        // is tested.
        box->OnCheat(CheatParser(c.line));
        EXPECT_EQ(calls, c.calls);
        const std::string word = CheatParser(c.line).readCommand();
        // The command is logged even where it changes nothing, as with /GOLD or an item not held.
        EXPECT_TRUE(log.Contains(Engine::LogType::Info, "command:" + word + ", value:"));
    }
}

TEST_F(CheatKeyBoxUITest, AnUnreadableNumberIgnoresTheCommandWithALogLine) {
    CheatKeyBoxUI* box = OpenConsole();
    ASSERT_NE(box, nullptr);
    // The double space in "/gold  5" makes an empty word where the number is expected. "/item" and
    // "/addplayer" need two numbers, and 99999999999 does not fit an int. Each line gives one
    // warning, and no half of a command is carried out.
    for (const char* line : {"/mail", "/gold abc", "/gold  5", "/item 7", "/item 7 x", "/addplayer 5", "", "/gold 99999999999"}) {
        SCOPED_TRACE(line);
        calls.clear();
        Engine::LogCapture log;
        box->OnCheat(CheatParser(line));
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    }
}

TEST_F(CheatKeyBoxUITest, TheAnswerReachesTheConsoleWhileItLivesShownOrNot) {
    CheatKeyBoxUI* box = OpenConsole();
    ASSERT_NE(box, nullptr);
    // Closing only hides the console; it stays registered for answers.
    box->OnClose();
    Net::CheatPacket::OnRecv_A_CHEAT("/gold 7");
    EXPECT_EQ(calls, (std::vector<std::string>{"money 0 7", "refresh"}));
    // Init again (as Open does) keeps one registration.
    box->Init();
    calls.clear();
    Net::CheatPacket::OnRecv_A_CHEAT("/delplayer 1");
    EXPECT_EQ(calls, (std::vector<std::string>{"remove 1"}));

    // Removing the console, unlike closing it, ends its registration. The answer that follows the
    // frame must find nobody to act on it.
    MainUI::RemoveUI(UI::CheatKeyBoxUI);
    Engine::Application::RunFrame();
    calls.clear();
    Net::CheatPacket::OnRecv_A_CHEAT("/gold 7");
    EXPECT_TRUE(calls.empty());
}

TEST(CheatParser, SplitsOnSingleSpaces) {
    // The words are "/item", "", "7" and "-3". readInt counts the command as word 0, so 1 hits the
    // empty word, 3 reads -3, and 4 is past the end; both misses give nullopt instead of 0.
    const CheatParser parser("/item  7 -3");
    EXPECT_EQ(parser.aryText, (std::vector<std::string>{"/item", "", "7", "-3"}));
    EXPECT_EQ(parser.readInt(1), std::nullopt);
    EXPECT_EQ(parser.readInt(3), -3);
    EXPECT_EQ(parser.readInt(4), std::nullopt);
    EXPECT_EQ(CheatParser("").readCommand(), "");
}

// A plain TEST without the fixture, so no transport is set: the tests above each put it back to
// null.
TEST(CheatPacket, ASendWithoutAConnectionFailsAndIsLogged) {
    Engine::LogCapture log;
    EXPECT_EQ(Net::CheatPacket::OnSend_R_CHEAT("/gold 1").client(), Net::Result::ClientFailed);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace

namespace {

// Gives 0 for an item not in the list as well as for one whose count is 0, so a check for 0 does
// not tell the two apart.
int ItemCount(int itemID) {
    for (const auto& item : ItemManager::Inst().itemList)
        if (item->itemID() == itemID) return item->itemCount;
    return 0;
}

}  // namespace

// Opened as the five-finger gesture opens it, the console changes the club's own managers.
TEST_F(CheatKeyBoxUITest, TheClientsConsoleChangesTheClubsManagers) {
    InitializeSampleAppData();
    CheatKeyBoxUI::Open();
    CheatKeyBoxUI* box = CheatKeyBoxUI::cheatKeyBoxUI.get();
    ASSERT_NE(box, nullptr);
    // The sample account may start with any amounts, so the checks below compare against these.
    const int gold = UserInfo::GetMoney(MoneyType::Gold);
    const int cash = UserInfo::GetMoney(MoneyType::Cash);
    const std::int64_t exp = UserInfo::accountExp();

    // Sample stage 1002: 1000 gold, 30 experience, items 201 x2 and 402 x1; 1003: 5 cash.
    for (const char* line : {"/gold 100", "/campaign 1002", "/campaign 1003", "/item 201 3", "/item 402 -1"})
        Net::CheatPacket::OnRecv_A_CHEAT(line);
    // 100 from /gold and 1000 from stage 1002. Item 201 gains 2 and then 3, and the single 402 is
    // used up again.
    EXPECT_EQ(UserInfo::GetMoney(MoneyType::Gold), gold + 1100);
    EXPECT_EQ(UserInfo::GetMoney(MoneyType::Cash), cash + 5);
    EXPECT_EQ(UserInfo::accountExp(), exp + 65);
    EXPECT_EQ((std::vector<int>{ItemCount(201), ItemCount(402)}), (std::vector<int>{6, 0}));

    // The first command builds the card with a count of 2. The second finds it held and raises the
    // same object to 2 + 3 = 5, with no second card, and it stops counting as a new card.
    Net::CheatPacket::OnRecv_A_CHEAT("/addplayer 10001 2");
    const std::shared_ptr<PlayerBase> card = CardManager::Inst().FindCard(10001);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerCount, 2);
    EXPECT_TRUE(card->isNew());
    EXPECT_TRUE(card->isNewCard);
    Net::CheatPacket::OnRecv_A_CHEAT("/addplayer 10001 3");
    EXPECT_EQ(CardManager::Inst().cardCount(), 1);
    EXPECT_EQ(card->playerCount, 5);
    EXPECT_FALSE(card->isNewCard);
    Net::CheatPacket::OnRecv_A_CHEAT("/delplayer 10001");
    EXPECT_EQ(CardManager::Inst().FindCard(10001), nullptr);
    // The base fixture does not touch AppData, so the test takes it down itself.
    AppData::Destroy();
}

}  // namespace CheatKeyBoxUITestLocal
